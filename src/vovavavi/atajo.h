// Fast paths of the segment engine (its quick exit for pairs that lie apart,
// the lengths and directions of two segments), of the distance to a segment
// and of the position relative to a segment.  Where one applies it gives the
// checked steps' outputs bit for bit; elsewhere it returns false and writes
// nothing.  Each tests the switch kConAtajo (vovavavi/comun.h) first, and
// vovavavi.atajo_sin_cambios compares the library with a copy built without
// them.  Shared with the benchmark's check-free forms.
#pragma once

#include <cmath>
#include <cstdint>

#include "vovavavi/comun.h"
#include "vovavavi/empaquetado.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The ends of a segment.
struct i_extremos {
    double x1, y1, x2, y2;
};

// The lengths and unit directions of two segments, as f_mt_parametros_segmento
// gives them in its general case (no difference 0 or NaN, no length 0, so no
// report, no square that overflows): both roots in one instruction, each
// direction in one division.  False, and nothing written, for the other cases.
inline bool i_parametros_de_dos(const i_extremos &a, const i_extremos &b, double &l1, double &c1,
                                double &s1, double &l2, double &c2, double &s2) {
    // Fast path, guarded by vovavavi.atajo_sin_cambios: the library built
    // with kConAtajo false takes the checked steps and must agree with it.
    if (!kConAtajo) return false;
    const double dx1 = a.x2 - a.x1, dy1 = a.y2 - a.y1, dx2 = b.x2 - b.x1, dy2 = b.y2 - b.y1;
    const double q1 = dx1 * dx1 + dy1 * dy1, q2 = dx2 * dx2 + dy2 * dy2;
    if (!(std::islessgreater(dx1, 0.) && std::islessgreater(dy1, 0.) &&
          std::islessgreater(dx2, 0.) && std::islessgreater(dy2, 0.) && (q1 > 0.) && (q2 > 0.) &&
          (q1 <= 1.7976931348623157e308) && (q2 <= 1.7976931348623157e308)))
        return false;
    i_raiz2(q1, q2, l1, l2);
    i_divide2(dx1, dy1, l1, l1, c1, s1);
    i_divide2(dx2, dy2, l2, l2, c2, s2);
    return true;
}

// Quick exit of the engine.  When one segment lies wholly on one side of the
// other's line, clear of it by more than the snaps (2 EPS) and the rounding
// of the engine can move a position (1e-5, for coordinates below 1e7 in
// magnitude and less than 5e5 apart), the engine can only end without a cut
// and without a report: such a pair is left before the lengths and directions
// are taken.  A NaN or infinite coordinate, an EPS that is not positive and a
// segment too short for its length to be taken without a report all fail it.
#if defined(__SSE2__)
// A pair of constants in one load, as stored (the compiler would build each
// pair of equal lanes from one lane, in two instructions).
inline __m128d i_carga_par(const void *p) {
    __m128d v;
    __asm__("movapd %1, %0" : "=x"(v) : "m"(*static_cast<const __m128d *>(p)));
    return v;
}

