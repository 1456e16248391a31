// exp, log, log10 and pow(x, 1/3), correctly rounded to nearest.
//
// Each has a fast path in double and double-double arithmetic with a written
// error bound and Ziv's rounding test (hi + (lo - e) == hi + (lo + e)); the
// rare inputs the test rejects go to a fallback in 192-bit fixed point
// (exp_log_fijo.h), off by less than 2^-178 relative for exp and pow and
// 2^-180 absolute for log and log10 (at worst 2^-126 relative, next to 1).
// The fallback decides unless the true value lies within 2^-126 relative of
// a midpoint between two doubles.  The published worst cases (Lefevre and
// Muller) exclude that for exp and log over the ranges they searched; for
// the rest (log10, pow(x, 1/3), and the ranges next to 0 and 1 that their
// search leaves to the series) it is expected, not proven, and where the
// interval straddles a midpoint the fallback returns its nearest double.
//
// u = 2^-53 below.
#include <cmath>
#include <cstdint>
#include <limits>

#include "mates/dd.h"
#include "mates/exp_log_fijo.h"
#include "mates/exp_log_tablas.h"
#include "mates/mates.h"

namespace vv::mates {

namespace {

using namespace exp_log;

// 2^e for -1022 <= e <= 1023.
inline double dos_a(int e) {
    return de_bits(static_cast<std::uint64_t>(e + 1023) << 52);
}

// ---------------------------------------------------------------- exp

// The nearest whole number to H + L for 0 <= H < 2^52 and |L| <= ulp(H)/2.
// n = round(H) is exact and d = H - n too.  Where |d| < 1/2, d and 1/2 lie
// on the grid of ulp(H) <= 1/2, so |d| <= 1/2 - ulp(H) and |d + L| < 1/2:
// n is the answer.  Where |d| = 1/2 the sign of L breaks the tie.
inline double entero_de_suma(double H, double L) {
    const double n = (H + 0x1p52) - 0x1p52;
    const double d = H - n;
    if (d == 0.5 && L > 0) return n + 1.0;
    if (d == -0.5 && L < 0) return n - 1.0;
    return n;
}

// Absolute error bound of h + lo against 2^(j/128) exp(r), a value in
// [0.997, 2.006].  With |r| <= 2^-8.5, T = 2^(j/128) = t26 + tl (+2^-79):
//   r itself, |k| 2^-98.4 + ulp(kd L2)/2 <= 2^-77.7, times T: 2^-76.7;
//   rh = fl(rh0 - tt) is off by 2^-62 at most, which moves q by
//     |r| 2^-62 <= 2^-70.5, times T: 2^-69.5;
//   the polynomial's error 2^-58.9 r^2 <= 2^-75.9, times T: 2^-74.9;
//   q's evaluation (r^2, the Horner steps, the product): 3.5u |q| with
//     |q| <= 2^-17.9, 2^-69.1, times T: 2^-68.1;
//   q - tt rounded, times T: 2^-70; t53 for T there: 2^-71; the product
//     t53 (q - tt): 2^-70;
//   t26 rl (|rl| <= 2^-28) and tl rh0 rounded: 2^-80 + 2^-88; tl's own error
//     2^-79; the three sums in lo (|lo| < 2^-16.7): 3 2^-70.
// In all < 10.7 2^-70; lo + e and lo - e round by 2^-70 more: e = 2^-66.
constexpr double kErrExp = 0x1p-66;

double exp_rapida_o_lenta(double x) {
    constexpr double kMagico = 0x1.8p52;
    const double t = x * kExpInvL + kMagico;
    const double kd = t - kMagico;
    // k in the low bits of t (|k| < 2^31), as a two's complement integer.
    const auto k = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits(t)));
    // x - kd L1 is exact (kd L1 has at most 53 bits and is within a factor 2
    // of x when kd != 0); r = rh0 - tt.
    const double rh0 = x - kd * kExpL1;
    const double tt = kd * kExpL2;
    const double rh = rh0 - tt;
    const double r2 = rh * rh;
    const double q = r2 * ((kExpC[0] + rh * kExpC[1]) +
                           r2 * (kExpC[2] + rh * kExpC[3] + r2 * kExpC[4]));
    const std::int32_t j = k & 127;
    const std::int32_t E = k >> 7;
    const double t26 = kExpT[j][0];
    const double tl = kExpT[j][1];
    // rh0 = rg + rl with rg the nearest multiple of 2^-27 (|rg| <= 2^-8.4, so
    // t26 rg is exact) and |rl| <= 2^-28; h = t26 + t26 rg is exact too: a
    // multiple of 2^-52 in (0.99, 1.995).
    const double rg = (rh0 + 0x1.8p25) - 0x1.8p25;
    const double rl = rh0 - rg;
    const double h = t26 + t26 * rg;
    // T (1 + r + q) = h + (t26 rl + tl + tl rh0 + T (q - tt)).
    const double lo = t26 * rl + (tl + (tl * rh0 + kExpT[j][2] * (q - tt)));
    const double a = h + (lo + kErrExp);
    const double b = h + (lo - kErrExp);
    if (E >= -1021) {
        if (a == b) {
            if (E > 1023) return a * dos_a(E - 1) * 2.0;
            return a * dos_a(E);
        }
        return exp_log::exp_lenta(x);
    }
    // E = -1022 and a >= 1: a normal result, and a 2^-1022 rounds once (h + lo
    // within 2^-54 below 1 rounds to 1 on either grid).
    if (a == b && E == -1022 && a >= 1.0) return a * 0x1p-1022;
    // A subnormal result: round (h + lo) 2^(E + 1074) to a whole number, with
    // -1078 <= E <= -1022; entero_de_suma needs H < 2^52 (below 2^-1022),
    // which fails only next to 2^-1022 with E = -1022: the fallback's.
    const double esc = dos_a(E + 1074);
    const dd u1 = suma_rapida(h, lo + kErrExp);
    const dd u2 = suma_rapida(h, lo - kErrExp);
    const double H1 = u1.hi * esc;
    const double H2 = u2.hi * esc;
    if (H1 < 0x1p52 && H2 < 0x1p52) {
        const double n1 = entero_de_suma(H1, u1.lo * esc);
        const double n2 = entero_de_suma(H2, u2.lo * esc);
        if (n1 == n2) return n1 * 0x1p-1074;
    }
    return exp_log::exp_lenta(x);
}

