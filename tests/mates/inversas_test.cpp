// asin, acos, atan and atan2: Annex F's values, subnormal and vanishing
// results, the thresholds where the result is the argument, pi/2 or pi, hard
// cases (expected values from MPFR), and the accurate path against the fast
// one on arguments that reach every row of both tables.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "mates/inversas_internas.h"
#include "mates/mates.h"

namespace {

namespace m = vv::mates;
namespace in = vv::mates::inversas;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMin = 0x0.0000000000001p-1022;  // least subnormal
constexpr double kMax = 0x1.fffffffffffffp+1023;
constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kPi2 = 0x1.921fb54442d18p+0;
constexpr double kPi4 = 0x1.921fb54442d18p-1;
constexpr double k3Pi4 = 0x1.2d97c7f3321d2p+1;

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Same bits, or both NaN.
::testing::AssertionResult Igual(double got, double want) {
    if (std::isnan(want) ? std::isnan(got) : bits(got) == bits(want))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << got << " instead of " << want;
}

struct Caso2 {
    double y, x, want;
};

struct Caso1 {
    double (*f)(double);
    double x, want;
};

double atan(double x) { return m::atan(x); }
double asin(double x) { return m::asin(x); }
double acos(double x) { return m::acos(x); }

TEST(Inversas, Atan2AnexoF) {
    const Caso2 casos[] = {
        {0.0, 0.0, 0.0},       {-0.0, 0.0, -0.0},    {0.0, -0.0, kPi},       {-0.0, -0.0, -kPi},
        {0.0, 1.0, 0.0},       {-0.0, kMin, -0.0},   {0.0, -kMin, kPi},      {-0.0, -1.0, -kPi},
        {0.0, kInf, 0.0},      {-0.0, -kInf, -kPi},  {1.0, 0.0, kPi2},       {-kMin, -0.0, -kPi2},
        {kMax, -0.0, kPi2},    {1.0, kInf, 0.0},     {-kMax, kInf, -0.0},    {kMin, -kInf, kPi},
        {-1.0, -kInf, -kPi},   {kInf, 1.0, kPi2},    {-kInf, -kMax, -kPi2},  {kInf, 0.0, kPi2},
        {-kInf, -0.0, -kPi2},  {kInf, kInf, kPi4},   {-kInf, kInf, -kPi4},   {kInf, -kInf, k3Pi4},
        {-kInf, -kInf, -k3Pi4}, {kNaN, 1.0, kNaN},   {1.0, kNaN, kNaN},      {kNaN, kInf, kNaN},
        {kInf, kNaN, kNaN},    {0.0, kNaN, kNaN},
    };
    for (const Caso2 &c : casos) EXPECT_TRUE(Igual(m::atan2(c.y, c.x), c.want)) << std::hexfloat << c.y << ' ' << c.x;
}

TEST(Inversas, UnaVariableAnexoF) {
    const Caso1 casos[] = {
        {atan, 0.0, 0.0},   {atan, -0.0, -0.0}, {atan, kInf, kPi2},  {atan, -kInf, -kPi2}, {atan, kNaN, kNaN},
        {asin, 0.0, 0.0},   {asin, -0.0, -0.0}, {asin, 1.0, kPi2},   {asin, -1.0, -kPi2},  {asin, kNaN, kNaN},
        {asin, 0x1.0000000000001p+0, kNaN},     {asin, -2.0, kNaN},  {asin, kInf, kNaN},   {asin, -kInf, kNaN},
        {acos, 1.0, 0.0},   {acos, -1.0, kPi},  {acos, 0.0, kPi2},   {acos, -0.0, kPi2},   {acos, kNaN, kNaN},
        {acos, -0x1.0000000000001p+0, kNaN},    {acos, 2.0, kNaN},   {acos, kInf, kNaN},   {acos, -kInf, kNaN},
    };
    for (const Caso1 &c : casos) EXPECT_TRUE(Igual(c.f(c.x), c.want)) << std::hexfloat << c.x;
}

// Two NaNs: y's, quieted, whatever order the compiler gives a sum, so that
// every target returns the same bits.
TEST(Inversas, Atan2NaNDeY) {
    const std::uint64_t casos[][3] = {
        {0x7ff8000000000123ull, 0x7ff8000000000456ull, 0x7ff8000000000123ull},
        {0xfff4000000000123ull, 0x7ff8000000000456ull, 0xfffc000000000123ull},
        {0x3ff0000000000000ull, 0xfff4000000000456ull, 0xfffc000000000456ull},
    };
    for (const auto &c : casos)
        EXPECT_EQ(bits(m::atan2(std::bit_cast<double>(c[0]), std::bit_cast<double>(c[1]))), c[2])
            << std::hex << c[0];
}

// y/x at a midpoint between subnormals: atan2, just below y/x, rounds toward
// zero where the quotient rounds to even.
TEST(Inversas, Atan2ResultadoSubnormal) {
    const Caso2 casos[] = {
        {3 * kMin, 2.0, kMin},
        {-3 * kMin, 2.0, -kMin},
        {5 * kMin, 2.0, 2 * kMin},
        {7 * kMin, 2.0, 3 * kMin},
        {kMin, 2.0, 0.0},
        {-kMin, 4.0, -0.0},
        {0x1.fffffffffffffp-1022, 2.0, 0x0.fffffffffffffp-1022},
        {0x1.8p-1000, 0x1p+75, kMin},
        {1.0, 0x1p+1023, 0x0.8p-1022},
        {1.0, kMax, 0x0.4p-1022},
        {-0x1p-1022, 0x1p+30, -0x0.00000004p-1022},
        {0x1.0000000000001p+0, 0x1p+55, 0x1.0000000000001p-55},
    };
    for (const Caso2 &c : casos) EXPECT_TRUE(Igual(m::atan2(c.y, c.x), c.want)) << std::hexfloat << c.y << ' ' << c.x;
}

TEST(Inversas, Atan2ExtremosYDuros) {
    const Caso2 casos[] = {
        // pi and pi/2 for a quotient below 2^-55, on both sides of it.
        {1.0, -0x1p+55, kPi},
        {-1.0, -0x1.fffffffffffffp+54, -kPi},
        {-0x1p+55, 1.0, -kPi2},
        {0x1p+55, -1.0, kPi2},
        // Largest and smallest magnitudes, scaled before the quotient.
        {kMax, kMax, kPi4},
        {-kMax, -0x1.ffffffffffffep+1023, -k3Pi4},
        {3 * kMin, 5 * kMin, 0x1.14b1dd5f90ce1p-1},
        {0x1p+900, 0x1p+901, 0x1.dac670561bb4fp-2},
        {0x1p-900, 0x1.8p-900, 0x1.2d0ead6066395p-1},
        // Close to a midpoint.
        {-0x1.9743d96c91279p+1, 0x1.c79a33aa64decp-1, -0x1.4c4fc017b8eebp+0},
        {-0x1.ad638b2b069b2p-3, -0x1.ad615d3175239p-3, -0x1.2d9774c895956p+1},
        {1537.0, 218.0, 0x1.6e0e041865394p+0},
        {-0x1.365127327339ep+371, -0x1.4b1032c9639b3p+384, -0x1.921bf56faaaa3p+1},
        // y/x about 2^-106 of itself off a midpoint near 2^-55: too close for
        // 6 words of the accurate path, which would misround these.
        {0x1.45a43aa74ca67p-3, 0x1.1871c25f1f8ebp+52, 0x1.2941f3f8d881fp-55},
        {-0x1.d2578f2c56395p-3, 0x1.40d868451f9abp+52, -0x1.7417366d3637fp-55},
        {0x1.e5d6740d10a85p-1003, 0x1.4fa81f02c08c3p-948, 0x1.728a66a8d8c0bp-55},
    };
    for (const Caso2 &c : casos) EXPECT_TRUE(Igual(m::atan2(c.y, c.x), c.want)) << std::hexfloat << c.y << ' ' << c.x;
}

TEST(Inversas, UnaVariableExtremosYDuros) {
    const Caso1 casos[] = {
        // Where the result is the argument or pi/2, and the next argument.
        {atan, 0x1.fffffffffffffp-28, 0x1.fffffffffffffp-28},
        {atan, 0x1p-27, 0x1p-27},
        {atan, -kMin, -kMin},
        {atan, 0x1.fffffffffffffp+52, kPi2},
        {atan, -0x1p+53, -kPi2},
        {asin, 0x1.fffffffffffffp-27, 0x1.fffffffffffffp-27},
        {asin, 0x1p-26, 0x1p-26},
        {asin, kMin, kMin},
        {acos, 0x1.fffffffffffffp-56, kPi2},
        {acos, 0x1p-55, kPi2},
        {acos, -0x1p-55, kPi2},
        // Next to 1 and to 1/sqrt(2), where asin and acos change formula.
        {acos, 0x1.fffffffffffffp-1, 0x1p-26},
        {acos, -0x1.fffffffffffffp-1, 0x1.921fb52442d18p+1},
        {asin, 0x1.fffffffffffffp-1, 0x1.921fb50442d18p+0},
        {asin, 0x1.6a09e667f3bccp-1, 0x1.921fb54442d17p-1},
        {acos, 0x1.6a09e667f3bcdp-1, 0x1.921fb54442d18p-1},
        {acos, -0x1.6a09e667f3bccp-1, 0x1.2d97c7f3321d2p+1},
        // Close to a midpoint.
        {atan, -0x1.83ad744ed7ee1p+31, -0x1.921fb542f0b91p+0},
        {atan, 0x1.4402867695462p-14, 0x1.4402866bc5196p-14},
        {atan, 0x1.505a9f71809d4p+0, 0x1.d728035ff12a4p-1},
        {asin, 0x1.00000009033adp-1, 0x1.0c15238d3f5f3p-1},
        {asin, -0x1.ffffffff5ee65p-1, -0x1.921eea2fa77d6p+0},
        {asin, -0x1.4c69c9e32a576p-16, -0x1.4c69c9e387c0fp-16},
        {acos, 0x1.fffffffff91cp-1, 0x1.5000000000608p-19},
        {acos, -0x1.c49935f0270fep-1, 0x1.53da8cd3077bcp+1},
        {acos, 0x1.0002aea3fcf1ep-1, 0x1.0c13971386647p+0},
    };
    for (const Caso1 &c : casos) EXPECT_TRUE(Igual(c.f(c.x), c.want)) << std::hexfloat << c.x;
}

// The accurate path alone gives the same bits as the functions: on both
// sides of each boundary between rows of the fast path's tables,
// (i +- 1/2)/256 (a tie goes to the even row), near the old (i +- 0.49)/256,
// and through every row of the accurate path's, for every quadrant and
// formula.
TEST(Inversas, CaminoPrecisoComoElRapido) {
    for (int i = 0; i <= 256; ++i) {
        for (const double d : {-0.5, -0.49, -0.48, -0.2, 0.0, 0.3, 0.48, 0.49, 0.5}) {
            const double q = (i + d) / 256.0;
            if (q <= 0 || q > 1) continue;
            for (const double x :
                 {q, std::nextafter(q, 2.0), std::nextafter(q, 0.0), -q, 1.0 / q}) {
                EXPECT_TRUE(Igual(in::atan_preciso(x), m::atan(x))) << std::hexfloat << x;
                EXPECT_TRUE(Igual(in::atan2_preciso(x, -0.75), m::atan2(x, -0.75))) << std::hexfloat << x;
                EXPECT_TRUE(Igual(in::atan2_preciso(-0x1p-600, x * 0x1p-600), m::atan2(-0x1p-600, x * 0x1p-600)))
                    << std::hexfloat << x;
            }
        }
    }
    for (int i = 0; i <= 192; ++i) {
        for (const double d : {-0.5, -0.49, -0.2, 0.0, 0.3, 0.49, 0.5}) {
            const double c = (i + d) / 256.0;
            for (const double x : {c, std::nextafter(c, 0.0), std::nextafter(c, 1.0)}) {
                if (x <= 0 || x > 0.75) continue;
                EXPECT_TRUE(Igual(in::asin_preciso(x), m::asin(x))) << std::hexfloat << x;
                EXPECT_TRUE(Igual(in::acos_preciso(-x), m::acos(-x))) << std::hexfloat << x;
                const double y = 1 - 2 * x * x;  // sqrt((1 - y)/2) = x
                EXPECT_TRUE(Igual(in::asin_preciso(y), m::asin(y))) << std::hexfloat << y;
                EXPECT_TRUE(Igual(in::acos_preciso(-y), m::acos(-y))) << std::hexfloat << y;
                EXPECT_TRUE(Igual(in::acos_preciso(y), m::acos(y))) << std::hexfloat << y;
            }
        }
    }
    for (int k = -1000; k <= 1000; k += 3) {
        const double x = k / 1000.0 + 1e-9;
        EXPECT_TRUE(Igual(in::asin_preciso(x), m::asin(x))) << std::hexfloat << x;
        EXPECT_TRUE(Igual(in::acos_preciso(x), m::acos(x))) << std::hexfloat << x;
    }
    for (int e = 1; e <= 53; ++e) {
        for (const double x : {1.0 - std::ldexp(1.0, -e), std::ldexp(1.0, -e), -std::ldexp(1.3, -e)}) {
            EXPECT_TRUE(Igual(in::asin_preciso(x), m::asin(x))) << std::hexfloat << x;
            EXPECT_TRUE(Igual(in::acos_preciso(x), m::acos(x))) << std::hexfloat << x;
            EXPECT_TRUE(Igual(in::acos_preciso(-x), m::acos(-x))) << std::hexfloat << x;
        }
    }
}

// In another rounding mode the results stay within a few ulps of those to
// nearest: where the quotient or the argument is below 2^-9 (row 0 of the
// tables, where rounding upward would pick row 1), near 1, and past 2^9.
TEST(Inversas, OtrosModosDeRedondeo) {
    const double xs[] = {0x1.23456789abcdep-20,
                         0x1.3456789abcdefp-12,
                         0x1.fffffffffffffp-10,
                         0x1.0000000000001p-9,
                         0x1.5p-3,
                         0x1.ffff123456789p-1,
                         0x1.fffff3456789ap-1,
                         0x1.23456789abcdep+5,
                         0x1.23456789abcdep+12};
    struct Llamada {
        double (*f)(double);
        bool solo_menor_que_1;
    };
    const Llamada llamadas[] = {{asin, true},
                                {acos, true},
                                {atan, false},
                                {[](double x) { return m::atan2(x, 1.75); }, false},
                                {[](double x) { return m::atan2(-1.75, x); }, false}};
    for (const int modo : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        for (const double x0 : xs) {
            for (const Llamada &l : llamadas) {
                if (l.solo_menor_que_1 && x0 >= 1) continue;
                volatile double v = x0;  // not folded at compile time, to nearest
                const double x = v;
                const double cerca = l.f(x);
                std::fesetround(modo);
                const double otro = l.f(x);
                std::fesetround(FE_TONEAREST);
                const auto d = static_cast<std::int64_t>(bits(otro) - bits(cerca));
                EXPECT_LE(d < 0 ? -d : d, 4) << std::hexfloat << x << " mode " << modo;
            }
        }
    }
}

TEST(Inversas, Simetrias) {
    for (int k = 1; k < 400; ++k) {
        const double x = k * 0.0123456789;
        EXPECT_TRUE(Igual(m::atan(-x), -m::atan(x))) << std::hexfloat << x;
        EXPECT_TRUE(Igual(m::atan2(-x, 1.5), -m::atan2(x, 1.5))) << std::hexfloat << x;
        EXPECT_TRUE(Igual(m::atan2(-1.5, -x), -m::atan2(1.5, -x))) << std::hexfloat << x;
        const double s = x / 5;
        if (s < 1) {
            EXPECT_TRUE(Igual(m::asin(-s), -m::asin(s))) << std::hexfloat << s;
        }
    }
}

// ---- Arguments below the threshold where the result is the argument

// In another rounding mode too, atan and asin of an argument below 2^-27
// (normal, subnormal, far below 2^-55) stay within a few ulps of the
// argument: the accurate path is not made for them and gives zero.
TEST(Inversas, DiminutosEnOtrosModos) {
    const double xs[] = {0x1.23456789abcdep-30, 0x1.fffffffffffffp-28, 0x1p-900, 0x1.8p-1022, kMin};
    for (const int modo : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        for (const double x0 : xs) {
            for (const double s : {1.0, -1.0}) {
                volatile double v = s * x0;  // not folded at compile time
                const double x = v;
                std::fesetround(modo);
                const double a = m::atan(x);
                const double b = m::asin(x);
                std::fesetround(FE_TONEAREST);
                for (const double r : {a, b}) {
                    const auto d = static_cast<std::int64_t>(bits(r) - bits(x));
                    EXPECT_LE(d < 0 ? -d : d, 4) << std::hexfloat << x << " mode " << modo << ' ' << r;
                }
            }
        }
    }
}

}  // namespace