inline bool i_sin_corte_posible(const i_extremos &a, const i_extremos &b, double EPS) {
    // Fast path, guarded by vovavavi.atajo_sin_cambios: the library built
    // with kConAtajo false takes the checked steps and must agree with it.
    if (!kConAtajo) return false;
    const __m128d a1 = _mm_loadu_pd(&a.x1), a2 = _mm_loadu_pd(&a.x2);
    const __m128d b1 = _mm_loadu_pd(&b.x1), b2 = _mm_loadu_pd(&b.x2);
    const __m128d da = _mm_sub_pd(a2, a1), db = _mm_sub_pd(b2, b1);
    const __m128d d1 = _mm_sub_pd(b1, a1), d2 = _mm_sub_pd(b2, a1), e2 = _mm_sub_pd(a2, b1);
    // Twice the signed areas: lane 0 of b's ends against a's line, lane 1 of
    // a's ends against b's line.
    const __m128d lado1 = _mm_sub_pd(_mm_mul_pd(_mm_shuffle_pd(da, db, 2), _mm_shuffle_pd(d1, d1, 1)),
                                     _mm_mul_pd(_mm_shuffle_pd(da, db, 1), d1));
    const __m128d dx = _mm_unpacklo_pd(da, db), dy = _mm_unpackhi_pd(da, db);
    const __m128d lado2 = _mm_sub_pd(_mm_mul_pd(dx, _mm_unpackhi_pd(d2, e2)),
                                     _mm_mul_pd(dy, _mm_unpacklo_pd(d2, e2)));
    const __m128d mismo_lado = _mm_cmpgt_pd(_mm_mul_pd(lado1, lado2), _mm_setzero_pd());
    if (_mm_movemask_pd(mismo_lado) == 0) return false;  // the pairs that may cut

    // Both ends clear of the line by the margin times the segment's length
    // (which is at least its Euclidean length) ...
    alignas(16) static const uint64_t kSinSigno[2] = {0x7fffffffffffffffULL, 0x7fffffffffffffffULL};
    alignas(16) static const double kLejos[2] = {2.5e5, 2.5e5}, kOrigen[2] = {5e6, 5e6},
                                    kCorto[2] = {1e-150, 1e-150};
    const __m128d sin_signo = i_carga_par(kSinSigno);
    const __m128d l = _mm_add_pd(_mm_and_pd(dx, sin_signo), _mm_and_pd(dy, sin_signo));
    const __m128d t = _mm_mul_pd(l, _mm_set1_pd(2. * EPS + 1e-5));
    const __m128d cerca = _mm_min_pd(_mm_and_pd(lado1, sin_signo), _mm_and_pd(lado2, sin_signo));
    const int aparte = _mm_movemask_pd(_mm_and_pd(mismo_lado, _mm_cmpgt_pd(cerca, t)));
    // ... every coordinate within 2.5e5 of the first end, itself within 5e6
    // of the origin, and both segments longer than 1e-150.
    const __m128d lejos = _mm_max_pd(_mm_max_pd(_mm_and_pd(d1, sin_signo), _mm_and_pd(d2, sin_signo)),
                                     _mm_and_pd(da, sin_signo));
    const __m128d dentro = _mm_and_pd(
        _mm_and_pd(_mm_cmplt_pd(lejos, i_carga_par(kLejos)),
                   _mm_cmplt_pd(_mm_and_pd(a1, sin_signo), i_carga_par(kOrigen))),
        _mm_cmpgt_pd(l, i_carga_par(kCorto)));
    return (aparte != 0) & (_mm_movemask_pd(dentro) == 3) & (EPS > 0.);
}
#else
// Without SSE2 the engine takes its ordinary steps for every pair.
inline bool i_sin_corte_posible(const i_extremos &, const i_extremos &, double) { return false; }
#endif

