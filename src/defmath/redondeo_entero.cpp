// Rounding of reals to whole numbers into range-checked integer types.
#define VV_LABEL VV_LABEL_DEFMATH
#include "report/check.h"
#include "vovavavi.h"
#include "vovavavi/comun.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kIntMax = 2147483647.0;
constexpr double kIntMin = -2147483648.0;
constexpr double kUlongMax = 4294967295.0;
constexpr double kUshrtMax = 65535.0;

// The low 32 bits of f truncated toward zero, as a signed value: the bits of
// i_bits_bajos_32 (vovavavi/comun.h), which gives 0 for NaN and magnitudes of
// 2^63 or more.
inline int32_t i_bits_bajos_32_con_signo(double f) {
    return static_cast<int32_t>(i_bits_bajos_32(f));
}

// (Blank lines: the reports below keep their line numbers.)




// Upper checks fail only when f exceeds the bound; lower checks also fail for NaN.
#define VV_CHECK_UPPER(f, cota, texto) VV_CHECK(!((f) > (cota)), texto)
#define VV_CHECK_LOWER(f, cota, texto) VV_CHECK((f) >= (cota), texto)

inline double i_suma_medio_con_signo(double x) {
    const double signo = x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
    return x + 0.5 * signo;
}

}  // namespace

// The exports, each defined with C linkage.

extern "C" vv_int FLOOR(double x) {
    const double f = std::floor(x + kPrec);
    VV_CHECK_UPPER(f, kIntMax, "f <= INT_MAX");
    VV_CHECK_LOWER(f, kIntMin, "f >= INT_MIN");
    return i_bits_bajos_32_con_signo(f);
}

extern "C" vv_ulong FLOOR_ulong(double x) {
    const double f = std::floor(x + kPrec);
    VV_CHECK_UPPER(f, kUlongMax, "f <= ULONG_MAX");
    VV_CHECK_LOWER(f, 0., "f >= 0.");
    return i_bits_bajos_32(f);
}

extern "C" vv_int CEIL(double x) {
    const double f = std::ceil(x - kPrec);
    VV_CHECK_UPPER(f, kIntMax, "f <= INT_MAX");
    VV_CHECK_LOWER(f, kIntMin, "f >= INT_MIN");
    return i_bits_bajos_32_con_signo(f);
}

extern "C" vv_ulong CEIL_ulong(double x) {
    const double f = std::ceil(x - kPrec);
    VV_CHECK_UPPER(f, kUlongMax, "f <= ULONG_MAX");
    VV_CHECK_LOWER(f, 0., "f >= 0.");
    return i_bits_bajos_32(f);
}

extern "C" double FLOOR_DOUBLE(double x) { return std::floor(x + kPrec); }

extern "C" double CEIL_DOUBLE(double x) { return std::ceil(x - kPrec); }

extern "C" vv_int defmath_round(double x) {
    const double f = i_suma_medio_con_signo(x);
    VV_CHECK_UPPER(f, kIntMax, "f <= INT_MAX");
    VV_CHECK_LOWER(f, kIntMin, "f >= INT_MIN");
    return i_bits_bajos_32_con_signo(f);
}

extern "C" vv_long roundtol(double x) {
    const double f = i_suma_medio_con_signo(x);
    VV_CHECK_UPPER(f, kIntMax, "f <= LONG_MAX");
    VV_CHECK_LOWER(f, kIntMin, "f >= LONG_MIN");
    return i_bits_bajos_32_con_signo(f);
}

extern "C" vv_ulong roundtul(double x) {
    VV_CHECK_LOWER(x, -kPrec, "f >= -__PREC");
    const double f = x + 0.5;
    VV_CHECK_UPPER(f, kUlongMax, "f <= ULONG_MAX");
    return i_bits_bajos_32(f);
}

extern "C" vv_uint roundu(double x) {
    VV_CHECK_LOWER(x, -kPrec, "f >= -__PREC");
    const double f = x + 0.5;
    VV_CHECK_UPPER(f, kUlongMax, "f <= UINT_MAX");
    return i_bits_bajos_32(f);
}

extern "C" uint16_t roundus(double x) {
    VV_CHECK_LOWER(x, -kPrec, "f >= -__PREC");
    const double f = x + 0.5;
    VV_CHECK_UPPER(f, kUshrtMax, "f <= USHRT_MAX");
    return static_cast<uint16_t>(i_bits_bajos_32(f));
}

extern "C" vv_int defmath_trunc(double x) {
    const double f = x;
    VV_CHECK_UPPER(f, kIntMax, "f <= INT_MAX");
    VV_CHECK_LOWER(f, kIntMin, "f >= INT_MIN");
    return i_bits_bajos_32_con_signo(f);
}
