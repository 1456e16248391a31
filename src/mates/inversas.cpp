// asin, acos, atan and atan2, correctly rounded to nearest.
//
// Each result is base + A or base - A with base 0, pi/2 or pi, and a sign:
//   atan2(y, x) = +-(atan(|y|/|x|) or pi - atan(|y|/|x|)) for |y| <= |x|,
//                 +-(pi/2 -+ atan(|x|/|y|)) otherwise;  atan(x) likewise;
//   asin(x) = asin(|x|) or pi/2 - 2 asin(sqrt((1 - |x|)/2)), acos(x) =
//   pi/2 -+ asin(|x|), 2 asin(...) or pi - 2 asin(...).
// Fast path: A = atan(q) or asin(q), q <= 1 (3/4 for asin) as a
// double-double, from the Taylor polynomial at c = i/256 nearest q, in
// double but for its first terms; its error bound is below (kErrorRapido).
// Ziv's test sends the undecided inputs to the accurate path: atan of the
// quotient (for asin and acos, of |x| and sqrt(1 - x^2)) in fixed point
// (fijo.h), reduced by c = i/64 to atan(u), |u| <= 2^-7, and its Taylor
// series.
#include <cmath>
#include <cstdint>

#include "mates/dd.h"
#include "mates/fijo.h"
#include "mates/inversas_internas.h"
#include "mates/inversas_tablas.h"
#include "mates/mates.h"