// The distance from (x, y) to a segment and its nearest point (x3, y3), as
// the checked steps give them, for the segments on which none of their
// checks can fail; false, and nothing written, for the others.  Most points
// are told to lie before the start or beyond the end by the signs of two
// products, before the length and the direction are taken: the
// along-distance t comes out below 0 when ax*dx + ay*dy < 0, and above the
// length l when ax*dx + ay*dy > dx*dx + dy*dy, each by more than the rounding
// of both sides can move them (under 8 units in the last place of
// |ax*dx| + |ay*dy| + l*l; the margin is 32).  Then t < 0.001 holds, or
// t >= 0.001 and t > l - 0.001 do.  Only for a segment longer than 0.00105
// (so l > 0.001 and underflow lies far below the margin) and products below
// 1e140 (so no term of t overflows, and none of the differences is NaN or
// infinite), and for an end's distance whose sum of squares is finite.  The
// others, and the points near an end, take t.
inline bool i_distancia_a_segmento_corriente(double x, double y, double x1, double y1, double x2,
                                             double y2, double &d, double &x3, double &y3) {
    // Fast path, guarded by vovavavi.atajo_sin_cambios: the library built
    // with kConAtajo false takes the checked steps and must agree with it.
    if (!kConAtajo) return false;
    const double ax = x - x1, ay = y - y1, dx = x2 - x1, dy = y2 - y1;
    const double l2 = dx * dx + dy * dy;
    const double pax = ax * dx, pay = ay * dy;
    const double p = pax + pay;
    const double margen = ((fabs(pax) + fabs(pay)) + l2) * 0x1p-48;
    if (!((l2 > 1.1e-6) & (margen < 1e140))) return false;
    int extremo;
    double t, ux, uy;
    if (p < -margen) {
        extremo = -1;
    } else if (p - l2 > margen) {
        extremo = 1;
    } else {
        // The length and direction as f_mt_parametros_segmento takes them
        // when neither difference is 0 (a product that underflows to 0 is
        // left to the checked steps as well).
        if (dx * dy == 0.) return false;
        const double l = i_raiz(l2);
        i_divide2(dx, dy, l, l, ux, uy);
        t = ax * ux + ay * uy;
        extremo = t < 0.001 ? -1 : (t > l - 0.001 ? 1 : 0);
    }
    // A point far enough across that its squares overflow: the checked steps
    // scale them (a product with the direction can still be small).
    if (extremo < 0) {
        const double q = ax * ax + ay * ay;
        if (!(q < HUGE_VAL)) return false;
        x3 = x1;
        y3 = y1;
        d = i_raiz(q);
    } else if (extremo > 0) {
        const double bx = x - x2, by = y - y2;
        const double q = bx * bx + by * by;
        if (!(q < HUGE_VAL)) return false;
        x3 = x2;
        y3 = y2;
        d = i_raiz(q);
    } else {
        x3 = x1 + t * ux;
        y3 = y1 + t * uy;
        d = fabs(ay * ux - ax * uy);
    }
    return true;
}

// mt_posicion_relativa_a_segmento with both point outputs given (then no
// check on the outputs can fail), for a segment whose length and direction
// take the general steps of f_mt_parametros_segmento (no difference 0 or NaN,
// a length above 0 and finite, so no report): the same steps, without the checks.
// Only without a NaN among the arguments: then every NaN of these steps is
// the one an invalid operation gives, and the results' bits do not depend on
// which operand of an operation the compiler puts first.  False, and
// nothing written, otherwise.
[[gnu::always_inline]] inline bool i_posicion_relativa_corriente(double x, double y, double x1,
                                                                 double y1, double x2, double y2,
                                                                 double *t, double *n, double *x3,
                                                                 double *y3) {
    // Fast path, guarded by vovavavi.atajo_sin_cambios: the library built
    // with kConAtajo false takes the checked steps and must agree with it.
    if (!kConAtajo) return false;
    const double dx = x2 - x1, dy = y2 - y1, q = dx * dx + dy * dy;
    // Tested all at once, without a branch for each.
    const bool numeros = !std::isunordered(x, y);
    const bool dx_no_cero = std::islessgreater(dx, 0.), dy_no_cero = std::islessgreater(dy, 0.);
    const bool oblicuo = dx_no_cero & dy_no_cero;
    if (!((x3 != nullptr) & (y3 != nullptr) & numeros & oblicuo & (q > 0.) &
          (q <= 1.7976931348623157e308)))
        return false;
    double l = i_raiz(q), ux, uy;
    i_divide2(dx, dy, l, l, ux, uy);
    double tt = (x - x1) * ux + (y - y1) * uy;
    const double nn = (y - y1) * ux - (x - x1) * uy;
    *x3 = tt * ux + x1;
    *y3 = tt * uy + y1;
    if (t != nullptr) {
        const double a = fabs(tt), b = fabs(l - tt);
        if (a < b) {
            if (a < 1e-15) tt = 0.;
        } else if (b < 1e-15) {
            tt = l;
        }
        *t = tt / l;
    }
    if (n != nullptr) *n = nn;
    return true;
}

}  // namespace