// ---------------------------------------------------------------- log

// A positive finite x as 2^E u with u in [0.707, 1.42), split for the table:
// u = (c + d) / 2^b with b = 1 from interval 212 on; z = d r + k exactly
// (d has at most 43 bits and r 10, the sum is a multiple of 2^-62 of at most
// 2^-9).  E and the row come from v - kLogDespl (see the table).
struct PartesLog {
    int E;
    int i;
    double z;
    std::uint64_t v;  // x's bits, x scaled into the normal range
};

// v the bits of a positive normal 2^-e0 x.
[[gnu::always_inline]] inline PartesLog partes_normal(std::uint64_t v, int e0) {
    const std::uint64_t t = v - kLogDespl;
    const int E = static_cast<int>(static_cast<std::int64_t>(t) >> 52) + e0;
    constexpr std::uint64_t kFilas = sizeof kLogT / sizeof kLogT[0];
    const int i = static_cast<int>((t >> kLogBitsFila) & (kFilas - 1));
    // d = m - c, the mantissa's last 43 bits, as a whole number n = d 2^52
    const auto n =
        static_cast<double>(static_cast<std::int64_t>(v & ((std::uint64_t{1} << kLogBitsFila) - 1)));
    const double z = n * kLogT[i][0] + kLogT[i][1];
    return {E, i, z, v};
}

