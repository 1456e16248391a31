// The tolerances at their exact boundary, and the checks of LOG10 for NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ComparisonBoundaries, ZeroVariantsAtExactlyTheTolerance) {
    struct Case {
        const char *name;
        vantbool (*fn)(double);
        double x;
        vantbool expected;
    } const cases[] = {
        {"ES_CERO", ES_CERO, 5e-5, CIERTO},
        {"ES_CERO", ES_CERO, -5e-5, CIERTO},
        {"ES_MAYOR_CERO", ES_MAYOR_CERO, 5e-5, FALSO},
        {"ES_MAYOR_IGUAL_CERO", ES_MAYOR_IGUAL_CERO, -5e-5, CIERTO},
        {"ES_MENOR_CERO", ES_MENOR_CERO, -5e-5, FALSO},
        {"ES_MENOR_IGUAL_CERO", ES_MENOR_IGUAL_CERO, 5e-5, CIERTO},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.fn(c.x), c.expected) << c.name << "(" << c.x << ")";
    }
    struct PrecCase {
        const char *name;
        vantbool (*fn)(double, double);
        double x, prec;
        vantbool expected;
    } const prec_cases[] = {
        {"ES_CERO_PREC", ES_CERO_PREC, 0.25, 0.25, CIERTO},
        {"ES_CERO_PREC", ES_CERO_PREC, -0.25, 0.25, CIERTO},
        {"ES_MAYOR_CERO_PREC", ES_MAYOR_CERO_PREC, 0.25, 0.25, FALSO},
        {"ES_MAYOR_IGUAL_CERO_PREC", ES_MAYOR_IGUAL_CERO_PREC, -0.25, 0.25, CIERTO},
        {"ES_MENOR_CERO_PREC", ES_MENOR_CERO_PREC, -0.25, 0.25, FALSO},
        {"ES_MENOR_IGUAL_CERO_PREC", ES_MENOR_IGUAL_CERO_PREC, 0.25, 0.25, CIERTO},
    };
    for (const auto &c : prec_cases) {
        EXPECT_EQ(c.fn(c.x, c.prec), c.expected) << c.name << "(" << c.x << ", " << c.prec << ")";
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(ComparisonBoundaries, TwoValuesWhoseDifferenceIsExactlyTheTolerance) {
    // d = a - b is exact here: 5e-5 - 0, and 3.75 - 3.5 = 0.25.
    struct Case {
        const char *name;
        vantbool (*fn)(double, double);
        double a, b;
        vantbool expected;
    } const cases[] = {
        {"SON_IGUALES", SON_IGUALES, 5e-5, 0.0, CIERTO},
        {"SON_IGUALES", SON_IGUALES, 0.0, 5e-5, CIERTO},
        {"ES_MAYOR", ES_MAYOR, 5e-5, 0.0, FALSO},
        {"ES_MAYOR_IGUAL", ES_MAYOR_IGUAL, 0.0, 5e-5, CIERTO},
        {"ES_MENOR", ES_MENOR, 0.0, 5e-5, FALSO},
        {"ES_MENOR_IGUAL", ES_MENOR_IGUAL, 5e-5, 0.0, CIERTO},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.fn(c.a, c.b), c.expected) << c.name << "(" << c.a << ", " << c.b << ")";
    }
    struct PrecCase {
        const char *name;
        vantbool (*fn)(double, double, double);
        double a, b;
        vantbool expected;
    } const prec_cases[] = {
        {"SON_IGUALES_PREC", SON_IGUALES_PREC, 3.75, 3.5, CIERTO},
        {"SON_IGUALES_PREC", SON_IGUALES_PREC, 3.5, 3.75, CIERTO},
        {"ES_MAYOR_PREC", ES_MAYOR_PREC, 3.75, 3.5, FALSO},
        {"ES_MAYOR_IGUAL_PREC", ES_MAYOR_IGUAL_PREC, 3.5, 3.75, CIERTO},
        {"ES_MENOR_PREC", ES_MENOR_PREC, 3.5, 3.75, FALSO},
        {"ES_MENOR_IGUAL_PREC", ES_MENOR_IGUAL_PREC, 3.75, 3.5, CIERTO},
    };
    for (const auto &c : prec_cases) {
        EXPECT_EQ(c.fn(c.a, c.b, 0.25), c.expected) << c.name << "(" << c.a << ", " << c.b << ")";
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(ComparisonBoundaries, Log10OfNaNMakesAllThreeReports) {
    EXPECT_TRUE(std::isnan(LOG10(kNaN)));
    EXPECT_EQ(vvtest::take_texts(vvtest::kDefmath),
              (Texts{"x > 0.", "_isnan(x) == 0", "_isnan(logaritmo) == 0"}));
}

// A zero tolerance is a tolerance: no report, and an exact comparison.
TEST(ComparisonBoundaries, ZeroToleranceIsAcceptedByEachPrecVariant) {
    struct Case {
        const char *name;
        vantbool (*fn)(double, double, double);
        vantbool equal, above;  // of (2, 2) and of (2 + 2^-51, 2)
    } const cases[] = {
        {"SON_IGUALES_PREC", SON_IGUALES_PREC, CIERTO, FALSO},
        {"ES_MAYOR_PREC", ES_MAYOR_PREC, FALSO, CIERTO},
        {"ES_MAYOR_IGUAL_PREC", ES_MAYOR_IGUAL_PREC, CIERTO, CIERTO},
        {"ES_MENOR_PREC", ES_MENOR_PREC, FALSO, FALSO},
        {"ES_MENOR_IGUAL_PREC", ES_MENOR_IGUAL_PREC, CIERTO, FALSO},
    };
    const double apenas = std::nextafter(2.0, 3.0);
    for (const auto &c : cases) {
        EXPECT_EQ(c.fn(2.0, 2.0, 0.0), c.equal) << c.name;
        EXPECT_EQ(c.fn(apenas, 2.0, 0.0), c.above) << c.name;
        EXPECT_EQ(vvtest::take_texts(), Texts{}) << c.name;
    }
}

}  // namespace
