// sin, cos, tan and sincos: C's special values, the tiny and huge arguments,
// the edges of the reductions, hard cases, symmetries, and the fixed-point
// fallback at each of its widths.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "mates/dd.h"
#include "mates/mates.h"
#include "mates/trig_exacto.h"

namespace {

using vv::mates::bits;
using vv::mates::trig::Func;

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

bool es_nan_silencioso(double y) {
    return (bits(y) & 0x7ff8000000000000ull) == 0x7ff8000000000000ull;
}

// x and its correctly rounded sin, cos and tan (MPFR).
struct Caso {
    double x, sen, cos, tan;
};

const Caso kCasos[] = {
    // the doubles nearest pi/2, pi and pi/4
    {0x1.921fb54442d18p+0, 0x1p+0, 0x1.1a62633145c07p-54, 0x1.d02967c31cdb5p+53},
    {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53, -0x1p+0, -0x1.1a62633145c07p-53},
    {0x1.921fb54442d18p-1, 0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcdp-1, 0x1.fffffffffffffp-1},
    // the double nearest a multiple of pi/2, 6381956970095103 * 2^797
    {0x1.6ac5b262ca1ffp+849, 0x1p+0, -0x1.14ae72e6ba22fp-61, -0x1.d9ba9a7975636p+60},
    {0x1.fffffffffffffp+1023, 0x1.452fc98b34e97p-8, -0x1.fffe62ecfab75p-1, -0x1.4530cfe729484p-8},
    {0x1p+1023, 0x1.205248cbdb76p-1, -0x1.a719f26c232bfp-1, -0x1.5ce6b4c0d02a3p-1},
    {0x1.0f0cf064dd592p+73, -0x1.b453ab76bf397p-1, 0x1.0be2cef01c8f4p-1, -0x1.a0f79c1b6b257p+0},
    {1e9, 0x1.1778cae83c69bp-1, 0x1.acff8c7364234p-1, 0x1.4d8b249e3dba7p-1},
    // either side of the switch between the two reductions
    {0x1p+13, -0x1.e98f87098c8e4p-1, 0x1.2bd43d0eb2c92p-2, -0x1.a1ff2171ec9fbp+1},
    {0x1.fffffffffffffp+12, -0x1.e98f87098d242p-1, 0x1.2bd43d0eaef6p-2, -0x1.a1ff2171f274bp+1},
    // either side of 2^10, where the short reduction (|k| < 2^18) ends, and
    // the top of the next binade, where k kP1 would no longer be exact
    {0x1p10, -0x1.44ad2614e80abp-3, 0x1.f98669d7aedb8p-1, -0x1.48d5be43ada02p-3},
    {0x1.fffffffffffffp9, -0x1.44ad2614e9078p-3, 0x1.f98669d7aed15p-1, -0x1.48d5be43aea6bp-3},
    {0x1.fffffffffffffp10, -0x1.4092047edf314p-2, 0x1.e6439427e9438p-1, -0x1.5189722220a4bp-2},
    // sin near multiples of pi in the short reduction's range, where the
    // r^7 term of sin r decides the rounding
    {0x1.6c70a8f77968fp+8, 0x1.f653c4e33d4bcp-7, 0x1.fff09912235d9p-1, 0x1.f662e1c7f2e5ap-7},
    {0x1.dd865e59805d7p+8, 0x1.6e30c2d0fa4e0p-9, 0x1.ffff7d0c11ab1p-1, 0x1.6e312079ea538p-9},
    // the edges of the tiny arguments
    {0x1p-26, 0x1p-26, 0x1.fffffffffffffp-1, 0x1p-26},
    {0x1.fffffffffffffp-27, 0x1.fffffffffffffp-27, 0x1.fffffffffffffp-1, 0x1p-26},
    {0x1p-27, 0x1p-27, 0x1p+0, 0x1p-27},
    {0x1p-1022, 0x1p-1022, 0x1p+0, 0x1p-1022},
    {0x0.0000000000001p-1022, 0x0.0000000000001p-1022, 0x1p+0, 0x0.0000000000001p-1022},
    // hard cases: a published worst case for tan (64 bits), others for cos
    // and sin, and the nearest to a rounding boundary that a random search
    // found for large arguments and near k pi/2
    {0x1.67fffffffe845p-19, 0x1.67fffffffca9bp-19, 0x1.fffffffff817p-1, 0x1.6800000002398p-19},
    {0x1.6b8a6273d7c21p+0, 0x1.fa32252b33447p-1, 0x1.337fc5b072c53p-3, 0x1.a56b69720c50ap+2},
    {0x1.3b727649b9393p+0, 0x1.e2eea3c28d13cp-1, 0x1.541edecd2cd06p-2, 0x1.6b7d989ceec91p+1},
    {0x1.b34e91a6884a9p+531, 0x1.ffe11d65c3d48p-1, 0x1.63a7c5ac75256p-6, 0x1.7073204d14b91p+5},
    {0x1.9dc025ade2fffp+616, 0x1.f846cdc570216p-2, -0x1.bd9cbcdc3a42dp-1, -0x1.21b3bc6aa958fp-1},
    {0x1.d6741890f6ea9p+9, -0x1.ffffffffffff6p-1, -0x1.950639a5e1b0ap-25, 0x1.439d79a354407p+24},
    {0x1.4527a39214188p+10, -0x1.deeea115638d2p-26, 0x1.ffffffffffffdp-1, -0x1.deeea115638d6p-26},
    // above 2^13 near an odd multiple of pi/2, tan close to a midpoint (2^-6
    // and 2^-15 ulp): the first with x 512/pi just below an integer, so that
    // only k rounded up keeps |r| <= pi/1024; the second with the fraction's
    // leading word 1, so that its fourth word counts in full
    {0x1.39e14cf8db3fap+17, 0x1.fffffff3ad7a7p-1, 0x1.c1522f31cfebep-15, 0x1.23b61470db654p+14},
    {0x1.679e32c614758p+205, -0x1p+0, 0x1.9f5f321353e31p-40, -0x1.3b8dab4e4d758p+39},
    // near a multiple of pi above 2^13, its fraction's leading word small: the
    // reduction needs every one of the four words it reads at its weight
    {0x1.504ae1354d4fdp+22, -0x1.849b0f4362167p-39, -0x1p+0, 0x1.849b0f4362167p-39},
};

TEST(Trig, CorrectlyRoundedOnEdgesAndHardCases) {
    for (const Caso &c : kCasos) {
        for (const double x : {c.x, -c.x}) {
            const double s = x < 0 ? -c.sen : c.sen;
            const double t = x < 0 ? -c.tan : c.tan;
            EXPECT_EQ(bits(vv::mates::sin(x)), bits(s)) << "sin " << std::hexfloat << x;
            EXPECT_EQ(bits(vv::mates::cos(x)), bits(c.cos)) << "cos " << std::hexfloat << x;
            EXPECT_EQ(bits(vv::mates::tan(x)), bits(t)) << "tan " << std::hexfloat << x;
            double ss = 0, cc = 0;
            vv::mates::sincos(x, &ss, &cc);
            EXPECT_EQ(bits(ss), bits(s)) << "sincos " << std::hexfloat << x;
            EXPECT_EQ(bits(cc), bits(c.cos)) << "sincos " << std::hexfloat << x;
        }
    }
}

TEST(Trig, AnnexFSpecialValues) {
    EXPECT_EQ(bits(vv::mates::sin(0.0)), bits(0.0));
    EXPECT_EQ(bits(vv::mates::sin(-0.0)), bits(-0.0));
    EXPECT_EQ(bits(vv::mates::tan(0.0)), bits(0.0));
    EXPECT_EQ(bits(vv::mates::tan(-0.0)), bits(-0.0));
    EXPECT_EQ(vv::mates::cos(0.0), 1.0);
    EXPECT_EQ(vv::mates::cos(-0.0), 1.0);
    double s = 1, c = 0;
    vv::mates::sincos(-0.0, &s, &c);
    EXPECT_EQ(bits(s), bits(-0.0));
    EXPECT_EQ(c, 1.0);
    for (const double x : {kInf, -kInf, kNaN, -kNaN}) {
        EXPECT_TRUE(es_nan_silencioso(vv::mates::sin(x))) << x;
        EXPECT_TRUE(es_nan_silencioso(vv::mates::cos(x))) << x;
        EXPECT_TRUE(es_nan_silencioso(vv::mates::tan(x))) << x;
        s = c = 0;
        vv::mates::sincos(x, &s, &c);
        EXPECT_TRUE(es_nan_silencioso(s)) << x;
        EXPECT_TRUE(es_nan_silencioso(c)) << x;
    }
}

// sin and tan odd, cos even, sincos the bits of sin and cos, over a sweep of
// every binade (both reductions, the table's every row in the usual range).
TEST(Trig, SymmetriesAndSincosAcrossBinades) {
    std::uint64_t u = 0x3ff0000000000001ull;
    for (int e = -30; e <= 1023; ++e) {
        for (int i = 0; i < 8; ++i) {
            u = u * 6364136223846793005ull + 1442695040888963407ull;
            const double x =
                vv::mates::de_bits((static_cast<std::uint64_t>(e + 1023) << 52) | (u >> 12));
            const double s = vv::mates::sin(x), c = vv::mates::cos(x), t = vv::mates::tan(x);
            EXPECT_EQ(bits(vv::mates::sin(-x)), bits(-s)) << std::hexfloat << x;
            EXPECT_EQ(bits(vv::mates::cos(-x)), bits(c)) << std::hexfloat << x;
            EXPECT_EQ(bits(vv::mates::tan(-x)), bits(-t)) << std::hexfloat << x;
            double ss = 0, cc = 0;
            vv::mates::sincos(x, &ss, &cc);
            EXPECT_EQ(bits(ss), bits(s)) << std::hexfloat << x;
            EXPECT_EQ(bits(cc), bits(c)) << std::hexfloat << x;
            EXPECT_LE(s * s + c * c, 1 + 0x1p-51) << std::hexfloat << x;
            EXPECT_GE(s * s + c * c, 1 - 0x1p-51) << std::hexfloat << x;
        }
    }
}

// The fixed-point fallback, each width on its own: the same correctly
// rounded results, huge and near-multiple-of-pi/2 arguments included.
TEST(Trig, FixedPointFallbackAtEachWidth) {
    for (const int palabras : {6, 9, 17}) {
        for (const Caso &c : kCasos) {
            if (c.x < 0x1p-26) continue;  // never reaches the fallback
            double y = 0;
            EXPECT_TRUE(vv::mates::trig::exacto(c.x, Func::sen, palabras, &y));
            EXPECT_EQ(bits(y), bits(c.sen)) << palabras << " sin " << std::hexfloat << c.x;
            EXPECT_TRUE(vv::mates::trig::exacto(c.x, Func::cos, palabras, &y));
            EXPECT_EQ(bits(y), bits(c.cos)) << palabras << " cos " << std::hexfloat << c.x;
            EXPECT_TRUE(vv::mates::trig::exacto(c.x, Func::tan, palabras, &y)) << palabras << " " << std::hexfloat << c.x;
            EXPECT_EQ(bits(y), bits(c.tan)) << palabras << " tan " << std::hexfloat << c.x;
        }
    }
}

// Tiny arguments leave the fixed point few significant bits: a width whose
// error bound cannot round the value must say so, and a wider one rounds it.
TEST(Trig, FixedPointFallbackUndecidedOnTooFewBits) {
    struct Fila {
        double x;
        Func f;
        int estrecha, ancha;
    };
    const Fila filas[] = {
        {0x1.8p-110, Func::sen, 6, 9},
        {0x1.3c5a7f2e9d1b3p-112, Func::sen, 6, 9},
        {0x1.8p-100, Func::tan, 6, 9},
        {0x1.3c5a7f2e9d1b3p-100, Func::tan, 6, 9},
        {0x1.8p-205, Func::sen, 9, 17},
        {0x1.8p-196, Func::tan, 9, 17},
    };
    for (const Fila &r : filas) {
        double y = 0;
        EXPECT_FALSE(vv::mates::trig::exacto(r.x, r.f, r.estrecha, &y)) << std::hexfloat << r.x;
        EXPECT_TRUE(vv::mates::trig::exacto(r.x, r.f, r.ancha, &y)) << std::hexfloat << r.x;
        EXPECT_EQ(bits(y), bits(r.x)) << std::hexfloat << r.x;
    }
}

// ---- tan's fallback where the cosine is exactly one, and the widths it has ----

// Below about 2^-(16 (palabras - 1)) the fixed point holds cos x as exactly 1,
// whose one bit is the integer word's lowest; tan x rounds to x there and each
// width has bits enough to say so.
TEST(Trig, FixedPointTanWhereCosIsExactlyOne) {
    struct Fila {
        double x;
        int palabras;
    };
    const Fila filas[] = {
        {0x1.8p-82, 6},
        {0x1.3c5a7f2e9d1b3p-90, 6},
        {0x1.3c5a7f2e9d1b3p-140, 9},
        {0x1.3c5a7f2e9d1b3p-300, 17},
    };
    for (const Fila &r : filas) {
        double y = 0;
        EXPECT_TRUE(vv::mates::trig::exacto(r.x, Func::tan, r.palabras, &y))
            << r.palabras << " " << std::hexfloat << r.x;
        EXPECT_EQ(bits(y), bits(r.x)) << r.palabras << " " << std::hexfloat << r.x;
    }
}

// A width the fallback does not have never answers decided.
TEST(Trig, FixedPointFallbackRefusesOtherWidths) {
    for (const int palabras : {0, 5, 7, 8, 16, 18}) {
        double y = 0;
        EXPECT_FALSE(vv::mates::trig::exacto(1.0, Func::sen, palabras, &y)) << palabras;
    }
}

}  // namespace