inline PartesLog partes_log(double x) {
    if (bits(x) < 0x0010000000000000ull) return partes_normal(bits(x * 0x1p54), -54);  // subnormal
    return partes_normal(bits(x), 0);
}

// u = x 2^-E: v less E in the exponent field.
inline double u_de(const PartesLog &p) {
    return de_bits(p.v - ((p.v - kLogDespl) & 0xfff0000000000000ull));
}

// z^3 g(z) ~ log1p(z) - z + z^2/2, from z^2 = zz.
inline double cola_log(double z, double zz) {
    const double g = (kLogG[0] + z * kLogG[1]) + zz * ((kLogG[2] + z * kLogG[3]) + zz * kLogG[4]);
    return (zz * z) * g;
}

// log(u) within 2^-52 (for the fallback's start).
inline double log_u(const PartesLog &p) {
    const double zz = p.z * p.z;
    return kLogT[p.i][2] + (kLogT[p.i][3] + (p.z + (-0.5 * zz + cola_log(p.z, zz))));
}

// z^2 - fl(z^2), exactly (Dekker's product for a square; |z| >= 2^-61 or 0).
inline double error_cuadrado(double z, double zz) {
    const double c = z * 0x1.0000002p27;  // 2^27 + 1
    const double zh = c - (c - z);
    const double zl = z - zh;
    return ((zh * zh - zz) + 2.0 * zh * zl) + zl * zl;
}

// log(x) as hi + lo with |hi + lo - log x| <= 2^-68 |log x|, for x in
// [0.707, 1.42) (E = 0) in the partes_log form.  With A = lhi, zz = fl(z^2)
// and z in [-2^-9.47, 2^-9]:
//   A = 0 (x in [1 - 2^-10, 1 + 2^-9)): hi + lo = z - z^2/2 (exact) + z^3 g,
//     the tail's error 4u |z|^3/3 + 2^-53.07 |z|^3 <= 2^-69.02 |z| and the
//     two inexact sums in lo (|lo| < 2^-19.5 |z|) 2^-71.5 |z|, and
//     |log1p z| >= |z| (1 - 2^-10): 2^-68.7;
//   A != 0: |log x| >= 2^-10 and the absolute errors are z^3 g's 2^-79.6,
//     the polynomial's 2^-80.07, the table's 2^-96, the sums' (|lo| <
//     2^-28.5) 2^-80: below 2^-78.2, so 2^-68.2 |log x|.
// s = A + z and s + (-zz/2) are fast two-sums: |A| > |z| where A != 0 (the
// generator checks each row), and |A + z| >= 2^-10 > z^2/2.
inline dd log_dd(const PartesLog &p) {
    const double A = kLogT[p.i][2];
    const dd s = suma_rapida(A, p.z);
    const double zz = p.z * p.z;
    const dd s2 = suma_rapida(s.hi, -0.5 * zz);
    const double lo =
        ((s.lo + s2.lo) + (kLogT[p.i][3] + cola_log(p.z, zz))) + -0.5 * error_cuadrado(p.z, zz);
    return {s2.hi, lo};
}

// e for log and log10 where E = 0, relative.
constexpr double kErrLog = 0x1p-67;

// RN(a + b + c) for |b| <= ulp(a)/2 and |c| <= 2^-20 ulp(a).  t = b + c is
// t.hi + t.lo exactly; a + t.hi rounds to r, and a + b + c rounds to r too
// unless a + t.hi is a midpoint: a + t.hi - m is a multiple of ulp(t.hi) >
// 2 |t.lo| for any midpoint m, so only a tie can be crossed, and then t.lo
// breaks it.
inline double redondea_tres(double a, double b, double c) {
    const dd t = suma_exacta(b, c);
    const double r = a + t.hi;
    const double e = t.hi - (r - a);  // exact: what rounding left out
    if (t.lo == 0 || e == 0) return r;
    // the neighbour of r on e's side
    const bool arriba = (e > 0) == (r > 0);
    const double n = de_bits(arriba ? bits(r) + 1 : bits(r) - 1);
    if (e + e != n - r) return r;
    return (t.lo > 0) == (e > 0) ? n : r;
}

