/*
 * Takes internal-error reports through two C entry points that both end in anota, which prints a
 * line to stderr and appends an entry to one shared list. The remaining entry points count, copy
 * out or clear that list, or switch the printing off and on. One mutex guards both the list and
 * the silence flag, so registro and silencio are called only while it is held.
 */
#include "vantassert.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Reporte {
    std::string texto;
    std::string modulo;
    int linea;
    bool formateado;
};

// Keeps the record bounded for hosts that report without ever reading it.
constexpr std::size_t kMaxReportes = 1u << 16;

// Built on first use, so a report made during another unit's static initialisation still finds a
// constructed mutex; registro relies on the same pattern.
std::mutex &mutex() {
    static std::mutex m;
    return m;
}

std::vector<Reporte> &registro() {
    static std::vector<Reporte> r;
    return r;
}

// The environment is read once, on the first call; changing the variable later has no effect, and
// vantassert_silencio overwrites the value.
int &silencio() {
    static int s = std::getenv("VANTASSERT_SILENCIO") != nullptr ? 1 : 0;
    return s;
}

std::string utf8(const uint16_t *w) {
    std::string out;
    if (w == nullptr) {
        return out;
    }
    for (std::size_t i = 0; w[i] != 0; ++i) {
        uint32_t c = w[i];
        // w[i] is not the terminator here, so w[i + 1] can be read. The pair D83D DE00 gives
        // 0x10000 + 0xF400 + 0x200 = 0x1F600; an unpaired surrogate falls through to the
        // three-byte form.
        if (c >= 0xD800 && c < 0xDC00 && w[i + 1] >= 0xDC00 && w[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (w[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void anota(std::string texto, const char *modulo, int linea, bool formateado) {
    std::lock_guard<std::mutex> lock(mutex());
    if (!silencio()) {
        std::fprintf(stderr, "vantassert: internal error in %s, line %d: \"%s\"\n",
                     modulo != nullptr ? modulo : "(null)", linea, texto.c_str());
    }
    auto &r = registro();
    // Once the list is full, new reports are still printed but no longer recorded; the oldest ones
    // stay.
    if (r.size() < kMaxReportes) {
        r.push_back(Reporte{std::move(texto), modulo != nullptr ? modulo : "", linea, formateado});
    }
}

void copia(const std::string &s, char *dst, int tam) {
    if (dst == nullptr || tam <= 0) {
        return;
    }
    // Truncates by bytes and keeps one for the terminator: with tam 5, "abcdef" becomes "abcd".
    const std::size_t n = std::min(s.size(), static_cast<std::size_t>(tam - 1));
    std::memcpy(dst, s.data(), n);
    dst[n] = '\0';
}

}  // namespace

extern "C" {

int error_interno(const char *expresion, const char *modulo, int linea) {
    anota(expresion != nullptr ? expresion : "(null)", modulo, linea, false);
    return 0;
}

int error_interno_liberando_mensaje_u(uint16_t **mensaje, const char *modulo, int linea) {
    uint16_t *m = mensaje != nullptr ? *mensaje : nullptr;
    // The text is converted into its own string before the free below; a null message is recorded
    // as "(null)".
    anota(m != nullptr ? utf8(m) : "(null)", modulo, linea, true);
    std::free(m);
    if (mensaje != nullptr) {
        *mensaje = nullptr;
    }
    return 0;
}

int vantassert_num_reportes(void) {
    std::lock_guard<std::mutex> lock(mutex());
    return static_cast<int>(registro().size());
}

int vantassert_reporte(int i, char *texto, int tam_texto, char *modulo, int tam_modulo, int *linea,
                       int *formateado) {
    std::lock_guard<std::mutex> lock(mutex());
    const auto &r = registro();
    if (i < 0 || static_cast<std::size_t>(i) >= r.size()) {
        return 0;
    }
    // This reference points into the vector, so the lock has to last until the copies are done: a
    // concurrent append could move the entries.
    const Reporte &rep = r[static_cast<std::size_t>(i)];
    copia(rep.texto, texto, tam_texto);
    copia(rep.modulo, modulo, tam_modulo);
    if (linea != nullptr) {
        *linea = rep.linea;
    }
    if (formateado != nullptr) {
        *formateado = rep.formateado ? 1 : 0;
    }
    return 1;
}

void vantassert_borra_reportes(void) {
    std::lock_guard<std::mutex> lock(mutex());
    registro().clear();
}

void vantassert_silencio(int s) {
    std::lock_guard<std::mutex> lock(mutex());
    silencio() = s != 0 ? 1 : 0;
}

}  // extern "C"
