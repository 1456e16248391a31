// The rounding mathematics functions that the library calls, recorded or
// replayed, for a build of the library linked with --wrap of each of them
// (bench/huella.cmake, target vv_grabadas):
//
//   VV_MATEMATICAS=grabar:FILE      call the platform's function, and write
//                                   every argument and result to FILE
//   VV_MATEMATICAS=reproducir:FILE  give the result that FILE holds for the
//                                   same function and arguments (the
//                                   platform's own where FILE has none)
//
// The fingerprint of linux-x86_64, recorded, replayed on another target:
// whatever still differs comes from the library's own code.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

extern "C" {
double __real_sin(double);
double __real_cos(double);
double __real_tan(double);
double __real_asin(double);
double __real_acos(double);
double __real_atan(double);
double __real_atan2(double, double);
double __real_exp(double);
double __real_log(double);
double __real_log10(double);
double __real_pow(double, double);
}

namespace {

enum Funcion : uint64_t { kSin = 1, kCos, kTan, kAsin, kAcos, kAtan, kAtan2, kExp, kLog, kLog10, kPow };

struct Clave {
    uint64_t f, a, b;
    bool operator==(const Clave &o) const { return f == o.f && a == o.a && b == o.b; }
};
struct Dispersion {
    std::size_t operator()(const Clave &k) const {
        uint64_t h = k.f * 0x9e3779b97f4a7c15ull ^ k.a;
        h = (h ^ (h >> 29)) * 0xbf58476d1ce4e5b9ull ^ k.b;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
};

uint64_t bits(double x) {
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}
double real(uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

struct Registro {
    int modo = 0;  // 0: off, 1: record, 2: replay
    std::FILE *salida = nullptr;
    std::unordered_map<Clave, uint64_t, Dispersion> tabla;
    long sin_valor = 0;

    Registro() {
        const char *v = std::getenv("VV_MATEMATICAS");
        if (v == nullptr) return;
        if (std::strncmp(v, "grabar:", 7) == 0) {
            salida = std::fopen(v + 7, "wb");
            modo = salida != nullptr ? 1 : 0;
        } else if (std::strncmp(v, "reproducir:", 11) == 0) {
            if (std::FILE *e = std::fopen(v + 11, "rb")) {
                uint64_t r[4];
                while (std::fread(r, sizeof r, 1, e) == 1) tabla[Clave{r[0], r[1], r[2]}] = r[3];
                std::fclose(e);
                modo = 2;
            }
        }
        if (modo == 0) std::fprintf(stderr, "VV_MATEMATICAS=%s: no file\n", v);
    }
    ~Registro() {
        if (salida != nullptr) std::fclose(salida);
        if (modo == 2 && sin_valor != 0)
            std::fprintf(stderr, "VV_MATEMATICAS: %ld calls not recorded\n", sin_valor);
    }

    double una(Funcion f, double a, double b, double r) {
        if (modo == 0) return r;
        std::lock_guard<std::mutex> l(m);
        const Clave k{f, bits(a), bits(b)};
        if (modo == 1) {
            if (tabla.emplace(k, bits(r)).second) {
                const uint64_t fila[4] = {k.f, k.a, k.b, bits(r)};
                std::fwrite(fila, sizeof fila, 1, salida);
            }
            return r;
        }
        const auto it = tabla.find(k);
        if (it == tabla.end()) {
            ++sin_valor;
            return r;
        }
        return real(it->second);
    }
    std::mutex m;
};

Registro &registro() {
    static Registro r;
    return r;
}

}  // namespace

extern "C" {
double __wrap_sin(double x) { return registro().una(kSin, x, 0., __real_sin(x)); }
double __wrap_cos(double x) { return registro().una(kCos, x, 0., __real_cos(x)); }
double __wrap_tan(double x) { return registro().una(kTan, x, 0., __real_tan(x)); }
double __wrap_asin(double x) { return registro().una(kAsin, x, 0., __real_asin(x)); }
double __wrap_acos(double x) { return registro().una(kAcos, x, 0., __real_acos(x)); }
double __wrap_atan(double x) { return registro().una(kAtan, x, 0., __real_atan(x)); }
double __wrap_atan2(double y, double x) { return registro().una(kAtan2, y, x, __real_atan2(y, x)); }
double __wrap_exp(double x) { return registro().una(kExp, x, 0., __real_exp(x)); }
double __wrap_log(double x) { return registro().una(kLog, x, 0., __real_log(x)); }
double __wrap_log10(double x) { return registro().una(kLog10, x, 0., __real_log10(x)); }
double __wrap_pow(double x, double y) { return registro().una(kPow, x, y, __real_pow(x, y)); }
// The compiler joins sin and cos of one argument into sincos.
void __wrap_sincos(double x, double *s, double *c) {
    *s = __wrap_sin(x);
    *c = __wrap_cos(x);
}
}