namespace vv::mates {
namespace {

using inversas::kAsinTaylor;
using inversas::kAtanTaylor;
using inversas::kAtan64Fijo;
using inversas::kPalabras;
using inversas::kPiFijo;
using inversas::kPiHi;
using inversas::kPiLo;
using inversas::kPiMediosFijo;
using inversas::kPiMediosHi;
using inversas::kPiMediosLo;

// What is added to or taken from A.
enum class Base { kCero, kPiMedios, kPi };

inline double dos_a(int k) {  // 2^k, -1022 <= k <= 1023
    return de_bits(static_cast<std::uint64_t>(1023 + k) << 52);
}

// Fast path.
//
// A = atan(q) for q = qh + ql, qh in [2^-57, 1], |ql| <= 2^-53 (1 +
// 2^-50) qh, q within 2^-104 q of the true quotient (which moves A by no
// more).  With c = i/256 the multiple of 2^-8 nearest qh (c = 0 for
// qh < 2^-9), t = q - c and th = qh - c, A is the Taylor polynomial at c of
// inversas_tablas.h: hi + lo + a1 t + t^2 p(t).
// - For i >= 1, |th| <= 2^-9, so qh >= c/2 and qh <= 2c: th is exact;
//   |t| <= 0.51/256, the tables' bound.  (In another rounding mode
//   |th| < 2^-8, and qh >= 2^-9 keeps th exact.)
// - a1 t: th in halves of 26 bits, each times a1h (27 bits) exact; a1l th
//   and a1h ql rounded, a1l ql left out: <= 2^-78 A.
// - t^2 p(t) as th^2 p(th) + ql 2 th (a2 + a3 th): what that leaves out,
//   ql ((t^2 p)' - 2 t (a2 + a3 t)) and the ql^2 terms, is below
//   2^-53 2^-19.53 A = 2^-72.5 A (the tables' third bound).
// - th^2 p(th) in double, p by pairs: the sum a2 + a3 t and the last one,
//   a2's rounding (|a2| <= 1.2 |p|), a3 t's product and coefficient
//   (|a3 t| <= 0.2 |p|), the rest below 2^-17 |p|: <= 3.8 * 2^-53 |p|;
//   th^2 and the product: <= 5.8 * 2^-53 |t^2 p|, and |t^2 p| <=
//   2^-17.17 A: <= 2^-67.63 A.
// - Taylor after t^8: <= 2^-74.88 A.  The table entry: <= 2^-105 A.
// Total for A: <= 2^-67.57 A.  The result R = bh + bl + m A (m = +-1, A <=
// pi/4, so R >= A): the low parts but t^2 p (of f(c), of a1 t, of the ql
// term, of bh + m hi, and bl) are below 2^-49 R and their sums' roundings
// below 2^-100 R; t^2 p last, the low part l rounds by <= 2^-70.1 R
// (|l| <= 2^-17.1 R), the test's l +- e by <= 2^-69.9 R, and bh + bl is
// within 2^-107 R: below 2^-67.1 R.  The test takes 2^-66 (kErrorRapido).
constexpr double kErrorRapido = 0x1p-66;

// a = h + l, h the upper 26 bits and l 26 bits and a sign (Veltkamp), for
// |a| < 2^995.
inline void parte(double a, double *h, double *l) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    *h = c - (c - a);
    *l = a - *h;
}

// a^2 exactly (Dekker), for |a| < 2^995 and a^2 >= 2^-969.
inline dd cuadrado_exacto(double a) {
    double h, l;
    parte(a, &h, &l);
    const double p = a * a;
    return {p, ((h * h - p) + 2.0 * h * l) + l * l};
}

// f(q) as hi + lo + u p: u p the terms from t^2 on.
struct Taylor {
    double hi, lo, u, p;
};

// f(q) for q = qh + ql from the row k of c, th = qh - c (exact); ql only
// with kConBajo.
template <bool kConBajo>
inline Taylor taylor_en(const double *k, double th, double ql) {
    double t1, t2;
    parte(th, &t1, &t2);
    const dd s = suma_rapida(k[0], k[2] * t1);  // |a1 t| < f(c) or c = 0
    // p = a2 + a3 t + ... + a8 t^6 at t = th, by pairs (Estrin), for a
    // shorter chain; past a2 + a3 t every term is below 2^-17 |p|.
    const double u = th * th;
    const double p01 = k[4] + k[5] * th;
    const double p = p01 + (u * (k[6] + k[7] * th) + (u * u) * ((k[8] + k[9] * th) + u * k[10]));
    double lo = (k[1] + s.lo) + (k[2] * t2 + k[3] * th);
    if constexpr (kConBajo) lo += ql * (k[2] + 2.0 * th * p01);
    return {s.hi, lo, u, p};
}

// f(q) for q = qh + ql, qh in [2^-9, 1], from the row of c = i/256
// nearest qh (in another rounding mode a neighbour, still within the table
// as qh <= 1, and with qh >= c/2 as qh >= 2^-9); ql only with kConBajo.
// With kFila0, for qh < 2^-9, from row 0 (to nearest the same row).
template <bool kConBajo, bool kFila0 = false>
inline Taylor taylor(const double (*tabla)[11], double qh, double ql) {
    if constexpr (kFila0) {
        return taylor_en<kConBajo>(tabla[0], qh, ql);
    } else {
        constexpr double kRedondeo = 0x1.8p44;  // its ulp is 2^-8
        const double g = qh + kRedondeo;
        const double c = g - kRedondeo;                                            // exact: i/256
        return taylor_en<kConBajo>(tabla[bits(g) - bits(kRedondeo)], qh - c, ql);  // qh - c exact
    }
}

template <bool kConBajo, bool kFila0 = false>
inline Taylor atan_q(double qh, double ql) {
    return taylor<kConBajo, kFila0>(kAtanTaylor, qh, ql);
}

// q = a / b as qh + ql, qh = a / b rounded, |ql| <= 2^-53 qh and within
// 2^-104.9 qh of the rest, for a/b >= 2^-56 and b in [2^-900, 2^900]: the
// rest a - qh b is a double, here exact (a - p.hi by Sterbenz), and its
// product by inv two roundings off.
inline void cociente(double a, double b, double *qh, double *ql) {
    const double inv = 1.0 / b;  // alongside the quotient
    *qh = a / b;
    const dd p = producto_exacto(*qh, b);
    *ql = ((a - p.hi) - p.lo) * inv;
}

// The result as bh + bl + m A: m is +-1 or +-2 (its products exact), and
// |m A| < |bh| or bh = 0.
struct Forma {
    double bh, bl, m;
};

// Base Forma of each case of atan2, by 2 (|y| > |x|) + (x < 0), A the atan
// of the lesser of |x|, |y| over the greater: A, pi - A, pi/2 - A, pi/2 + A.
constexpr Forma kFormasAtan2[4] = {{0.0, 0.0, 1.0},
                                   {kPiHi, kPiLo, -1.0},
                                   {kPiMediosHi, kPiMediosLo, -1.0},
                                   {kPiMediosHi, kPiMediosLo, 1.0}};

// bh + bl + m A rounded into *r (bh = bl = 0 without kConBase); false
// when the test cannot tell.
template <bool kConBase = true>
inline bool redondea(const Forma &f, const Taylor &A, double *r) {
    double h, l;
    if constexpr (kConBase) {
        const dd b = suma_rapida(f.bh, f.m * A.hi);
        h = b.hi;
        l = ((f.bl + b.lo) + f.m * A.lo) + (f.m * A.u) * A.p;
    } else {
        h = f.m * A.hi;
        l = f.m * A.lo + (f.m * A.u) * A.p;
    }
    const double e = h * kErrorRapido;
    const double r1 = h + (l + e);
    const double r2 = h + (l - e);
    *r = r1;
    return r1 == r2;
}

// Accurate path.
//
// In Fijo<N>, F = 32(N - 1) fractional bits; every operation below
// truncates by less than 2^-F.  A, B >= 0 with A <= B (1 + 2^-50), B in
// [1/2, 2], A/B >= 2^-57.
// - c = i/64 with |A/B - c| <= 2^-7, num = A - c B and den = B + c A exact
//   (but for the last bits of c A and c B shifted out: 2^-F each).
// - 1/den by Newton from the double reciprocal: each step squares the
//   relative error and adds < 4 * 2^-F; after enough steps the error is
//   < 8 * 2^-F.
// - u = num / den, |u| <= 2^-7 (1 + 2^-40): < 16 * 2^-F.
// - Taylor: each term's power and quotient < 3 * 2^-F, the terms until
//   the power is zero, at most F/14 + 1 < 45 of them: < 135 * 2^-F, and
//   the tail past a zero power < 2^-F.
// - the table and the base: < 2 * 2^-F.
// So base +- A is within 160 * 2^-F; the test takes 256.  With N = 6 that
// is below 2^-95 of every result here (>= 2^-57); the rare inputs it leaves
// undecided go to N = 10, then 20.
template <int N>
Fijo<N> de_tabla(const std::uint32_t (&t)[kPalabras]) {
    static_assert(N <= kPalabras);
    Fijo<N> r;
    for (int j = 0; j < N; ++j) r.w[j] = t[j + kPalabras - N];
    return r;
}

template <int N>
constexpr int pasos_newton() {
    int k = 0;
    for (int bits = 50; bits < 32 * (N - 1) + 8; bits *= 2) ++k;
    return k;
}

// 1/d for d in [1/2, 4].
template <int N>
Fijo<N> inverso(const Fijo<N> &d) {
    Fijo<N> r = Fijo<N>::de_double(1.0 / d.a_double());
    const Fijo<N> dos = Fijo<N>::de_entero(2);
    for (int k = 0; k < pasos_newton<N>(); ++k) r = r * (dos - d * r);
    return r;
}

// base +- atan(A/B) rounded into *res; false when that may not be the
// correct rounding.
template <int N>
bool atan_lento(const Fijo<N> &A, const Fijo<N> &B, Base base, bool resta, double *res) {
    const double q = A.a_double() / B.a_double();
    int i = static_cast<int>(q * 64.0 + 0.5);
    if (i > 64) i = 64;
    const auto ui = static_cast<std::uint32_t>(i);
    const Fijo<N> num = A - B.por(ui).desplaza(-6);
    const Fijo<N> den = B + A.por(ui).desplaza(-6);
    const Fijo<N> u = num * inverso(den);
    const Fijo<N> u2 = u * u;
    Fijo<N> s = u;
    Fijo<N> pot = u;
    for (std::uint32_t k = 1; k < 64; ++k) {
        pot = pot * u2;
        if (pot.es_cero()) break;
        const Fijo<N> t = pot.entre(2 * k + 1);
        s = (k & 1u) != 0 ? s - t : s + t;
    }
    Fijo<N> v = de_tabla<N>(kAtan64Fijo[i]) + s;
    if (base != Base::kCero) {
        const Fijo<N> b = de_tabla<N>(base == Base::kPi ? kPiFijo : kPiMediosFijo);
        v = resta ? b - v : b + v;
    }
    const Fijo<N> e = Fijo<N>::ulps(256);
    *res = v.a_double();
    return (v - e).a_double() == (v + e).a_double();
}

// The accurate path for a/b, doubles with 0 < a <= b, a/b >= 2^-56.
template <int N>
bool atan2_lento_n(double a, double b, Base base, bool resta, double *r) {
    // b to [1, 2); a stays normal since a/b >= 2^-56.
    const int e = static_cast<int>((bits(b) >> 52) & 0x7ff) - 1023;
    const double k1 = dos_a(-e / 2);
    const double k2 = dos_a(-e - (-e / 2));
    const Fijo<N> A = Fijo<N>::de_double((a * k1) * k2);
    const Fijo<N> B = Fijo<N>::de_double((b * k1) * k2);
    return atan_lento<N>(A, B, base, resta, r);
}

[[gnu::noinline, gnu::cold]] double atan2_lento(double a, double b, Base base, bool resta) {
    VV_MATES_LENTO();
    double r;
    if (atan2_lento_n<6>(a, b, base, resta, &r)) return r;
    if (atan2_lento_n<10>(a, b, base, resta, &r)) return r;
    atan2_lento_n<kPalabras>(a, b, base, resta, &r);
    return r;  // no input is known that 10 words leave undecided
}

// The accurate path of asin and acos: x, |x| in [2^-56, 1), and A, B taken
// as (|x|, sqrt(1 - x^2)) or the other way round.
template <int N>
bool asin_lento_n(double x, bool x_mayor, Base base, bool resta, double *r) {
    const Fijo<N> X = Fijo<N>::de_double(x < 0 ? -x : x);  // exact
    Fijo<N> s = Fijo<N>::de_entero(1) - X * X;             // exact
    // sqrt(s) = sqrt(s 4^k) / 2^k with s 4^k in [1/4, 1].
    double sd = s.a_double();
    int k = 0;
    while (sd < 0.25 && k < 60) {
        sd *= 4.0;
        ++k;
    }
    s = s.desplaza(2 * k);
    // t -> 1/sqrt(s): t (3 - s t^2) / 2.
    Fijo<N> t = Fijo<N>::de_double(1.0 / std::sqrt(s.a_double()));
    const Fijo<N> tres = Fijo<N>::de_entero(3);
    for (int j = 0; j < pasos_newton<N>(); ++j) t = (t * (tres - s * t * t)).desplaza(-1);
    const Fijo<N> S = (s * t).desplaza(-k);
    return x_mayor ? atan_lento<N>(S, X, base, resta, r) : atan_lento<N>(X, S, base, resta, r);
}

double asin_lento(double x, bool x_mayor, Base base, bool resta) {
    VV_MATES_LENTO();
    double r;
    if (asin_lento_n<6>(x, x_mayor, base, resta, &r)) return r;
    if (asin_lento_n<10>(x, x_mayor, base, resta, &r)) return r;
    asin_lento_n<kPalabras>(x, x_mayor, base, resta, &r);
    return r;
}

// The accurate path of asin (es_acos false, the result's magnitude) or of
// acos, through atan of |x| / sqrt(1 - x^2) or its inverse.
[[gnu::noinline, gnu::cold]] double asin_acos_lento(double x, bool es_acos) {
    const double ax = std::fabs(x);
    const bool mayor = ax * ax > 0.5;  // |x| above sqrt(1 - x^2)
    if (!es_acos)
        return mayor ? asin_lento(x, true, Base::kPiMedios, true) : asin_lento(x, false, Base::kCero, false);
    if (x > 0)  // atan(S/x), or pi/2 - atan(x/S)
        return mayor ? asin_lento(x, true, Base::kCero, false) : asin_lento(x, false, Base::kPiMedios, true);
    // pi - atan(S/|x|), or pi/2 + atan(|x|/S)
    return mayor ? asin_lento(x, true, Base::kPi, true) : asin_lento(x, false, Base::kPiMedios, false);
}

// Fast path of asin and acos: asin(q) from its table as atan_q from atan's,
// for q = |x| <= 3/4; for |x| > 3/4, asin(|x|) = pi/2 - 2 asin(s) and
// acos(|x|) = 2 asin(s), q = s = sqrt((1 - |x|)/2) < 0.3536 as r + rl to
// within 2^-104.9 s: r = sqrt(z) rounded, z - r^2 exact (a double, and
// z - rr.hi by Sterbenz), its product by 1/(2r) two roundings off,
// |rl| <= 2^-53 r.  The table's bounds (2^-17.33 on the terms from t^2 on,
// 2^-69.51 after t^8, 2^-16.43 on what the low part leaves out) make the
// error of asin(q) <= 2^-67.41 asin(q) for rl = 0, <= 2^-67.09 asin(q)
// with it (as for atan above).  Relative to the result R: asin(|x|) as it
// is; pi/2 -+ asin(|x|) >= acos(3/4) >= asin(|x|) / 1.17; pi/2 - 2 asin(s)
// >= 0.848 >= 2 asin(s); 2 asin(s) and pi - 2 asin(s) as 2 asin(s) or
// better.  With the roundings of the low part (|l| <= 2^-17.1 R) and of
// the test's sums, 2^-70.1 and 2^-69.9: below 2^-66.7 R, within
// kErrorRapido.
template <bool kConBajo, bool kFila0 = false>
inline Taylor asin_q(double qh, double ql) {
    return taylor<kConBajo, kFila0>(kAsinTaylor, qh, ql);
}

// Forma by 2 (|x| > 3/4) + (x < 0), A = asin(|x|) or asin(s): of asin,
// +-A or +-(pi/2 - 2A); of acos, pi/2 -+ A, 2A or pi - 2A.
constexpr Forma kFormasAsin[4] = {{0.0, 0.0, 1.0},
                                  {0.0, 0.0, -1.0},
                                  {kPiMediosHi, kPiMediosLo, -2.0},
                                  {-kPiMediosHi, -kPiMediosLo, 2.0}};
constexpr Forma kFormasAcos[4] = {{kPiMediosHi, kPiMediosLo, -1.0},
                                  {kPiMediosHi, kPiMediosLo, 1.0},
                                  {0.0, 0.0, 2.0},
                                  {kPiHi, kPiLo, -2.0}};

// asin(s) for s = sqrt((1 - ax)/2), ax in (3/4, 1 - 2^-17], or with kFila0
// in (1 - 2^-17, 1).
template <bool kFila0 = false>
inline Taylor asin_mitad(double ax) {
    const double z = (1.0 - ax) * 0.5;  // exact, >= 2^-54
    const double r = std::sqrt(z);
    const double inv = 0.5 / r;  // alongside the square
    const dd rr = cuadrado_exacto(r);
    const double rl = ((z - rr.hi) - rr.lo) * inv;
    return asin_q<true, kFila0>(r, rl);
}

// v in [2^-900, 2^900), for v >= 0 or a NaN.
inline bool en_rango(double v) { return bits(v) - bits(0x1p-900) < bits(0x1p900) - bits(0x1p-900); }

// atan2 outside the fast path's range: NaNs, zeros, infinities, a quotient
// below 2^-55, one below 2^-9 (row 0), and the rest scaled.
template <bool kSoloLento>
[[gnu::noinline]] double atan2_especial(double y, double x) {
    const double ay = std::fabs(y);
    const double ax = std::fabs(x);
    // A NaN y quieted, else x: the same on every target, whichever order the
    // compiler gives the operands of a sum.
    if (ay != ay) return y + y;
    if (ax != ax) return x + x;
    const bool x_neg = (bits(x) >> 63) != 0;
    if (ay == 0.0) return std::copysign(x_neg ? kPiHi : 0.0, y);
    if (ax == 0.0) return std::copysign(kPiMediosHi, y);
    constexpr double kInf = __builtin_inf();
    if (ax == kInf) {
        if (ay == kInf)
            return std::copysign(x_neg ? inversas::kTresPiCuartosHi : inversas::kPiCuartosHi, y);
        return std::copysign(x_neg ? kPiHi : 0.0, y);
    }
    if (ay == kInf) return std::copysign(kPiMediosHi, y);

    // a/b with a <= b; A = atan(a/b) goes into base +- A.
    const bool cambia = ay > ax;
    const double a = cambia ? ax : ay;
    const double b = cambia ? ay : ax;
    Base base;
    bool resta;
    if (cambia) {
        base = Base::kPiMedios;
        resta = !x_neg;
    } else {
        base = x_neg ? Base::kPi : Base::kCero;
        resta = x_neg;
    }

    if (a * 0x1p55 < b) {
        // a/b < 2^-55: atan(a/b) = a/b (1 - d), 0 < d < 2^-111.
        if (base == Base::kPi) return std::copysign(kPiHi, y);
        if (base == Base::kPiMedios) return std::copysign(kPiMediosHi, y);
        // A quotient of doubles lies 2^-108 of itself or more from every
        // midpoint between normal doubles, so a/b rounds as atan(a/b) does,
        // but for a subnormal result: there a/b may be a midpoint, and
        // atan(a/b), just below it, rounds toward zero.
        double q = a / b;
        if (q <= 0x1p-1022 && q != 0.0) {
            // a == (q - 2^-1075) b?  a 2^(1075-j) == m (b 2^-j), m = 2K - 1,
            // K = q / 2^-1074, b 2^-j in [1, 2).
            const std::uint64_t K = bits(q);
            const int j = static_cast<int>((bits(b) >> 52) & 0x7ff) - 1023;  // b normal here
            const double bj = b * dos_a(-j / 2) * dos_a(-j - (-j / 2));
            const double aj = (a * 0x1p600) * dos_a(475 - j);
            const dd m = producto_exacto(static_cast<double>(static_cast<std::int64_t>(2 * K - 1)), bj);
            if (m.hi == aj && m.lo == 0.0) q = de_bits(K - 1);
        }
        return std::copysign(q, y);
    }

    // Scale for the exact product of the quotient (a stays >= 2^-55 b).
    double as = a, bs = b;
    if (!en_rango(b)) {
        int e = static_cast<int>((bits(b) >> 52) & 0x7ff);
        if (e == 0) {
            as *= 0x1p200;
            bs *= 0x1p200;
            e = static_cast<int>((bits(bs) >> 52) & 0x7ff);
        }
        const int e2 = e - 1023;
        const double k1 = dos_a(-e2 / 2);
        const double k2 = dos_a(-e2 - (-e2 / 2));
        as = (as * k1) * k2;
        bs = (bs * k1) * k2;
    }
    double qh, ql;
    cociente(as, bs, &qh, &ql);
    const Forma &f = kFormasAtan2[2 * static_cast<int>(cambia) + static_cast<int>(x_neg)];
    double r;
    if (kSoloLento || !(qh < 0x1p-9 ? redondea(f, atan_q<true, true>(qh, ql), &r)
                                    : redondea(f, atan_q<true>(qh, ql), &r)))
        r = atan2_lento(as, bs, base, resta);
    return std::copysign(r, y);
}

template <bool kSoloLento>
double atan2_t(double y, double x) {
    const double ay = std::fabs(y);
    const double ax = std::fabs(x);
    const bool cambia = ay > ax;
    const double a = cambia ? ax : ay;
    const double b = cambia ? ay : ax;
    // The usual case in one test: b in range, a/b >= 2^-9 (neither a NaN),
    // so that qh >= 2^-9 in every rounding mode.
    if (!en_rango(b) || !(a * 0x1p9 >= b)) return atan2_especial<kSoloLento>(y, x);
    const bool x_neg = (bits(x) >> 63) != 0;
    double qh, ql;
    cociente(a, b, &qh, &ql);
    double r;
    if (kSoloLento ||
        !redondea(kFormasAtan2[2 * static_cast<int>(cambia) + static_cast<int>(x_neg)],
                  atan_q<true>(qh, ql), &r)) {
        r = cambia ? atan2_lento(a, b, Base::kPiMedios, !x_neg)
                   : atan2_lento(a, b, x_neg ? Base::kPi : Base::kCero, x_neg);
    }
    return std::copysign(r, y);
}

// atan(|x|), or pi/2 - atan(1/|x|) for |x| > 1, |x| in [2^-27, 2^53);
// kFila0 where the quotient is below 2^-9.
template <bool kSoloLento, bool kFila0>
double atan_cuerpo(double x, double ax) {
    double r;
    if (ax <= 1.0) {
        if (kSoloLento || !redondea<false>(kFormasAtan2[0], atan_q<false, kFila0>(ax, 0.0), &r))
            r = atan2_lento(ax, 1.0, Base::kCero, false);
    } else {
        double qh, ql;
        cociente(1.0, ax, &qh, &ql);
        if (kSoloLento || !redondea(kFormasAtan2[2], atan_q<true, kFila0>(qh, ql), &r))
            r = atan2_lento(1.0, ax, Base::kPiMedios, true);
    }
    return std::copysign(r, x);
}

template <bool kSoloLento>
[[gnu::noinline]] double atan_especial(double x) {
    const double ax = std::fabs(x);
    if (ax != ax) return x + x;
    if (ax < 0x1p-27) return x;  // atan(x) = x (1 - d), 0 <= d < 2^-55.5
    // For |x| >= 2^53, pi/2 - atan(x) < 2^-53 rounds with pi/2 to kPiMediosHi.
    if (ax >= 0x1p53) return std::copysign(kPiMediosHi, x);
    return atan_cuerpo<kSoloLento, true>(x, ax);  // |x| < 2^-9 or > 2^9
}

template <bool kSoloLento>
double atan_t(double x) {
    const double ax = std::fabs(x);
    if (bits(ax) - bits(0x1p-9) > bits(0x1p9) - bits(0x1p-9)) return atan_especial<kSoloLento>(x);
    return atan_cuerpo<kSoloLento, false>(x, ax);
}

// asin (kAcos false) or acos for |x| in [2^-55, 1): q = |x| or s; kFila0
// where q < 2^-9.
template <bool kAcos, bool kSoloLento, bool kFila0>
double asin_cuerpo(double x, double ax) {
    if constexpr (!kSoloLento) {
        const auto negativo = static_cast<int>(bits(x) >> 63);
        double r;
        bool hecho;
        if constexpr (kAcos) {
            hecho = ax <= 0.75 ? redondea(kFormasAcos[negativo], asin_q<false, kFila0>(ax, 0.0), &r)
                               : redondea(kFormasAcos[2 + negativo], asin_mitad<kFila0>(ax), &r);
        } else {
            hecho = ax <= 0.75
                        ? redondea<false>(kFormasAsin[negativo], asin_q<false, kFila0>(ax, 0.0), &r)
                        : redondea(kFormasAsin[2 + negativo], asin_mitad<kFila0>(ax), &r);
        }
        if (hecho) return r;
    }
    return kAcos ? asin_acos_lento(x, true) : std::copysign(asin_acos_lento(x, false), x);
}

// Outside [2^-9, 1 - 2^-17], where q >= 2^-9 in every rounding mode.
inline bool fuera(double ax) { return bits(ax) - bits(0x1p-9) > bits(0x1.fffcp-1) - bits(0x1p-9); }

template <bool kSoloLento>
[[gnu::noinline]] double asin_especial(double x) {
    const double ax = std::fabs(x);
    if (ax != ax) return x + x;
    if (ax < 0x1p-26) return x;  // asin(x) = x (1 + d), 0 <= d < 2^-54.5
    if (ax == 1.0) return std::copysign(kPiMediosHi, x);
    if (ax > 1.0) return (x - x) / (x - x);  // NaN, invalid
    return asin_cuerpo<false, kSoloLento, true>(x, ax);
}

template <bool kSoloLento>
double asin_t(double x) {
    const double ax = std::fabs(x);
    if (fuera(ax)) return asin_especial<kSoloLento>(x);
    return asin_cuerpo<false, kSoloLento, false>(x, ax);
}

template <bool kSoloLento>
[[gnu::noinline]] double acos_especial(double x) {
    const double ax = std::fabs(x);
    if (ax != ax) return x + x;
    // pi/2 - x for |x| < 2^-55 rounds with pi/2 to kPiMediosHi.
    if (ax < 0x1p-55) return kPiMediosHi;
    if (x == 1.0) return 0.0;
    if (x == -1.0) return kPiHi;
    if (ax > 1.0) return (x - x) / (x - x);
    return asin_cuerpo<true, kSoloLento, true>(x, ax);
}

template <bool kSoloLento>
double acos_t(double x) {
    const double ax = std::fabs(x);
    if (fuera(ax)) return acos_especial<kSoloLento>(x);
    return asin_cuerpo<true, kSoloLento, false>(x, ax);
}

}  // namespace

double atan2(double y, double x) { return atan2_t<false>(y, x); }
double atan(double x) { return atan_t<false>(x); }
double asin(double x) { return asin_t<false>(x); }
double acos(double x) { return acos_t<false>(x); }

namespace inversas {
double atan2_preciso(double y, double x) { return atan2_t<true>(y, x); }
double atan_preciso(double x) { return atan_t<true>(x); }
double asin_preciso(double x) { return asin_t<true>(x); }
double acos_preciso(double x) { return acos_t<true>(x); }
}  // namespace inversas

}  // namespace vv::mates
