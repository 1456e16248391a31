// sin, cos, tan and sincos, correctly rounded.
//
// x = k pi/512 + r with |r| <= pi/1024 (below 2^10 a short Cody-Waite
// reduction of x itself, inline; above, that of |x|, negated for x < 0, in
// double-double below 2^13 and Payne-Hanek in integers above, out of line);
// then, with n = k mod 1024, sin(n pi/512 + r) = A cos r + B sin r where A, B
// are the table's sin and cos of n pi/512, cos(n pi/512 + r) the same with A,
// B its cos and minus its sin, and tan = (A + B tan r) / (B - A tan r).  The
// fast evaluation carries a proven error bound and a rounding test; the inputs
// it cannot round run again in fixed point with 160, 256, then 512 bits of
// fraction.
#include <cmath>
#include <cstdint>

#include "mates/dd.h"
#include "mates/fijo.h"
#include "mates/mates.h"
#include "mates/trig_exacto.h"
#include "mates/trig_tablas.h"

namespace vv::mates {

namespace {

using namespace trig;

// Taylor coefficients, nearest doubles: sin h = h + h z (kS1 + z (kS2 + z kS3))
// and cos h = 1 + z (kQ1 + z (kQ2 + z kQ3)), z = h^2, |h| <= 0.003068.
// The terms left out are below 2^-85 |h| and 2^-82.
constexpr double kS1 = -0x1.5555555555555p-3;  // -1/6
constexpr double kS2 = 0x1.1111111111111p-7;   // 1/120
constexpr double kS3 = -0x1.a01a01a01a01ap-13;  // -1/5040
constexpr double kQ1 = -0.5;
constexpr double kQ2 = 0x1.5555555555555p-5;    // 1/24
constexpr double kQ3 = -0x1.6c16c16c16c17p-10;  // -1/720

// A reduced argument: x (or |x|) = k pi/512 + rh + rl + d with |d| <= er, n =
// k mod 1024, |rh| <= 0.003068, |rl| <= 2^-52 |rh| + 2^-89 (2^-53 |rh| +
// 2^-66.2 for the short reduction).
struct Reducido {
    unsigned n;
    double rh, rl, er;
};

// An approximation: the value lies in [hi + lo - err, hi + lo + err].
struct Aprox {
    double hi, lo, err;
};

// |x| < 2^13, so k < 2^21 and k kC1, k kC2, k kC3 are exact (p2, p3).  t1 is
// exact by Sterbenz's lemma (kC1 < pi/512 (1 - 2^-34)).
// When |t1| >= 2^-19 > 2 |p2|, the two sums are exact fast ones (|s.hi| >=
// 2^-20 > |p3|), r >= 2^-20 and w (below 2^-52 |v.hi| + 2^-89) is left as
// the low part: what is rounded (w, p4, the value left out of pi/512) stays
// below 2^-110, which is 2^-90 of the value (|dR/dr| <= 1, |R| >= 2^-21)
// and goes into nucleo's bound: er = 0.
// Otherwise s and v are exact sums of any order and er = 2^-51 (|w| + |p4|)
// covers the roundings of p4 (<= 2^-53 |p4|), of the value left out of
// pi/512 (<= 2^-53 |p4|) and of w and w - p4 (<= 2^-53 (|w| + |p4|) each, to
// first order).
inline Reducido reduce_cw(double ax) {
    const std::int32_t k = static_cast<std::int32_t>(ax * kInvC + 0.5);
    const double kd = static_cast<double>(k);
    const double t1 = ax - kd * kC1;
    const double p2 = kd * kC2;
    const double p3 = kd * kC3;
    const double p4 = kd * kC4;
    const unsigned n = static_cast<unsigned>(k) & 1023u;
    if (std::fabs(t1) >= 0x1p-19) {
        const dd s = suma_rapida(t1, -p2);
        const dd v = suma_rapida(s.hi, -p3);
        return {n, v.hi, (v.lo + s.lo) - p4, 0.0};
    }
    const dd s = suma_exacta(t1, -p2);
    const dd v = suma_exacta(s.hi, -p3);
    const double w = v.lo + s.lo;
    const dd r = suma_exacta(v.hi, w - p4);
    const double er = (std::fabs(w) + std::fabs(p4)) * 0x1p-51;
    return {n, r.hi, r.lo, er};
}

inline double potencia2(int e) {  // 2^e for -1022 <= e <= 1023
    return de_bits(static_cast<std::uint64_t>(e + 1023) << 52);
}

// x 2^s (2/pi) modulo 2^32 in Fijo<N>, below the exact value by less than one
// unit of its last bit.  x > 0 finite.  With x = m 2^(32q + rr), m' = m 2^rr
// < 2^85 (three words): x 2/pi = sum over j of m' kDosPi[j] 2^(32(q - j - 1)),
// whose word of weight 2^(32p) is word N - 1 + p of the result.  Words of
// weight 2^32 and above are multiples of 2^32 and are dropped; each product
// keeps its words down to two guard words below the last, and the products
// left out below add up to less than 2^-75 units: the truncation is below one
// unit in all.
template <int N>
Fijo<N> por_dos_pi(double x, int s) {
    const auto [m, e0] = partes(x);
    const int e = e0 + s;
    const int q = e >= 0 ? e / 32 : -((-e + 31) / 32);
    const int rr = e - 32 * q;
    const std::uint64_t bajo = m << rr;
    const std::uint64_t alto = rr == 0 ? 0 : m >> (64 - rr);
    const std::uint32_t mw[3] = {static_cast<std::uint32_t>(bajo),
                                 static_cast<std::uint32_t>(bajo >> 32),
                                 static_cast<std::uint32_t>(alto)};
    constexpr int G = 2;  // guard words
    std::uint32_t acc[static_cast<unsigned>(N + G)] = {};
    const int j0 = q - 1 > 0 ? q - 1 : 0;
    const int j1 = N + 3 + q;  // last product with a word at or above the guard
    static_assert(N + 3 + 31 < static_cast<int>(sizeof kDosPi / sizeof kDosPi[0]));
    for (int j = j0; j <= j1; ++j) {
        const int base = N - 2 + q - j + G;  // acc index of the product's word 0
        std::uint64_t acarreo = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint64_t t = acarreo;
            if (i < 3) t += static_cast<std::uint64_t>(mw[i]) * kDosPi[j];
            // t < 2^64: mw[i] kDosPi[j] <= (2^32 - 1)^2, acarreo < 2^32
            const int idx = base + i;
            if (idx >= 0 && idx < N + G) {
                const std::uint64_t sum = (t & 0xffffffffull) + acc[idx];
                acc[idx] = static_cast<std::uint32_t>(sum);
                acarreo = (t >> 32) + (sum >> 32);
            } else {
                acarreo = t >> 32;
            }
            if (idx >= N + G - 1) break;
        }
        // propagate the carry into the words above
        for (int idx = base + 4; acarreo != 0 && idx < N + G; ++idx) {
            if (idx < 0) {
                acarreo = 0;
                break;
            }
            const std::uint64_t sum = acarreo + acc[idx];
            acc[idx] = static_cast<std::uint32_t>(sum);
            acarreo = sum >> 32;
        }
    }
    Fijo<N> y;
    for (int i = 0; i < N; ++i) y.w[i] = acc[i + G];
    return y;
}

// y - round(y) in [-1/2, 1/2), and round(y) modulo 2^32.
template <int N>
Fijo<N> parte_fraccion(const Fijo<N> &y, std::uint32_t *k) {
    Fijo<N> medio;
    medio.w[N - 2] = 0x80000000u;
    *k = (y + medio).w[N - 1];
    Fijo<N> f = y;
    f.w[N - 1] -= *k;
    return f;
}

// 32 bits of 2/pi's fraction from bit o + 1 on (bit 1 weighs 1/2); zeros
// before the binary point.
inline std::uint32_t dos_pi_32(int o) {
    const int wi = o >= 0 ? o / 32 : -((-o + 31) / 32);
    const int sb = o - 32 * wi;
    const std::uint32_t a = wi >= 0 ? kDosPi[wi] : 0u;
    const std::uint32_t b = wi + 1 >= 0 ? kDosPi[wi + 1] : 0u;
    return sb == 0 ? a : (a << sb) | (b >> (32 - sb));
}

// |x| >= 2^13: Payne-Hanek.  x = m 2^e, m < 2^53, e' = e + 8 >= -31, so that
// x 512/pi = m 2^e' (2/pi).  With W the 224 bits of 2/pi after bit b = e' - 10,
// the bits before contribute multiples of 1024 and the bits after less than
// m 2^(10 - 224) < 2^-161: x 512/pi mod 1024 = m W 2^-214 - d, 0 <= d <
// 2^-161.  P = m W (nine words): its bits 214 to 223 are k's, the 214 below
// the fraction.  f = fraction - (0 or 1) in [-1/2, 1/2) from its four leading
// words within 2^-96 relative (the top word is nonzero), as a double-double
// within 2^-104 more; r = f pi/512 within 7u^2 more: er = 2^-94 |r| + 2^-160.
inline Reducido reduce_ph(double ax) {
    const std::uint64_t u = bits(ax);
    const int e = static_cast<int>((u >> 52) & 0x7ff) - 1075 + 8;
    const std::uint64_t m = (u & 0xfffffffffffffull) | (1ull << 52);
    const std::uint32_t ml = static_cast<std::uint32_t>(m), mh = static_cast<std::uint32_t>(m >> 32);
    std::uint32_t w[7];  // little-endian
    for (int i = 0; i < 7; ++i) w[6 - i] = dos_pi_32(e - 10 + 32 * i);
    std::uint32_t p[8];
    std::uint64_t acarreo = 0;
    for (int i = 0; i < 7; ++i) {
        const std::uint64_t t = static_cast<std::uint64_t>(ml) * w[i] + acarreo;
        p[i] = static_cast<std::uint32_t>(t);
        acarreo = t >> 32;
    }
    p[7] = static_cast<std::uint32_t>(acarreo);
    acarreo = 0;
    for (int i = 0; i < 7; ++i) {
        const std::uint64_t t = static_cast<std::uint64_t>(mh) * w[i] + p[i + 1] + acarreo;
        p[i + 1] = static_cast<std::uint32_t>(t);
        acarreo = t >> 32;
    }
    // the last carry and the top of p[7] weigh multiples of 1024
    std::uint32_t k = p[6] >> 22;
    const bool arriba = ((p[6] >> 21) & 1u) != 0;
    std::uint32_t g[7];  // the fraction, binary point above g[6]
    for (int i = 6; i >= 1; --i) g[i] = (p[i] << 10) | (p[i - 1] >> 22);
    g[0] = p[0] << 10;
    if (arriba) {  // f = fraction - 1 < 0: its magnitude is -fraction mod 1
        ++k;
        std::uint64_t c = 1;
        for (int i = 0; i < 7; ++i) {
            const std::uint64_t t = static_cast<std::uint64_t>(~g[i]) + c;
            g[i] = static_cast<std::uint32_t>(t);
            c = t >> 32;
        }
    }
    int top = 6;
    while (top > 3 && g[top] == 0) --top;
    const double esc = potencia2(32 * (top - 8));  // fd is in units of word top - 1
    // the four words as a 2^11 + b 2^-32 + c 2^-64, a, b, c of 53, 43 and 32
    // bits (exact doubles); the first sum is an exact fast one (a 2^11 >= 2^11
    // > b 2^-32 unless a = 0).
    const double a = static_cast<double>((static_cast<std::uint64_t>(g[top]) << 21) | (g[top - 1] >> 11));
    const double b = static_cast<double>((static_cast<std::uint64_t>(g[top - 1] & 0x7ffu) << 32) | g[top - 2]);
    dd fd = suma_rapida(a * 0x1p11, b * 0x1p-32);
    fd.lo += static_cast<double>(g[top - 3]) * 0x1p-64;
    fd.hi *= esc;
    fd.lo *= esc;
    if (arriba) {
        fd.hi = -fd.hi;
        fd.lo = -fd.lo;
    }
    const dd r = por(fd, dd{kCHi, kCLo});
    return {k & 1023u, r.hi, r.lo, std::fabs(r.hi) * 0x1p-94 + 0x1p-160};
}

inline Reducido reduce(double ax) { return ax < 0x1p13 ? reduce_cw(ax) : reduce_ph(ax); }

// 2^-26 <= |x| < 2^10, so |k| < 2^18 and k kP1, k kP2 are exact.  k is the
// nearest integer to x 512/pi as rounded, its low bits those of t (k mod
// 1024 for k < 0 too), so that |r| <= pi/1024 + 2^-42.
// t1 is exact: x and k kP1 are multiples of 2^-61 (ulp(x) >= 2^-61 for k !=
// 0, kP1 has 35 bits from 2^-8) and |t1| < 2^-8.  rh + e = t1 - p2 exactly,
// |e| <= 2^-53 |rh|, by a fast sum: for |t1| < |p2| too, as t1 - p2 is then
// exact (t1 and p2 are multiples of 2^-81, |t1 - p2| < 2 |p2| < 2^-28.15)
// and e = 0.  |p3| < 2^-66.3.
// rl = e - p3 rounded: |rl| <= 2^-53 |rh| + 2^-66.2, and what is left out
// (the rounding of rl, 2^-114.35 + 2^-119.2; of p3, 2^-119.3; k (pi/512 -
// kP1 - kP2 - kP3), 2^-116) stays below 2^-114; with the roundings of the
// terms in rl that nucleo and tan_de make (below 2^-117.5), er = 2^-113.
inline Reducido reduce_corto(double x) {
    constexpr double kDesplaza = 0x1.8p52;  // ulp 1
    const double t = x * kInvC + kDesplaza;
    const double kd = t - kDesplaza;
    const unsigned n = static_cast<unsigned>(bits(t)) & 1023u;
    const double t1 = x - kd * kP1;
    const dd s = suma_rapida(t1, -(kd * kP2));
    return {n, s.hi, s.lo - kd * kP3, 0x1p-113};
}

// x with its significand cut to its 26 leading bits.
inline double corta26(double x) { return de_bits(bits(x) & 0xfffffffff8000000ull); }

// sin(n pi/512 + r), or its cos, r = rh + rl.  With A = ah + al and B = bh +
// bl the table's sin and cos of n pi/512 (for the cos, its cos and minus its
// sin), ah and bh of 26 bits, |al| <= 2^-26 |ah|, |bl| <= 2^-26 |bh|, af = ah
// + al and bf = bh + bl rounded, sin r = rh + rh ps + rl and cos r = 1 + qc -
// rh rl:
//   A cos r + B sin r = ah + bh r1 + [((al + bl rh) + rl (bf - af rh))
//                       + (bh r2 + m.lo) + (bf rh ps + af qc)] + left out,
// r1 + r2 = rh split in 26 and 26 bits (|r2| <= 2^-26 |rh|) so that bh r1 is
// exact, and m = ah + bh r1 an exact fast sum (ah = 0 or |ah| >= sin(pi/512)
// (1 - 2^-26) > |bh r1|: the row's sin and cos vanish only at n = 0, 256, 512
// and 768).
// Error, with S = |A| + |B r|, |rh| <= 0.003068 (z <= 2^-16.69, |qc| <=
// 2^-17.69, |ps| <= 2^-19.27) and |rl| <= 2^-52 |rh| + 2^-66.2 (any of the
// reductions), in units of 2^-70 S:
//   af qc: z, the last sum of qc, the product: 3 2^-17.69 2^17     1.86
//   bf rh ps: z, kS1 z, the sum, bf rh, the product: 5 2^-19.27 2^17 1.04
//   bf rh ps + af qc and the last sum (below 2^-17.26 S, 2^-17.2 S) 0.84+0.87
//   the rounding of lo -+ err                                      0.87
//   af and bf (2^-53 |A qc| and |B rh ps|), the table (2^-79)      0.84
//   sin rl and cos rl taken as rl and -rh rl (|rl| rh^2 / 2 |B|)   1.26
//   kS1 (within 2^-56.5), the Taylor terms left out (2^-82)        0.20
//   the bracket's other roundings, the reduction's if er = 0 (2^-76) 0.10
// 7.88 2^-70 S < 0.99 2^-67 S; err = 1.03125 2^-67 (|af| + |bf rh|) covers it
// with the rounding of err itself, and |dR/dr| <= 1 turns er into the value.
// |R| >= S / 3, the worst case n = 1 or 511 for the sin, 255 or 257 for the
// cos (and their images), |r| = pi/1024.
template <bool kCoseno>
inline Aprox nucleo(const Reducido &r) {
    const double *t = kSenCos[r.n];
    const double ah = kCoseno ? t[2] : t[0], al = kCoseno ? t[3] : t[1];
    const double bh = kCoseno ? -t[0] : t[2], bl = kCoseno ? -t[1] : t[3];
    const double af = ah + al, bf = bh + bl;
    const double rh = r.rh, rl = r.rl;
    const double z = rh * rh, z2 = z * z;
    const double ps = z * kS1 + z2 * (kS2 + z * kS3);
    const double qc = z * kQ1 + z2 * (kQ2 + z * kQ3);
    const double c = rh * 134217729.0;  // 2^27 + 1
    const double r1 = c - (c - rh), r2 = rh - r1;
    const dd m = suma_rapida(ah, bh * r1);
    const double bfrh = bf * rh;
    const double lo = (((al + bl * rh) + rl * (bf - af * rh)) + (bh * r2 + m.lo)) + (bfrh * ps + af * qc);
    const double err = (std::fabs(af) + std::fabs(bfrh)) * 0x1.08p-67 + r.er;
    return {m.hi, lo, err};
}

// The rounding test: true when every value of the interval rounds to the same
// double, *y.
inline bool redondea(const Aprox &a, double *y) {
    const double u = a.hi + (a.lo - a.err);
    const double v = a.hi + (a.lo + a.err);
    *y = u;
    return u == v;
}

constexpr Func kSen = Func::sen, kCos = Func::cos, kTan = Func::tan;

// The accurate path in Fijo<N>: y = f pi/2 with f = x 2/pi - k, |f| <= 1/2,
// within 4 units (truncation of x 2/pi, of pi/2 and of the product); sin y
// and cos y by Taylor series within 128 units (each term adds at most 2.5
// units and the series has fewer than 60 terms; the terms left out, fewer
// than 4), taken as 256.  Returns false when the interval of width 2 E around
// the value holds a rounding boundary.
template <int N>
bool lento_n(double ax, Func fn, double *res) {
    constexpr int F = Fijo<N>::kBitsFraccion;
    std::uint32_t k;
    const Fijo<N> f = parte_fraccion(por_dos_pi<N>(ax, 0), &k);
    Fijo<N> pi2;
    pi2.w[N - 1] = kPiMedios[16];
    for (int i = 0; i < N - 1; ++i) pi2.w[i] = kPiMedios[16 - (N - 1) + i];
    const Fijo<N> y = f * pi2;
    const Fijo<N> z = y * y;
    // sin x = sin y, cos y, -sin y, -cos y as k mod 4 is 0, 1, 2, 3: sin and
    // cos need one of the series (the other stays zero), tan both.
    const unsigned cuad = (k + (fn == kCos ? 1u : 0u)) & 3u;
    const bool con_s = fn == kTan || (cuad & 1u) == 0, con_c = fn == kTan || (cuad & 1u) != 0;
    Fijo<N> s = y, c = Fijo<N>::de_entero(1);
    Fijo<N> ts = con_s ? y : Fijo<N>{}, tc = con_c ? c : Fijo<N>{};
    for (std::uint32_t i = 1; i < 200 && !(ts.es_cero() && tc.es_cero()); ++i) {
        const bool impar = (i & 1u) != 0;
        if (!ts.es_cero()) {
            ts = (ts * z).entre((2 * i) * (2 * i + 1));
            s = impar ? s - ts : s + ts;
        }
        if (!tc.es_cero()) {
            tc = (tc * z).entre((2 * i - 1) * (2 * i));
            c = impar ? c - tc : c + tc;
        }
    }
    const Fijo<N> E = Fijo<N>::ulps(256);
    if (fn != kTan) {
        Fijo<N> v = (cuad & 1u) != 0 ? c : s;
        if (cuad >= 2) v = -v;
        const double a = (v - E).a_double();
        const double b = (v + E).a_double();
        *res = a;
        return a == b;
    }
    // tan x = s / c for k even, -c / s for k odd.
    Fijo<N> num = (k & 1u) != 0 ? -c : s;
    Fijo<N> den = (k & 1u) != 0 ? s : c;
    if (den.negativo()) {
        den = -den;
        num = -num;
    }
    if (den.es_cero()) {
        *res = 0.0;
        return false;
    }
    // den 2^sh in [1/2, 1); pn, p the leading bits of |num| and den
    int p = 32 * N - 1;
    while (((den.w[p / 32] >> (p % 32)) & 1u) == 0) --p;
    const int sh = F - 1 - p;
    const Fijo<N> an = num.abs();
    int pn = 32 * N - 1;
    while (pn > 0 && ((an.w[pn / 32] >> (pn % 32)) & 1u) == 0) --pn;
    const Fijo<N> d = den.desplaza(sh);
    Fijo<N> inv = Fijo<N>::de_double(1.0 / d.a_double());
    const Fijo<N> dos = Fijo<N>::de_entero(2);
    for (int i = 0; i < 5; ++i) inv = inv * (dos - d * inv);
    const Fijo<N> cq = num * inv;
    // num and den within 256 units, so within 2^(9 - pn) and 2^(9 - p)
    // relative (both are above 2^-64, pn, p >= F - 64): the quotient within
    // 2^(10 - min(pn, p)); the products and Newton's iteration add a few units.
    const int pm = pn < p ? pn : p;
    const Fijo<N> eq = cq.abs().desplaza(-(pm - 11)) + Fijo<N>::ulps(64);
    const double a = (cq - eq).a_double(sh);
    const double b = (cq + eq).a_double(sh);
    *res = a;
    return a == b;
}

double lento(double ax, Func fn) {
    VV_MATES_LENTO();
    double y;
    if (lento_n<6>(ax, fn, &y)) return y;
    if (lento_n<9>(ax, fn, &y)) return y;
    lento_n<17>(ax, fn, &y);
    return y;
}

inline bool no_finito(double x) { return (bits(x) & 0x7ff0000000000000ull) == 0x7ff0000000000000ull; }

// 2^-26 <= |x| < 2^10: the short reduction, inline; the rest out of line.
inline bool corto(double x) { return ((bits(x) >> 52) & 0x7ffu) - 997u < 36u; }

// The same compared as a double, for cos: with the exponent test the compiler
// carries x through an integer register there, which lengthens the chain.
inline bool corto_d(double x) {
    const double ax = std::fabs(x);
    return ax >= 0x1p-26 && ax < 0x1p10;
}

// x's reduction, x finite, |x| >= 2^-27: that of |x| with n, r negated for
// x < 0 (-x = (-k) pi/512 - r).
[[gnu::always_inline]] inline Reducido reduce_todo(double x) {
    const double ax = std::fabs(x);
    if (ax < 0x1p10) return reduce_corto(x);
    const Reducido r = reduce(ax);
    if (x > 0) return r;
    return {(1024u - r.n) & 1023u, -r.rh, -r.rl, r.er};
}

[[gnu::noinline, gnu::cold]] double sen_lento(double x) {
    const double y = lento(std::fabs(x), kSen);
    return x < 0 ? -y : y;
}

[[gnu::noinline, gnu::cold]] double cos_lento(double x) { return lento(std::fabs(x), kCos); }

[[gnu::noinline, gnu::cold]] double tan_lento(double x) {
    const double y = lento(std::fabs(x), kTan);
    return x < 0 ? -y : y;
}

// sin x or cos x from x's reduction.
template <bool kCoseno>
inline double evalua(double x, const Reducido &r) {
    double y;
    if (redondea(nucleo<kCoseno>(r), &y)) return y;
    return kCoseno ? cos_lento(x) : sen_lento(x);
}

// tan r = rh + tt, tt = rh pt + rl (1 + z) with pt = z (kT1 + z (kT2 + z
// kT3)), z = rh^2: the terms left out are below 2^-72.3 |r| and (rl's)
// 2^-100 |r|.
constexpr double kT1 = 0x1.5555555555555p-2;  // 1/3
constexpr double kT2 = 0x1.1111111111111p-3;  // 2/15
constexpr double kT3 = 0x1.ba1ba1ba1ba1cp-5;  // 17/315

// tan(n pi/512 + r) = N / D, N = s + c tan r and D = c - s tan r with s = sh
// + sl and c = ch + cl the table's sin and cos of n pi/512 (26-bit heads), sf
// and cf their rounded sums, r1 + r2 = rh as in nucleo:
//   N = sh + ch r1 + [((sl + cl rh) + (ch r2 + m.lo)) + cf tt],
//   D = ch - sh r1 + [((cl - sl rh) + (m.lo - sh r2)) - sf tt],
// m the exact fast sums (sh = 0 or |sh| >= sin(pi/512) (1 - 2^-26) > |r|,
// the same for ch).  Error of N, in units of 2^-70 (|s| + |c r|): cf tt 2.88
// (z, kT1 z, the sum of pt, rh pt, the sum of tt, cf and the product: 7
// roundings of up to 2^-18.28 |c r|), the terms left out of tan r 0.21, kT1
// (within 2^-54 of 1/3) 0.21, the last sum 0.43, the table, the other
// roundings and the reduction's when er = 0 (below 2^-76) 0.05: 3.78 < 4.75
// = 1.1875 2^-68 2^70, and the same for D.  The reduction's error er, through
// |d/dr| <= 1 + |tan r|^2 and the absolute parts of rl (below 2^-118), adds
// 1.01 er + 2^-118 <= 1.02 er (er >= 2^-113 when rl has one).
// Then one division: inv = 1 / dh within u, q1 = nh inv within 2u of nh /
// dh, q2 = (nh + nl - q1 (dh + dl)) inv with N and D normalised.  q1 dh = qa
// da + qa db + qb dh with qa, da the 26 leading bits: qa da and qa db are
// exact, nh - qa da is exact (Sterbenz) and the rest is below 2^-24 |nh|,
// rounded within 2^-76 |nh|; rem is below 2^-51 |nh|, so q2's roundings and
// inv's error stay below 2^-103 |q1|.  Relative error: that of N plus that
// of D plus 2^-74.
[[gnu::always_inline]] inline double tan_de(double x, const Reducido &r) {
    const double *t = kSenCos[r.n];
    const double sh = t[0], sl = t[1], ch = t[2], cl = t[3];
    const double sf = sh + sl, cf = ch + cl;
    const double rh = r.rh, rl = r.rl;
    const double z = rh * rh, z2 = z * z;
    const double pt = z * kT1 + z2 * (kT2 + z * kT3);
    const double tt = rh * pt + rl * (1 + z);
    const double c = rh * 134217729.0;  // 2^27 + 1
    const double r1 = c - (c - rh), r2 = rh - r1;
    const dd mn = suma_rapida(sh, ch * r1);
    const dd md = suma_rapida(ch, -(sh * r1));
    const double ln = ((sl + cl * rh) + (ch * r2 + mn.lo)) + cf * tt;
    const double ld = ((cl - sl * rh) + (md.lo - sh * r2)) - sf * tt;
    const double er = r.er * 1.02;
    const double en = (std::fabs(sh) + std::fabs(ch * rh)) * 0x1.3p-68 + er;
    const double ed = (std::fabs(ch) + std::fabs(sh * rh)) * 0x1.3p-68 + er;
    const dd s = suma_rapida(mn.hi, ln);
    const dd co = suma_rapida(md.hi, ld);
    const double inv = 1.0 / co.hi;
    const double q1 = s.hi * inv;
    const double qa = corta26(q1), qb = q1 - qa;
    const double ca = corta26(co.hi), cb = co.hi - ca;
    const double rem = ((((s.hi - qa * ca) - qa * cb) - qb * co.hi) + s.lo) - q1 * co.lo;
    const double q2 = rem * inv;
    const double err = (en + std::fabs(q1) * ed) * std::fabs(inv) * (1 + 0x1p-10) + std::fabs(q1) * 0x1p-72;
    double y;
    if (redondea({q1, q2, err}, &y)) return y;
    return tan_lento(x);
}

[[gnu::noinline]] double sen_resto(double x) {
    const double ax = std::fabs(x);
    if (no_finito(x)) return x - x;
    // |sin x - x| < 2^-54 |x|: x is the nearest double.
    if (ax < 0x1p-26) return x;
    return evalua<false>(x, reduce_todo(x));
}

[[gnu::noinline]] double cos_resto(double x) {
    const double ax = std::fabs(x);
    if (no_finito(x)) return x - x;
    // 1 - cos x < 2^-55: 1 is the nearest double.
    if (ax < 0x1p-27) return 1.0;
    return evalua<true>(x, reduce_todo(x));
}

[[gnu::noinline]] void sincos_resto(double x, double *s, double *c) {
    const double ax = std::fabs(x);
    if (no_finito(x)) {
        *s = x - x;
        *c = x - x;
        return;
    }
    if (ax < 0x1p-27) {
        *s = x;
        *c = 1.0;
        return;
    }
    const Reducido r = reduce_todo(x);
    *s = ax < 0x1p-26 ? x : evalua<false>(x, r);
    *c = evalua<true>(x, r);
}

[[gnu::noinline]] double tan_resto(double x) {
    const double ax = std::fabs(x);
    if (no_finito(x)) return x - x;
    // |tan x - x| < 2^-55 |x|
    if (ax < 0x1p-27) return x;
    return tan_de(x, reduce_todo(x));
}

}  // namespace

bool trig::exacto(double ax, Func f, int palabras, double *y) {
    switch (palabras) {
        case 6:
            return lento_n<6>(ax, f, y);
        case 9:
            return lento_n<9>(ax, f, y);
        case 17:
            return lento_n<17>(ax, f, y);
        default:
            return false;
    }
}

double sin(double x) {
    if (!corto(x)) return sen_resto(x);
    return evalua<false>(x, reduce_corto(x));
}

double cos(double x) {
    if (!corto_d(x)) return cos_resto(x);
    return evalua<true>(x, reduce_corto(x));
}

void sincos(double x, double *s, double *c) {
    if (!corto(x)) {
        sincos_resto(x, s, c);
        return;
    }
    const Reducido r = reduce_corto(x);
    *s = evalua<false>(x, r);
    *c = evalua<true>(x, r);
}

double tan(double x) {
    if (!corto(x)) return tan_resto(x);
    return tan_de(x, reduce_corto(x));
}

}  // namespace vv::mates
