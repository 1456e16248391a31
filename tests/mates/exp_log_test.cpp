// exp, log, log10 and pow(x, 1/3): Annex F's special values, the exact cases,
// hard cases with their correctly rounded bits (from MPFR), the fast paths
// against the fixed-point fallbacks on every table row, and other rounding
// modes.
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "mates/exp_log_fijo.h"
#include "mates/mates.h"

namespace {

namespace m = vv::mates;

using Fn = double (*)(double);

std::uint64_t bits(double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

// Same double, NaNs alike; +0 and -0 differ.
::testing::AssertionResult MismosBits(double got, double want) {
    if ((got != got && want != want) || bits(got) == bits(want))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << "got " << got << ", want " << want;
}

struct Caso {
    const char *nombre;
    Fn f;
    double x;
    double y;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double Exp(double x) { return m::exp(x); }
double Log(double x) { return m::log(x); }
double Log10(double x) { return m::log10(x); }
double Tercio(double x) { return m::pow_tercio(x); }

void Comprueba(const Caso *casos, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const Caso &c = casos[i];
        EXPECT_TRUE(MismosBits(c.f(c.x), c.y)) << c.nombre << std::hexfloat << "(" << c.x << ")";
    }
}

TEST(MatesExpLog, AnnexFSpecialValues) {
    const Caso casos[] = {
        {"exp", Exp, kNaN, kNaN},
        {"exp", Exp, kInf, kInf},
        {"exp", Exp, -kInf, 0.0},
        {"exp", Exp, 0.0, 1.0},
        {"exp", Exp, -0.0, 1.0},
        {"exp", Exp, 710.0, kInf},
        {"exp", Exp, 0x1.62e42fefa39f0p+9, kInf},
        {"exp", Exp, -746.0, 0.0},
        {"exp", Exp, -0x1p+1000, 0.0},
        {"exp", Exp, 0x0.0000000000001p-1022, 1.0},
        {"log", Log, kNaN, kNaN},
        {"log", Log, 0.0, -kInf},
        {"log", Log, -0.0, -kInf},
        {"log", Log, -1.0, kNaN},
        {"log", Log, -0x0.0000000000001p-1022, kNaN},
        {"log", Log, -kInf, kNaN},
        {"log", Log, kInf, kInf},
        {"log", Log, 1.0, 0.0},
        {"log10", Log10, kNaN, kNaN},
        {"log10", Log10, 0.0, -kInf},
        {"log10", Log10, -0.0, -kInf},
        {"log10", Log10, -2.0, kNaN},
        {"log10", Log10, -kInf, kNaN},
        {"log10", Log10, kInf, kInf},
        {"log10", Log10, 1.0, 0.0},
        {"pow_tercio", Tercio, kNaN, kNaN},
        {"pow_tercio", Tercio, 0.0, 0.0},
        {"pow_tercio", Tercio, -0.0, 0.0},
        {"pow_tercio", Tercio, -1.0, kNaN},
        {"pow_tercio", Tercio, -0x0.0000000000001p-1022, kNaN},
        {"pow_tercio", Tercio, kInf, kInf},
        {"pow_tercio", Tercio, -kInf, kInf},
        {"pow_tercio", Tercio, 1.0, 1.0},
    };
    Comprueba(casos, sizeof casos / sizeof casos[0]);
}

// Correctly rounded results from MPFR: the ends of the range, subnormal
// arguments and results, published and found hard cases (see
// tools/mates/duros_exp_log.txt).
TEST(MatesExpLog, HardAndEdgeCases) {
    const Caso casos[] = {
        // largest finite result, and the last inputs above zero
        {"exp", Exp, 0x1.62e42fefa39efp+9, 0x1.fffffffffff2ap+1023},
        {"exp", Exp, -0x1.74910d52d3051p+9, 0x0.0000000000001p-1022},
        {"exp", Exp, -0x1.74910d52d3052p+9, 0.0},
        // either side of the smallest normal result
        {"exp", Exp, -0x1.6232bdd7abcd2p+9, 0x1.000000000007cp-1022},
        {"exp", Exp, -0x1.6232bdd7abcd3p+9, 0x0.ffffffffffe7cp-1022},
        // rounding to 1 or not
        {"exp", Exp, 0x1p-53, 0x1.0000000000001p+0},
        {"exp", Exp, 0x1p-54, 1.0},
        {"exp", Exp, -0x1p-54, 1.0},
        {"exp", Exp, 1.0, 0x1.5bf0a8b145769p+1},
        {"exp", Exp, -1.0, 0x1.78b56362cef38p-2},
        // published worst cases
        {"exp", Exp, -0x1.71e0b869b5e79p+2, 0x1.951c6dc5d24e2p-9},
        {"exp", Exp, -0x1.02393d5976769p+1, 0x1.1064b2c103ddbp-3},
        {"exp", Exp, 0x1.9e9cbbfd6080bp-31, 0x1.000000033d398p+0},
        // subnormal results within 2^-53 of a midpoint of their grid
        {"exp", Exp, -0x1.6f9b9831f3082p+9, 0x0.000000000279ep-1022},
        {"exp", Exp, -0x1.724ce11a748a5p+9, 0x0.000000000002fp-1022},
        {"exp", Exp, -0x1.6f27eb189bc4cp+9, 0x0.00000000061cfp-1022},
        // subnormal results of 51 bits within 2^-17 of a midpoint of their grid,
        // above and below it: the bounds of the fast sum round apart
        {"exp", Exp, -0x1.62bfffffcb7aap+9, 0x0.54e90cbcd2ae8p-1022},
        {"exp", Exp, -0x1.62bfffff81f3bp+9, 0x0.54e90ced991bp-1022},
        {"exp", Exp, -0x1.62bfffffab1a6p+9, 0x0.54e90cd24ccaep-1022},
        {"exp", Exp, -0x1.62bfffff5e9f1p+9, 0x0.54e90d0508f79p-1022},
        // subnormal results just below 2^-1022, whose 53-bit value has an
        // odd last bit: scaling it rounds a second time
        {"exp", Exp, -0x1.6232d789a8ac9p+9, 0x0.ffcca12e67167p-1022},
        {"exp", Exp, -0x1.6232d8c4d43eap+9, 0x0.ffca2b58c7351p-1022},
        // normal results in [2^-1022, 2^-1021) close to a midpoint
        {"exp", Exp, -0x1.620c79f09cd9bp+9, 0x1.59334333995d3p-1022},
        {"exp", Exp, -0x1.61e1784f23a66p+9, 0x1.e30bc81ce5fd5p-1022},
        {"log", Log, 0x0.0000000000001p-1022, -0x1.74385446d71c3p+9},
        {"log", Log, 0x1.fffffffffffffp+1023, 0x1.62e42fefa39efp+9},
        {"log", Log, 0x1.0000000000001p+0, 0x1.fffffffffffffp-53},
        {"log", Log, 0x1.fffffffffffffp-1, -0x1p-53},
        // z - z^2/2 a midpoint, z^3/3 decides
        {"log", Log, 0x1.ffffffffffffep-1, -0x1.0000000000001p-52},
        {"log", Log, 0x1.0000000000048p+0, 0x1.1ffffffffffd8p-46},
        {"log", Log, 0x1.0000000000006p+0, 0x1.7fffffffffffcp-50},
        {"log", Log, 0x1.62a88613629b6p+678, 0x1.d6479eba7c971p+8},
        {"log", Log, 0x1.ac50b409c8aeep+8, 0x1.83d4bcdebb3f4p+2},
        {"log", Log, 0x1.fb7dcff1a2207p-1, -0x1.21d32af28855cp-7},
        {"log", Log, 0x1.01312e4c7604p+0, 0x1.3078f4d93c965p-8},
        {"log", Log, 2.0, 0x1.62e42fefa39efp-1},
        // the reduced argument next to 0 in a row away from 1, where the fast
        // test fails: the table's logarithm still counts
        {"log", Log, 0x1.734f0c541b0e6p-1, -0x1.490068040dff7p-2},
        {"log", Log, 0x1.734f0c5424c66p-1, -0x1.49006803f332p-2},
        // within 2^-19 ulp of a midpoint off x in [0.7, 1.42): the absolute
        // error bound there
        {"log", Log, 0x1.c307cc51898a6p+0, 0x1.21f99a0762b3p-1},
        {"log", Log, 0x1.97f565415df74p+0, 0x1.dd2c02797fe7p-2},
        // near 1, within 2^-11 to 2^-14 ulp of a midpoint: z^2's rounding
        // error matters there
        {"log", Log, 0x1.00e987b51f002p+0, 0x1.d23ae3244ec34p-9},
        {"log", Log, 0x1.005b074922395p+0, 0x1.6bdc7780f03c2p-10},
        // x in [0.707, 1.42), 2^-20.5 and 2^-26.4 ulp from a midpoint (a row
        // whose table logarithm is 0, and one whose is not): hi + lo alone
        // rounds the wrong way, the rounding test must send them on
        {"log", Log, 0x1.005fb143771dap+0, 0x1.7e7d9595b138dp-10},
        {"log", Log, 0x1.18f27886e1a2cp+0, 0x1.7ce22cbc45071p-4},
        {"log10", Log10, 0x0.0000000000001p-1022, -0x1.434e6420f4374p+8},
        {"log10", Log10, 0x1.fffffffffffffp+1023, 0x1.34413509f79ffp+8},
        {"log10", Log10, 0x1.0052198a6be6dp-42, -0x1.9491215a393adp+3},
        {"log10", Log10, 0x1.257d3b7425ed7p-253, -0x1.3067aa9c0604p+6},
        {"log10", Log10, 0.1, -1.0},
        {"log10", Log10, 2.0, 0x1.34413509f79ffp-2},
        {"log10", Log10, 0x1.4fbabc1215474p-1, -0x1.775bca55405cbp-3},
        {"log10", Log10, 0x1.8b53a4fa56cedp-2, -0x1.a74396d4f1313p-2},
        {"log10", Log10, 0x1.00f9d748733e1p+0, 0x1.b131674016761p-10},
        {"log10", Log10, 0x1.fed0ab82673dcp-1, -0x1.07c643123a054p-10},
        // likewise for log10, 2^-19.4 and 2^-25.1 ulp from a midpoint
        {"log10", Log10, 0x1.0061f51dba2cp+0, 0x1.5415c6778b97bp-11},
        {"log10", Log10, 0x1.ff50799fe7c8cp-1, -0x1.311f516f0b865p-11},
        {"pow_tercio", Tercio, 0x0.0000000000001p-1022, 0x1.000000000003ep-358},
        {"pow_tercio", Tercio, 0x0.0000000000018p-1022, 0x1.7137449123f4fp-357},
        {"pow_tercio", Tercio, 0x1.fffffffffffffp+1023, 0x1.428a2f98d724p+341},
        {"pow_tercio", Tercio, 0x1p+1023, 0x1.fffffffffff8ap+340},
        {"pow_tercio", Tercio, 8.0, 2.0},
        {"pow_tercio", Tercio, 27.0, 3.0},
        {"pow_tercio", Tercio, 0x1.0000000000001p+0, 1.0},
        {"pow_tercio", Tercio, 0x1.fffffffffffffp-1, 1.0},
        {"pow_tercio", Tercio, 0x1.839aaf4931b2p+32, 0x1.d2a23d6526f8bp+10},
        {"pow_tercio", Tercio, 0x1.fa1fb7b8fed98p-435, 0x1.414d171a033c2p-145},
        {"pow_tercio", Tercio, 0x1.cfa3592a057dbp-226, 0x1.ef57e603381b4p-76},
        // within 2^-31 ulp of a midpoint: the fallback decides
        {"pow_tercio", Tercio, 0x1.1635591bf0394p-350, 0x1.4b9bfbd6939ebp-117},
        {"pow_tercio", Tercio, 0x1.b35dd5c766ea9p+1, 0x1.80feb2b48ce42p+0},
        // 2^-31.7 ulp below a midpoint: the fast sum alone rounds up
        {"pow_tercio", Tercio, 0x1.6bbd9a2a99a1p+2, 0x1.c8da9301c2a41p+0},
        // within 2^-23 ulp of a midpoint: the cube root's second-order term
        {"pow_tercio", Tercio, 0x1.c09cbe9b8095fp+2, 0x1.e9eef1d61293ep+0},
        {"pow_tercio", Tercio, 0x1.377c067a009b9p+2, 0x1.b1d5fa956a0fdp+0},
    };
    Comprueba(casos, sizeof casos / sizeof casos[0]);
}

TEST(MatesExpLog, Log10OfPowersOfTenIsExact) {
    double p = 1.0;
    for (int k = 0; k <= 22; ++k, p *= 10.0) EXPECT_EQ(m::log10(p), k) << p;
}

// A small deterministic generator for the inputs below.
struct Lcg {
    std::uint64_t s = 0x9e3779b97f4a7c15ull;
    double u01() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(s >> 11) * 0x1p-53;
    }
};

// u in [0.707, 1.42) and E with x = 2^E u, and a start within 2^-50 of
// log(u), as the fallbacks take them.
void PartesDe(double x, double *u, int *E, double *y0) {
    int e;
    double f = std::frexp(x, &e);  // [0.5, 1)
    f *= 2.0;
    e -= 1;
    if (f >= 1.4140625) {
        f *= 0.5;
        e += 1;
    }
    *u = f;
    *E = e;
    *y0 = std::log(f);
}

// The fast paths and the fallbacks are independent evaluations: on every row
// of the tables and both sides of each seam, they must agree (a wrong
// coefficient, table entry or error bound in either shows here).
TEST(MatesExpLog, FastPathsAgreeWithTheFallbacksOnEveryTableRow) {
    Lcg g;
    const double kLn2 = 0x1.62e42fefa39efp-1;
    // exp: each 2^(j/128), at several magnitudes and both ends of r's range.
    for (int j = 0; j < 128; ++j) {
        for (int rep = 0; rep < 8; ++rep) {
            const double n = static_cast<double>(128 * (static_cast<int>(g.u01() * 1400) - 700) + j);
            const double t = rep < 2 ? (rep == 0 ? -0.4999 : 0.4999) : g.u01() - 0.5;
            double x = (n + t) * (kLn2 / 128);
            if (x > 709.7) x -= 700;
            if (x < -745.0) x += 700;
            if (std::fabs(x) < 0x1p-54) continue;
            EXPECT_TRUE(MismosBits(m::exp(x), m::exp_log::exp_lenta(x))) << std::hexfloat << x;
        }
    }
    // exp with small arguments, where |x| is far below ln2/256.
    for (int i = 0; i < 200; ++i) {
        const double x = (g.u01() - 0.5) * std::ldexp(1.0, -static_cast<int>(g.u01() * 50));
        if (std::fabs(x) < 0x1p-54) continue;
        EXPECT_TRUE(MismosBits(m::exp(x), m::exp_log::exp_lenta(x))) << std::hexfloat << x;
    }
    // log, log10 and pow(x, 1/3): each of the 512 intervals of the mantissa
    // near its start and end and inside, at several exponents, 1 included.
    for (int i = 0; i < 512; ++i) {
        for (int rep = 0; rep < 6; ++rep) {
            const double t = rep == 0 ? 0.0 : rep == 1 ? 1.0 - 0x1p-43 : g.u01();
            const double man = 1.0 + (i + t) / 512.0;
            const int e = rep < 3 ? (rep == 0 ? 0 : -1) : static_cast<int>(g.u01() * 2000) - 1000;
            const double x = std::ldexp(man, e);
            if (x == 1.0) continue;
            double u, y0;
            int E;
            PartesDe(x, &u, &E, &y0);
            EXPECT_TRUE(MismosBits(m::log(x), m::exp_log::log_lenta(u, E, y0))) << std::hexfloat << x;
            EXPECT_TRUE(MismosBits(m::log10(x), m::exp_log::log10_lenta(u, E, y0)))
                << std::hexfloat << x;
            EXPECT_TRUE(MismosBits(m::pow_tercio(x), m::exp_log::pow_tercio_lenta(u, E, y0)))
                << std::hexfloat << x;
        }
    }
}

// Next to 1, z - z^2/2 with z = x - 1 of few bits is often a midpoint or
// next to one; log decides those without the fallback, which must agree.
TEST(MatesExpLog, NextToOneAgreesWithTheFallback) {
    for (int k = 1; k <= 3000; ++k) {
        for (double x : {1.0 + k * 0x1p-52, 1.0 - k * 0x1p-53, 1.0 + k * 0x1p-40, 1.0 - k * 0x1p-41,
                         1.0 + k * 0x1p-30}) {
            double u, y0;
            int E;
            PartesDe(x, &u, &E, &y0);
            EXPECT_TRUE(MismosBits(m::log(x), m::exp_log::log_lenta(u, E, y0))) << std::hexfloat << x;
        }
    }
}

// Next to 1 (|x - 1| < 2^-26) log stays within one unit in the last place
// of the nearest result in every rounding mode: checked over all such x; the
// rows are where a slip in the final three-term rounding moves it furthest.
TEST(MatesExpLog, NextToOneStaysWithinAnUlpInOtherRoundingModes) {
    const double xs[] = {0x1.ffffff84b39c5p-1, 0x1.ffffff8e55765p-1, 0x1.0000000003fffp+0,
                         0x1.0000000000001p+0, 0x1.ffffffffffffep-1};
    for (double x : xs) {
        const double cerca = m::log(x);
        const double ulp = std::fabs(std::nextafter(cerca, kInf) - cerca);
        for (int modo : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
            ASSERT_EQ(std::fesetround(modo), 0);
            const double y = m::log(x);
            std::fesetround(FE_TONEAREST);
            EXPECT_LE(std::fabs(y - cerca), ulp) << std::hexfloat << x << " mode " << modo;
        }
    }
}

// exp(x + y) ~ exp(x) exp(y) would be too weak; instead: monotonic across
// the seams of the reduction, where a wrong table entry would show first.
TEST(MatesExpLog, MonotonicAcrossReductionSeams) {
    const double kPaso = 0x1.62e42fefa39efp-1 / 128;
    for (int k = -5; k <= 300; ++k) {
        const double s = (k + 0.5) * kPaso;
        double a = std::nextafter(s, -kInf), b = s;
        for (int i = 0; i < 4; ++i, a = b, b = std::nextafter(b, kInf))
            EXPECT_LE(m::exp(a), m::exp(b)) << std::hexfloat << a;
    }
    for (int i = 0; i <= 512; ++i) {
        const double c = 1.0 + i / 512.0;
        for (double x : {c / 2, c}) {
            const double a = std::nextafter(x, 0.0);
            EXPECT_LE(m::log(a), m::log(x)) << std::hexfloat << x;
            EXPECT_LE(m::log10(a), m::log10(x)) << std::hexfloat << x;
            EXPECT_LE(m::pow_tercio(a), m::pow_tercio(x)) << std::hexfloat << x;
        }
    }
}

// In another rounding mode the results stay within a few units in the last
// place of the nearest ones, and every call returns.
TEST(MatesExpLog, OtherRoundingModesStayClose) {
    const double xs[] = {0x1.9e9cbbfd6080bp-31, -0x1.71e0b869b5e79p+2, 0.75, 3.0, 1e-300,
                         1e300, 0x1.62e42fefa39efp+9, -0x1.6f9b9831f3082p+9, -740.0,
                         0x1.0000000000001p+0, 0x1.fffffffffffffp-1, 0x0.0000000000003p-1022};
    const Fn fs[] = {Exp, Log, Log10, Tercio};
    const int modos[] = {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    for (Fn f : fs) {
        for (double x : xs) {
            const double cerca = f(x);
            for (int modo : modos) {
                ASSERT_EQ(std::fesetround(modo), 0);
                const double y = f(x);
                std::fesetround(FE_TONEAREST);
                if (std::isnan(cerca)) {
                    EXPECT_TRUE(std::isnan(y));
                    continue;
                }
                if (std::isinf(cerca)) continue;
                // a few ulps, or a few of the smallest subnormals
                const double ulp = std::fabs(std::nextafter(cerca, kInf) - cerca);
                EXPECT_LE(std::fabs(y - cerca), 4 * ulp) << std::hexfloat << x << " mode " << modo;
            }
        }
    }
}

}  // namespace