// log(1 + z) for |z| < 2^-26, x = 1 + z: z - z^2/2 is often a midpoint or
// next to one (z has few bits), where the fast test cannot decide.  z has at
// most 26 bits, so z^2 is exact and z - z^2/2 is s + c1 exactly; z^3/3 is
// th + tl to 2^-104, -z^4/4 + z^5/5 (s4) to 2^-51, the series' rest below
// 2^-130 |z|; w gathers what is below c1.  The error of s.hi + c1.hi + w is
// below 2^-128 |z|.  (All 2^26 + 2^27 such x are checked against MPFR.)
inline bool log_cerca_de_1(double z, double *y) {
    const double zz = z * z;
    const dd c = producto_exacto(zz, z);
    const double th = c.hi / 3.0;
    const dd p = producto_exacto(th, 3.0);
    const double tl = (((c.hi - p.hi) - p.lo) + c.lo) / 3.0;
    const double s4 = (zz * zz) * (-0.25 + z * 0.2);
    const dd s = suma_rapida(z, -0.5 * zz);
    const dd c1 = suma_exacta(s.lo, th);
    const double w = c1.lo + (s4 + tl);
    const dd f = suma_rapida(s.hi, c1.hi);
    const double err = std::fabs(z) * 0x1p-127;
    const double ya = redondea_tres(f.hi, f.lo, w + err);
    const double yb = redondea_tres(f.hi, f.lo, w - err);
    *y = ya;
    return ya == yb;
}

[[gnu::noinline, gnu::cold]] double log_lenta(double x) {
    const PartesLog p = partes_log(x);
    return exp_log::log_lenta(u_de(p), p.E, log_u(p));
}

[[gnu::noinline, gnu::cold]] double log10_lenta(double x) {
    const PartesLog p = partes_log(x);
    return exp_log::log10_lenta(u_de(p), p.E, log_u(p));
}

[[gnu::noinline, gnu::cold]] double pow_tercio_lenta(double x) {
    const PartesLog p = partes_log(x);
    return exp_log::pow_tercio_lenta(u_de(p), p.E, log_u(p));
}

// NaN, negative, zero, infinite: Annex F's results.  Nonzero subnormals and
// positive normals return false.
inline bool log_especial(double x, double *y) {
    const std::uint64_t v = bits(x);
    if (v - 1 < 0x7fefffffffffffffull) return false;  // 0 < x < inf
    if (x != x) {
        *y = x + x;
    } else if (x == 0) {
        *y = -1.0 / (x * x);  // -inf, divide-by-zero
    } else if (x < 0) {
        *y = (x - x) / (x - x);  // NaN, invalid
    } else {
        *y = x;  // +inf
    }
    return true;
}

// x in [0.707, 1.42), E = 0: log_dd's relative bound, and next to 1 the
// rows whose table logarithm is 0, where x = 1 + z.
inline double log_e0(const PartesLog &p, double x) {
    const dd r = log_dd(p);
    const double e = std::fabs(r.hi) * kErrLog;
    const double a = r.hi + (r.lo + e);
    const double b = r.hi + (r.lo - e);
    if (a == b) return a;
    double y;
    if (kLogT[p.i][2] == 0.0 && std::fabs(p.z) < 0x1p-26 && log_cerca_de_1(p.z, &y)) return y;
    return log_lenta(x);
}

