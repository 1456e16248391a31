// Metres to whole centimetres, and the optional rounding to about twelve
// significant digits switched on by the environment variable REDONDEAR.
#define VV_LABEL VV_LABEL_VOVAVAVI
#include "report/check.h"
#include "vovavavi.h"
#include "vovavavi/comun.h"

#include <atomic>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Process-wide switches of the significant-digit rounding.  The environment
// is read on the first call only.  Concurrent first calls read the same
// environment and store the same values; the release store of the first-call
// switch publishes the rounding switch to readers that see it cleared.
std::atomic<int16_t> s_primera_llamada{1};
std::atomic<int16_t> s_redondear{0};

// d truncated toward zero, low 16 bits kept (0 for NaN and magnitudes of 2^63
// or more).
uint16_t i_bits_bajos_16(double d) { return static_cast<uint16_t>(i_bits_bajos_32(d)); }
// (Blank lines: the reports below keep their line numbers.)





uint16_t i_metros_a_cm_ushort(double metros) {
    VV_REQUIRE(metros >= 0.);
    const double d = std::floor(metros * 100 + 0.5);
    // Reported only when d exceeds the bound: a NaN passes.
    VV_CHECK(!(d > USHRT_MAX), "d <= USHRT_MAX");
    return i_bits_bajos_16(d);
}

}  // namespace

extern "C" void mt_redondea_a_cifras_significativas(double *x) {
    if (s_primera_llamada.load(std::memory_order_acquire) != 0) {
        if (std::getenv("REDONDEAR") != nullptr) {
            s_redondear.store(1, std::memory_order_relaxed);
        }
        s_primera_llamada.store(0, std::memory_order_release);
    }
    if (s_redondear.load(std::memory_order_relaxed) == 0) {
        return;
    }

    VV_CHECK(x != nullptr, "x != NULL");
    if (x == nullptr) {
        return;
    }

    int e = 0;
    double m = std::frexp(*x, &e);
    m = std::floor(m * 1e12 + 0.5) / 1e12;
    const double r = std::ldexp(m, e);
    // A mantissa rounded up to 1 in the top binade would overflow: keep the
    // value (DBL_MAX stays DBL_MAX).
    if (std::isinf(r) && std::isfinite(*x)) {
        return;
    }
    *x = r;
}

extern "C" double mt_dist_en_metros_a_cm(double dist_en_m) {
    VV_REQUIRE(dist_en_m >= 0.0 && dist_en_m < 200.0);
    return std::floor(dist_en_m * 100 + 0.5);
}

extern "C" unsigned char mt_metros_a_cm_uchar(double metros) {
    const uint16_t d = i_metros_a_cm_ushort(metros);
    VV_REQUIRE(d <= UCHAR_MAX);
    return static_cast<unsigned char>(d & 0xFFu);
}

extern "C" void mt_convierte_metros_en_cm_con_precision(uint16_t num, double *distancias) {
    if (num == 0) {
        VV_CHECK(distancias == nullptr, "distancias == NULL");
        return;
    }

    double resto = 0.;
    VV_REQUIRE(distancias);
    if (distancias == nullptr) {
        return;
    }

    // Each rounding error is carried on to the next element.
    for (uint16_t i = 0; i < num; ++i) {
        VV_CHECK(ES_MAYOR_IGUAL_CERO(distancias[i]) != FALSO, "ES_MAYOR_IGUAL_CERO(distancias[i])");
        const double v = resto + distancias[i];
        const double cm = mt_dist_en_metros_a_cm(v > 0. ? v : 0.);
        resto = (distancias[i] - cm / 100) + resto;
        distancias[i] = cm;
    }
    // Reported only when the remainder exceeds the bound: a NaN passes.
    VV_CHECK(!(fabs(resto) >= 0.0051), "fabs(resto) < 0.0051");
}
