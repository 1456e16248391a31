// Rounding of reals to whole numbers into range-checked integer types.
#define VV_LABEL VV_LABEL_DEFMATH
#include "report/check.h"
#include "vovavavi.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kPrec = 5e-5;  // __PREC
constexpr double kIntMax = 2147483647.0;
constexpr double kIntMin = -2147483648.0;
constexpr double kUlongMax = 4294967295.0;
constexpr double kUshrtMax = 65535.0;
constexpr double kTwo63 = 9223372036854775808.0;

// f truncated toward zero to 64 bits, low 32 bits kept.  NaN and magnitudes
// of 2^63 or more give 0 (the cast would be undefined there).
inline uint32_t low32(double f) {
    if (!(std::fabs(f) < kTwo63)) {
        return 0;
    }
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(f)));
}

inline int32_t low32_signed(double f) { return static_cast<int32_t>(low32(f)); }

// Upper checks fail only when f exceeds the bound; lower checks also fail for NaN.
#define VV_CHECK_UPPER(f, bound, text) VV_CHECK(!((f) > (bound)), text)
#define VV_CHECK_LOWER(f, bound, text) VV_CHECK((f) >= (bound), text)

inline double half_away(double x) {
    const double signo = x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
    return x + 0.5 * signo;
}

}  // namespace

extern "C" {

vv_int FLOOR(double x) {
    const double f = std::floor(x + kPrec);
    VV_CHECK_UPPER(f, kIntMax, "f <= INT_MAX");
    VV_CHECK_LOWER(f, kIntMin, "f >= INT_MIN");
    return low32_signed(f);
}

vv_ulong FLOOR_ulong(double x) {
    const double f = std::floor(x + kPrec);
    VV_CHECK_UPPER(f, kUlongMax, "f <= ULONG_MAX");
    VV_CHECK_LOWER(f, 0., "f >= 0.");
    return low32(f);
}

vv_int CEIL(double x) {
    const double f = std::ceil(x - kPrec);
    VV_CHECK_UPPER(f, kIntMax, "f <= INT_MAX");
    VV_CHECK_LOWER(f, kIntMin, "f >= INT_MIN");
    return low32_signed(f);
}

vv_ulong CEIL_ulong(double x) {
    const double f = std::ceil(x - kPrec);
    VV_CHECK_UPPER(f, kUlongMax, "f <= ULONG_MAX");
    VV_CHECK_LOWER(f, 0., "f >= 0.");
    return low32(f);
}

double FLOOR_DOUBLE(double x) { return std::floor(x + kPrec); }

double CEIL_DOUBLE(double x) { return std::ceil(x - kPrec); }

vv_int defmath_round(double x) {
    const double f = half_away(x);
    VV_CHECK_UPPER(f, kIntMax, "f <= INT_MAX");
    VV_CHECK_LOWER(f, kIntMin, "f >= INT_MIN");
    return low32_signed(f);
}

vv_long roundtol(double x) {
    const double f = half_away(x);
    VV_CHECK_UPPER(f, kIntMax, "f <= LONG_MAX");
    VV_CHECK_LOWER(f, kIntMin, "f >= LONG_MIN");
    return low32_signed(f);
}

vv_ulong roundtul(double x) {
    VV_CHECK_LOWER(x, -kPrec, "f >= -__PREC");
    const double f = x + 0.5;
    VV_CHECK_UPPER(f, kUlongMax, "f <= ULONG_MAX");
    return low32(f);
}

vv_uint roundu(double x) {
    VV_CHECK_LOWER(x, -kPrec, "f >= -__PREC");
    const double f = x + 0.5;
    VV_CHECK_UPPER(f, kUlongMax, "f <= UINT_MAX");
    return low32(f);
}

uint16_t roundus(double x) {
    VV_CHECK_LOWER(x, -kPrec, "f >= -__PREC");
    const double f = x + 0.5;
    VV_CHECK_UPPER(f, kUshrtMax, "f <= USHRT_MAX");
    return static_cast<uint16_t>(low32(f));
}

vv_int defmath_trunc(double x) {
    const double f = x;
    VV_CHECK_UPPER(f, kIntMax, "f <= INT_MAX");
    VV_CHECK_LOWER(f, kIntMin, "f >= INT_MIN");
    return low32_signed(f);
}

}  // extern "C"