// log(x) as hi + lo for E != 0, so |log x| >= ln2 - 0.347 > 2^-1.53 and the
// bound may be absolute: log_dd without its second fast two-sum, and
// log1p(z) - z as zz P(z) with P(z) = (-1/2 + q1 z) + zz ((q2 + q3 z) + zz q4)
// ~ (log1p(z) - z)/z^2, from zz = fl(z^2) < 2^-18.  A = E ln2H + lhi (exact:
// both are multiples of 2^-42 below 2^10) and s = A + z a fast two-sum
// (|A| > 1/3 > |z|), z in [-2^-9.47, 2^-9].  Absolute error of hi + lo:
//   z^2 P(z) against log1p(z) - z: 2^-71.94 (the generator's bound);
//   P's evaluation: -1/2 + q1 z and the last sum (|P| < 0.5007) round by
//     2^-54 each, q1 z by 2^-64; zz's error in zz (...) 2^-74, the sums
//     below it 2^-55 each and the product 2^-73: 2^-71.2 in zz (...), so
//     P is off by 2^-53 + 2^-63.9, times zz: 1.0005 2^-71;
//   zz off by 2^-72, times |P| < 0.5007: 2^-73; zz P rounded (< 2^-19 (1 +
//     2^-9.5)): 2^-72;
//   lo's last sum (|lo| < 2^-18): 2^-72; the three sums below it (terms
//     below 2^-33.8) 3 2^-87; E ln2 and the table: 2^-86 + 2^-96.
// In all < 1.26 2^-70.
inline dd log_lejos(const PartesLog &p) {
    const double ed = static_cast<double>(p.E);
    const double A = ed * kLn2H + kLogT[p.i][2];
    const dd s = suma_rapida(A, p.z);
    const double z = p.z;
    const double zz = z * z;
    const double P = (kLogQ[0] + z * kLogQ[1]) + zz * ((kLogQ[2] + z * kLogQ[3]) + zz * kLogQ[4]);
    // the polynomial last, so that the other terms are summed while it runs
    return {s.hi, (s.lo + (kLogT[p.i][3] + ed * kLn2L)) + zz * P};
}

// lo + e and lo - e round by 2^-72 more than log_lejos' 1.26 2^-70, so
// e = 1.625 2^-70 covers both.
constexpr double kErrLogLejos = 0x1.ap-70;

[[gnu::always_inline]] inline double log_normal(const PartesLog &p, double x) {
    if (p.E == 0) return log_e0(p, x);
    const dd r = log_lejos(p);
    const double a = r.hi + (r.lo + kErrLogLejos);
    const double b = r.hi + (r.lo - kErrLogLejos);
    if (a == b) return a;
    return log_lenta(x);
}

// (hi + lo) / ln10 for E != 0, hi + lo from log_lejos (|lo| < 2^-18), as
// q.hi + q.lo: log's 1.26 2^-70 times 0.4343: 0.548 2^-70; lo ln10L left
// out: 2^-74.3; lo ln10H and the last sum (|q.lo| < 2^-19.1) round by 2^-73
// each; hi ln10L and the sum before (< 2^-44.9): 2^-98.  In all < 0.85
// 2^-70, and q.lo + e and q.lo - e round by 2^-73 more: e = 2^-70.
constexpr double kErrLog10Lejos = 0x1p-70;

[[gnu::always_inline]] inline double log10_normal(const PartesLog &p, double x) {
    if (p.E == 0) {
        const dd r = log_dd(p);
        // (hi + lo) / ln10: 2^-68 from log, 2^-104 from the product.
        dd q = producto_exacto(r.hi, kInvLn10H);
        q.lo += r.hi * kInvLn10L + r.lo * kInvLn10H;
        const double e = std::fabs(q.hi) * kErrLog;
        const double a = q.hi + (q.lo + e);
        const double b = q.hi + (q.lo - e);
        if (a == b) return a;
        return log10_lenta(x);
    }
    const dd r = log_lejos(p);
    dd q = producto_exacto(r.hi, kInvLn10H);
    q.lo = (q.lo + r.hi * kInvLn10L) + r.lo * kInvLn10H;
    const double a = q.hi + (q.lo + kErrLog10Lejos);
    const double b = q.hi + (q.lo - kErrLog10Lejos);
    if (a == b) return a;
    return log10_lenta(x);
}

