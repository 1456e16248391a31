// Tolerance comparisons, limit tests and the usable-number test.
#define VV_LABEL VV_LABEL_DEFMATH
#include "report/check.h"
#include "vovavavi.h"
#include "vovavavi/comun.h"

#include <cfloat>
#include <cmath>

namespace {
// Limit tests and the argument checks of the comparisons.

// CIERTO when d is the limit itself (a NaN d counts as the limit).  Otherwise
// reports a value at or beyond nine tenths of the limit, on its side.
vantbool i_comprueba_limites_double(double d, double valor, vantbool es_maximo) {
    if (!(d < valor || d > valor)) {
        return CIERTO;
    }
    if (es_maximo == CIERTO) {
        VV_REQUIRE(d < 0.9 * valor);
    } else {
        VV_REQUIRE(d > 0.9 * valor);
    }
    return FALSO;
}

// The chain of the sentinel check, out of line (see comprueba_centinelas).
[[gnu::noinline, gnu::cold]] void i_cadena_centinelas(double a, double b) {
    VV_REQUIRE(i_comprueba_limites_double(a, DBL_MAX, CIERTO) == FALSO &&
               i_comprueba_limites_double(a, -DBL_MAX, FALSO) == FALSO &&
               i_comprueba_limites_double(b, DBL_MAX, CIERTO) == FALSO &&
               i_comprueba_limites_double(b, -DBL_MAX, FALSO) == FALSO);
}

// (Blank lines: the reports below keep their line numbers.)



inline void comprueba_prec(double prec) { VV_REQUIRE(prec >= 0.0); }

// With both operands below nine tenths of DBL_MAX in magnitude every call of
// the chain answers FALSO without a report: the chain is then skipped.  (One
// compare of the magnitudes' sum, which is at least each of them; a NaN, or a
// sum that reaches the bound, takes the chain.)
inline void comprueba_centinelas(double a, double b) {
    if (!(fabs(a) + fabs(b) < 0.9 * DBL_MAX)) {
        i_cadena_centinelas(a, b);
    }
}

}  // namespace

// Each comparison is written so that a NaN operand gives the documented
// outcome: "!(p > q)" is true for NaN, "p <= q" is false.  The forms without
// a prec argument compare with kPrec, the default tolerance of the library
// (vovavavi/comun.h).

// The exports, each defined with C linkage.

extern "C" vantbool ES_CERO(double x) { return i_vantbool(!(fabs(x) > kPrec)); }
extern "C" vantbool ES_CERO_PREC(double x, double prec) { return i_vantbool(!(fabs(x) > prec)); }
extern "C" vantbool ES_MAYOR_CERO(double x) { return i_vantbool(x > kPrec); }
extern "C" vantbool ES_MAYOR_CERO_PREC(double x, double prec) { return i_vantbool(x > prec); }
extern "C" vantbool ES_MAYOR_IGUAL_CERO(double x) { return i_vantbool(x >= -kPrec); }
extern "C" vantbool ES_MAYOR_IGUAL_CERO_PREC(double x, double prec) { return i_vantbool(!(x < -prec)); }
extern "C" vantbool ES_MENOR_CERO(double x) { return i_vantbool(!(x >= -kPrec)); }
extern "C" vantbool ES_MENOR_CERO_PREC(double x, double prec) { return i_vantbool(x < -prec); }
extern "C" vantbool ES_MENOR_IGUAL_CERO(double x) { return i_vantbool(!(x > kPrec)); }
extern "C" vantbool ES_MENOR_IGUAL_CERO_PREC(double x, double prec) { return i_vantbool(!(x > prec)); }

extern "C" vantbool SON_IGUALES(double a, double b) {
    comprueba_centinelas(a, b);
    const double d = a - b;
    return i_vantbool(!(fabs(d) > kPrec));
}

extern "C" vantbool SON_IGUALES_PREC(double a, double b, double prec) {
    comprueba_prec(prec);
    comprueba_centinelas(a, b);
    const double d = a - b;
    return i_vantbool(!(fabs(d) > prec));
}

extern "C" vantbool ES_MAYOR(double a, double b) {
    comprueba_centinelas(a, b);
    const double d = a - b;
    return i_vantbool(d > kPrec);
}

extern "C" vantbool ES_MAYOR_PREC(double a, double b, double prec) {
    comprueba_prec(prec);
    comprueba_centinelas(a, b);
    const double d = a - b;
    return i_vantbool(d > prec);
}

extern "C" vantbool ES_MAYOR_IGUAL(double a, double b) {
    comprueba_centinelas(a, b);
    const double d = a - b;
    return i_vantbool(d >= -kPrec);
}

extern "C" vantbool ES_MAYOR_IGUAL_PREC(double a, double b, double prec) {
    comprueba_prec(prec);
    comprueba_centinelas(a, b);
    const double d = a - b;
    return i_vantbool(!(d < -prec));
}

extern "C" vantbool ES_MENOR(double a, double b) {
    comprueba_centinelas(a, b);
    const double d = a - b;
    return i_vantbool(!(d >= -kPrec));
}

extern "C" vantbool ES_MENOR_PREC(double a, double b, double prec) {
    comprueba_prec(prec);
    comprueba_centinelas(a, b);
    const double d = a - b;
    return i_vantbool(d < -prec);
}

extern "C" vantbool ES_MENOR_IGUAL(double a, double b) {
    comprueba_centinelas(a, b);
    const double d = a - b;
    return i_vantbool(!(d > kPrec));
}

extern "C" vantbool ES_MENOR_IGUAL_PREC(double a, double b, double prec) {
    comprueba_prec(prec);
    comprueba_centinelas(a, b);
    const double d = a - b;
    return i_vantbool(!(d > prec));
}

extern "C" vantbool IGUALES(double a, double b) { return i_vantbool(!(a < b || a > b)); }

extern "C" vantbool ES_DBL_MAX(double d) { return i_comprueba_limites_double(d, DBL_MAX, CIERTO); }
extern "C" vantbool ES_MENOS_DBL_MAX(double d) { return i_comprueba_limites_double(d, -DBL_MAX, FALSO); }
extern "C" vantbool ES_FLT_MAX(double d) {
    return i_comprueba_limites_double(d, static_cast<double>(FLT_MAX), CIERTO);
}
extern "C" vantbool ES_DBL_MIN(double d) { return i_comprueba_limites_double(d, DBL_MIN, FALSO); }

extern "C" vantbool defmath_es_numero_valido(double x) {
    const int c = std::fpclassify(x);
    return i_vantbool(c == FP_NORMAL || c == FP_ZERO);
}
