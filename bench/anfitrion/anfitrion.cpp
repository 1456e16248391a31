// A small host that times the benchmark's rows on one build of the library,
// loaded at run time: libvovavavi.so on Linux, vovavavi.dll on Windows (under
// Wine on a Linux machine, which runs the code natively).  The same source
// and the same inputs on both, so that the figures of two builds compare.
// Each row is the fastest of many passes over its 1024 inputs, in cycles of
// the time-stamp counter per call.
//   vv_anfitrion <library> [passes]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <x86intrin.h>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "entradas.h"  // with benchmark/benchmark.h of this folder

namespace vvbench {
// The Google Benchmark registration of the peers is not used here.
void agrega(const std::string &, std::function<void(benchmark::State &)>) {}
}  // namespace vvbench

namespace {

using namespace vvbench;

// The library's handle, kept as void * so that one variable serves both platforms. abre must set
// it before the first call to busca, and it is not closed afterwards, so the function pointers
// held in the rows stay valid until the process ends.
void *g_biblioteca = nullptr;

// Loads the library or ends the process with status 2, so code after this call can rely on a
// handle that is not null.
void abre(const char *ruta) {
#if defined(_WIN32)
    g_biblioteca = reinterpret_cast<void *>(LoadLibraryA(ruta));
#else
    // RTLD_NOW resolves the library's undefined symbols while loading, so no lazy binding of its
    // functions falls inside a timed pass. RTLD_LOCAL keeps its symbols out of the lookup of
    // libraries loaded later.
    g_biblioteca = dlopen(ruta, RTLD_NOW | RTLD_LOCAL);
#endif
    if (g_biblioteca == nullptr) {
        std::fprintf(stderr, "cannot load %s\n", ruta);
        std::exit(2);
    }
}

// Looks an export up by name and casts its address to F. Nothing checks F against the real
// function, so the type written at each call must match the library's declaration exactly, return
// type included. A missing name ends the process with status 2, so a build lacking one export
// prints no figures at all.
template <class F>
F busca(const char *nombre) {
#if defined(_WIN32)
    void *f = reinterpret_cast<void *>(
        GetProcAddress(reinterpret_cast<HMODULE>(g_biblioteca), nombre));
#else
    void *f = dlsym(g_biblioteca, nombre);
#endif
    if (f == nullptr) {
        std::fprintf(stderr, "no %s\n", nombre);
        std::exit(2);
    }
    return reinterpret_cast<F>(f);
}

// Makes the compiler treat v as read from memory by an asm statement that emits no instruction.
// The value must therefore really be computed and stored, and the call that gave it can't be
// dropped as unused. The "memory" clobber also stops values cached in registers from being carried
// across it.
template <class T>
inline void guarda(const T &v) {
    asm volatile("" : : "m"(v) : "memory");
}

// One line of the result: its printed key and the call to time. The index runs from 0 to kN - 1,
// so the input array behind a row needs at least kN entries.
struct Fila {
    std::string clave;
    std::function<void(std::size_t)> llama;  // one call on input i
};

// Gives the lowest cycles per call over the passes. The counter is read around a whole pass, not
// around each call, so its own cost is spread over kN calls. With 1024 inputs, a pass of 20480
// ticks gives 20.00. The figure includes the loop and the indirect call through std::function, the
// same on every row. The minimum discards passes lengthened by interrupts or cold caches.
double ciclos(const Fila &f, int pasadas) {
    double mejor = 1e300;
    for (int p = 0; p < pasadas; ++p) {
        const unsigned long long t0 = __rdtsc();
        for (std::size_t i = 0; i < kN; ++i) f.llama(i);
        const double c = static_cast<double>(__rdtsc() - t0) / kN;
        mejor = std::min(mejor, c);
    }
    return mejor;
}

// The two segment records that one call of mt_inter_segmentos works on.
struct Registros {
    mt_segmento a, b;
};

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "use: %s <library> [passes]\n", argv[0]);
        return 2;
    }
    abre(argv[1]);
    // The passes are split further down: the default 3000 gives 301 warm-up passes per row, then
    // two turns of 1500.
    const int pasadas = argc > 2 ? std::atoi(argv[2]) : 3000;
    const Entradas &e = entradas();
    // Rows are timed and printed in the order they are added here.
    std::vector<Fila> filas;

    {
        auto f = busca<vantbool (*)(double, double)>("SON_IGUALES");
        filas.push_back({"SON_IGUALES", [f, &e](std::size_t i) { guarda(f(e.iguales[i].a, e.iguales[i].b)); }});
        auto c = busca<double (*)(double)>("CUAD");
        filas.push_back({"CUAD", [c, &e](std::size_t i) { guarda(c(e.cuad[i])); }});
        auto r = busca<double (*)(double)>("RAIZ");
        filas.push_back({"RAIZ", [r, &e](std::size_t i) { guarda(r(e.raiz[i])); }});
    }
    // These three share one signature, so a single lambda body serves them. Each closure holds its
    // own copy of f.
    for (const char *nombre : {"mt_distancia", "mt_lpDistancia", "mt_angulo"}) {
        auto f = busca<double (*)(double, double, double, double)>(nombre);
        filas.push_back({nombre, [f, &e](std::size_t i) {
                             const Cuatro &p = e.puntos[i];
                             guarda(f(p.x1, p.y1, p.x2, p.y2));
                         }});
    }
    {
        auto f = busca<double (*)(double, double, double, double, double, double)>(
            "mt_producto_vectorial_3ptos_plano");
        filas.push_back({"mt_producto_vectorial_3ptos_plano", [f, &e](std::size_t i) {
                             const Seis &p = e.tres_puntos[i];
                             guarda(f(p.x1, p.y1, p.x2, p.y2, p.x3, p.y3));
                         }});
        auto g = busca<void (*)(double, double, double, double, double, double, double *, double *,
                                double *, double *)>("mt_posicion_relativa_a_segmento");
        filas.push_back({"mt_posicion_relativa_a_segmento", [g, &e](std::size_t i) {
                             const PuntoSegmento &p = e.punto_segmento[i];
                             double t, n, x3, y3;
                             g(p.x, p.y, p.x1, p.y1, p.x2, p.y2, &t, &n, &x3, &y3);
                             // Each output is passed through guarda, so storing and reading back
                             // the results is part of the row's cost.
                             guarda(t), guarda(n), guarda(x3), guarda(y3);
                         }});
        auto h = busca<double (*)(double, double, double, double, double, double, double *,
                                  double *)>("mt_distancia_a_segmento");
        filas.push_back({"mt_distancia_a_segmento", [h, &e](std::size_t i) {
                             const PuntoSegmento &p = e.punto_segmento[i];
                             double x3, y3;
                             guarda(h(p.x, p.y, p.x1, p.y1, p.x2, p.y2, &x3, &y3));
                             guarda(x3), guarda(y3);
                         }});
    }
    // The closures below keep references to the inner vectors. Reserving one place per set keeps
    // emplace_back from reallocating the outer vector, which would move those inner vectors and
    // leave the references dangling.
    static std::vector<std::vector<Registros>> registros;
    registros.reserve(e.conjuntos.size());
    {
        auto f = busca<void (*)(mt_segmento *, mt_segmento *)>("mt_inter_segmentos");
        for (const auto &c : e.conjuntos) {
            registros.emplace_back();
            auto &v = registros.back();
            for (const Par &p : c.pares) {
                // Starts from zeroed records, so only the coordinates differ from zero before the
                // first call. The records are built once, outside the timing, and the same ones
                // are passed again in each pass.
                Registros r{};
                r.a.x1 = p.ax1, r.a.y1 = p.ay1, r.a.x2 = p.ax2, r.a.y2 = p.ay2;
                r.b.x1 = p.bx1, r.b.y1 = p.by1, r.b.x2 = p.bx2, r.b.y2 = p.by2;
                v.push_back(r);
            }
            filas.push_back({"mt_inter_segmentos/" + c.nombre, [f, &v](std::size_t i) {
                                 f(&v[i].a, &v[i].b);
                                 guarda(v[i]);
                             }});
        }
    }
    {
        auto f = busca<vantbool (*)(double, double, double, double, double, double, double, double,
                                    double *, double *)>("mt_existe_interseccion_entre_segmentos");
        // The closure copies this pointer, not the vector, so the set must outlive the rows.
        const std::vector<Par> *v = &pares("mixed");
        filas.push_back({"mt_existe_interseccion_entre_segmentos/mixed", [f, v](std::size_t i) {
                             const Par &p = (*v)[i];
                             double x, y;
                             guarda(f(p.ax1, p.ay1, p.ax2, p.ay2, p.bx1, p.by1, p.bx2, p.by2, &x, &y));
                             guarda(x), guarda(y);
                         }});
    }
    {
        auto f = busca<void (*)(double, double, double, double *, double *)>(
            "mt_raices_ecuacion_segundo_grado");
        filas.push_back({"mt_raices_ecuacion_segundo_grado", [f, &e](std::size_t i) {
                             const Cuadratica &q = e.cuadraticas[i];
                             double r1, r2;
                             f(q.a, q.b, q.c, &r1, &r2);
                             guarda(r1), guarda(r2);
                         }});
        // One function, two rows: cubics with three real roots and with one are timed apart, since
        // the two cases take different mathematics functions.
        auto g = busca<double (*)(double, double, double, double)>(
            "mt_primera_raiz_positiva_ecuacion_tercer_grado");
        filas.push_back({"mt_primera_raiz_positiva_ecuacion_tercer_grado/three", [g, &e](std::size_t i) {
                             const Cubica &q = e.cubicas_tres[i];
                             guarda(g(q.a, q.b, q.c, q.d));
                         }});
        filas.push_back({"mt_primera_raiz_positiva_ecuacion_tercer_grado/one", [g, &e](std::size_t i) {
                             const Cubica &q = e.cubicas_una[i];
                             guarda(g(q.a, q.b, q.c, q.d));
                         }});
    }
    {
        auto f = busca<int16_t (*)(double, double, double, double, double, double, double, double *,
                                   double *, double *, double *)>(
            "mt_num_puntos_corte_recta_con_circulo_en_plano");
        filas.push_back({"mt_num_puntos_corte_recta_con_circulo_en_plano", [f, &e](std::size_t i) {
                             const RectaCirculo &q = e.recta_circulo[i];
                             double x1, y1, x2, y2;
                             guarda(f(q.xc, q.yc, q.r, q.x0, q.y0, q.dx, q.dy, &x1, &y1, &x2, &y2));
                             guarda(x1), guarda(y2);
                         }});
        auto g = busca<void (*)(double, double, double, double, double, double, vantbool *,
                                double *, double *, vantbool *, double *, double *)>("mt_inter_arcos");
        filas.push_back({"mt_inter_arcos", [g, &e](std::size_t i) {
                             const DosCirculos &q = e.dos_circulos[i];
                             vantbool h1, h2;
                             double x1, y1, x2, y2;
                             g(q.xc1, q.yc1, q.r1, q.xc2, q.yc2, q.r2, &h1, &x1, &y1, &h2, &x2, &y2);
                             guarda(x1), guarda(y2);
                         }});
    }

    // The platform's mathematics functions that those rows call (atan and
    // floor for the angle, acos and cos for three real roots, pow for
    // Cardano's cube roots, asin and cos for two circles), called by the host itself: the
    // same functions as the library's on each platform (on Windows from the
    // same runtime), on arguments like the library's.
    {
        using Uno = double (*)(double);
        // Static, so the lambdas can use these arrays without capturing them.
        static std::vector<double> unidad(kN), tercios(kN), positivo(kN);
        for (std::size_t i = 0; i < kN; ++i) {
            unidad[i] = e.puntos[i].x1 / 100.;                   // in [-1, 1]
            tercios[i] = (unidad[i] + 1.) * 1.0471975511965976;  // in [0, 2 pi / 3]
            // At least 1, so pow with exponent 1/3 gets a positive base.
            positivo[i] = std::fabs(e.puntos[i].y1) + 1.;
        }
        // The type Uno picks the double overload of each of these overloaded functions.
        const Uno atan_ = std::atan, acos_ = std::acos, asin_ = std::asin, cos_ = std::cos;
        const std::pair<const char *, Uno> funciones[] = {
            {"maths/atan", atan_}, {"maths/acos", acos_}, {"maths/asin", asin_}};
        for (const auto &[clave, fn] : funciones) {
            // A volatile pointer has to be read again at each call, so the compiler can't tell
            // which function it holds and can't inline the call or replace it with an instruction.
            // The closure's copy stays volatile too.
            Uno volatile g = fn;
            filas.push_back({clave, [g](std::size_t i) { guarda(g(unidad[i])); }});
        }
        {
            Uno volatile g = cos_;
            filas.push_back({"maths/cos", [g](std::size_t i) { guarda(g(tercios[i])); }});
            // The angle's rounding to an even number of octants.
            Uno volatile f = static_cast<Uno>(std::floor);
            filas.push_back({"maths/floor", [f](std::size_t i) { guarda(f(tercios[i] * 3.)); }});
        }
        double (*volatile p)(double, double) = static_cast<double (*)(double, double)>(std::pow);
        filas.push_back({"maths/pow", [p](std::size_t i) { guarda(p(positivo[i], 1. / 3.)); }});
        // The arc cosine and the three cosines of the cubics with three real
        // roots, on their own arguments (as the library forms them).
        static std::vector<double> cos_fi(kN);
        // Normalises by a and forms the cosine of the angle. For roots 1, 2 and 3 (1, -6, 11, -6),
        // pp = 1/3 and qq = 0, so the cosine is 0 and the angle pi/2. Three distinct real roots
        // make pp positive, which the square root and the division need.
        for (std::size_t i = 0; i < kN; ++i) {
            const Cubica &q = e.cubicas_tres[i];
            const double nb = q.b / q.a, nc = q.c / q.a, nd = q.d / q.a;
            const double pp = -(nc / 3. - nb * nb / 9.), qq = -(nb * nb * nb / 27. - nb * nc / 6. + nd / 2.);
            cos_fi[i] = qq / (std::sqrt(pp) * pp);
        }
        Uno volatile ga = acos_, gc = cos_;
        // One figure for all four calls. The second and third cosines are those of (fi + 2 pi) / 3
        // and (fi + 4 pi) / 3 with the sign changed, which keeps the arguments within [0, 2 pi /
        // 3]. With fi = pi/2 they are taken at pi/6, pi/6 and pi/2.
        filas.push_back({"maths/acos+3cos", [ga, gc](std::size_t i) {
                             const double fi = ga(cos_fi[i]);
                             guarda(gc(fi / 3.)), guarda(gc(1.0471975511965976 - fi / 3.)),
                                 guarda(gc(fi / 3. + 1.0471975511965976));
                         }});
    }

    // Warm up (the clock steps up under load), then every row in turn, twice.
    for (const Fila &f : filas) ciclos(f, pasadas / 10 + 1);
    // Keeps each row's best over both turns. A row's two turns are separated by all the other
    // rows, so a slowdown that lasts through one of them can still be discarded by the other.
    std::vector<double> c(filas.size(), 1e300);
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (std::size_t k = 0; k < filas.size(); ++k)
            c[k] = std::min(c[k], ciclos(filas[k], pasadas / 2));
    for (std::size_t k = 0; k < filas.size(); ++k)
        std::printf("%s %.2f\n", filas[k].clave.c_str(), c[k]);
    return 0;
}