// Zero, subnormal, negative, infinite or NaN.
[[gnu::noinline, gnu::cold]] double log_raro(double x) {
    double y;
    if (log_especial(x, &y)) return y;
    return log_normal(partes_normal(bits(x * 0x1p54), -54), x);
}

[[gnu::noinline, gnu::cold]] double log10_raro(double x) {
    double y;
    if (log_especial(x, &y)) return y;
    return log10_normal(partes_normal(bits(x * 0x1p54), -54), x);
}

// ---------------------------------------------------------------- pow(x, 1/3)

// x^y = cbrt(x) exp((y - 1/3) log x) with (y - 1/3) log x within 2^-46.1.
// cbrt(a), a = m 2^s in [1, 8), from y1 = P_i(m) cbrt(2^s), P_i the row of
// m's interval, relative error 2^-40.68, evaluated to 3.5u (|h| <= 2^-5,
// each term below 2^-6.5 of the first), times cbrt(2^s) rounded and the
// product: |y1/cbrt a - 1| <= 2^-40.5; yr, y1 on a grid of 2^-33, within
// 2^-33.98.  Then with rho = a - yr^3 (to 2^-84.4 a) and u = rho/a,
// cbrt a = yr (1 - u)^(-1/3) = yr (1 + u/3 + 2u^2/9 + 14u^3/81 ...),
// |u| <= 2^-32.4.  With t = u/3 and ia3 = 1/(3a) rounded, relative error of
// yr + lo:
//   the series' rest, 14u^3/81: 2^-99;
//   rho's error over 3a: 2^-86;
//   yr t + 2 yr t^2 = rho (c1 + rho c2), c1 = yr ia3 and c2 = 2 c1 ia3
//   rounded: 5u of |yr t| <= 2^-33, 2^-83.7;
//   log x to 2^-25.5 (z^3/3 and the roundings), times 2^-55.6: 2^-81.1;
//   the product yr w and the exponential's second order: 2^-93;
//   the sum lo: 2^-86.
// In all < 2^-80.8, so 2^-79.8 absolute (yr <= 2 + 2^-33); e = 2^-78.
constexpr double kErrTercio = 0x1p-78;

constexpr double kDos[3] = {1.0, 2.0, 4.0};
constexpr double kDosMenos[3] = {1.0, 0.5, 0.25};

// v the bits of a positive normal 2^-e0 x.
[[gnu::always_inline]] inline double pow_tercio_normal(std::uint64_t v, int e0, double x) {
    const int ee = static_cast<int>(v >> 52) - 1023 + e0 + 1200;  // > 0
    const int q3 = ee / 3 - 400;
    const int s = ee % 3;
    const double m = de_bits((v & 0x000fffffffffffffull) | 0x3ff0000000000000ull);
    const double a = m * kDos[s];
    // 1/(3a): 3m and 1/(3m) are 3a and 1/(3a) scaled by a power of 2, so
    // the bits are the same and the division need not wait for s.
    const double ia3 = (1.0 / (3.0 * m)) * kDosMenos[s];
    // m = c + h, h exact; Estrin's scheme.
    const auto fila = static_cast<int>((v >> 48) & 15);
    const double *c = kCbrtP[fila];
    const double h = m - (1.0 + (2 * fila + 1) * (1.0 / 32));
    const double h2 = h * h;
    const double y1 = (((c[0] + h * c[1]) + h2 * (c[2] + h * c[3])) + (h2 * h2) * (c[4] + h * c[5])) *
                      kCbrt2[s];
    // yr, y1 on the grid of 2^-33, as yh (the grid of 2^-16: 17 bits, yh^3
    // has 51) plus yl (|yl| <= 2^-17 + 2^-34: 17 bits).  Then yh^2 yl, 3 yh
    // yl^2 and yl^3 have at most 51 bits and 3 times them 53; d3 = a - yh^3
    // is exact (Sterbenz), and so is r1 = d3 - 3 yh^2 yl, a multiple of
    // 2^-65 below 2^-29; the two last sums round by 2^-53 |rho| each.
    const double yr = (y1 + 0x1.8p19) - 0x1.8p19;
    const double yh = (y1 + 0x1.8p36) - 0x1.8p36;
    const double yl = yr - yh;
    const double yh2 = yh * yh;
    const double d3 = a - yh2 * yh;
    const double r1 = d3 - 3.0 * (yh2 * yl);
    const double yl2 = yl * yl;
    const double rho = (r1 - (3.0 * yh) * yl2) - yl2 * yl;
    // yr (t + 2t^2), t = rho ia3, as rho (c1 + rho c2)
    const double c1 = yr * ia3;
    const double c2 = 2.0 * (c1 * ia3);
    // w = (y - 1/3) log x, log x from the table to 2^-25.5.
    const PartesLog p = partes_normal(v, e0);
    const double lx =
        static_cast<double>(p.E) * kLn2H + (kLogT[p.i][2] + (p.z - 0.5 * (p.z * p.z)));
    const double w = kTercioMenos * lx;
    const double lo = rho * (c1 + rho * c2) + yr * w;
    const double ra = yr + (lo + kErrTercio);
    const double rb = yr + (lo - kErrTercio);
    if (ra == rb) return ra * dos_a(q3);
    return pow_tercio_lenta(x);
}

// Zero, subnormal, negative, infinite or NaN.
[[gnu::noinline, gnu::cold]] double pow_tercio_raro(double x) {
    if (x != x) return x + x;
    if (x == 0) return 0.0;
    if (x == -std::numeric_limits<double>::infinity()) return -x;  // pow(-inf, y) = +inf for y > 0 not an odd integer
    if (x < 0) return (x - x) / (x - x);
    if (x > 0x1p-1022) return x;  // +inf
    return pow_tercio_normal(bits(x * 0x1p54), -54, x);
}

}  // namespace

double exp(double x) {
    const std::uint64_t v = bits(x);
    const auto ex = static_cast<int>((v >> 52) & 0x7ff);
    if (ex < 1023 - 54) return 1.0 + x;  // |x| < 2^-54: exp(x) rounds to 1
    if (ex >= 1023 + 9) {                // |x| >= 512, inf, NaN
        if (x != x) return x + x;
        if (x > 0x1.62e42fefa39efp+9) return x * 0x1p1023;  // +inf, overflow
        if (x < -746.0) {
            if (x == -std::numeric_limits<double>::infinity()) return 0.0;
            return 0x1p-1074 * (1.0 / -x);  // +0, underflow
        }
    }
    return exp_rapida_o_lenta(x);
}

// x's exponent field neither 0 nor 0x7ff, and x > 0.
inline bool es_normal_positivo(std::uint64_t v) {
    return static_cast<std::uint32_t>(v >> 52) - 1u < 0x7feu;
}

double log(double x) {
    const std::uint64_t v = bits(x);
    if (!es_normal_positivo(v)) return log_raro(x);
    return log_normal(partes_normal(v, 0), x);
}

double log10(double x) {
    const std::uint64_t v = bits(x);
    if (!es_normal_positivo(v)) return log10_raro(x);
    return log10_normal(partes_normal(v, 0), x);
}

double pow_tercio(double x) {
    // x = 1 needs no case of its own: y1 + lo is within 2^-78 of 1 and w = 0.
    if (!(x >= 0x1p-1022 && x < std::numeric_limits<double>::infinity())) return pow_tercio_raro(x);
    return pow_tercio_normal(bits(x), 0, x);
}

}  // namespace vv::mates
