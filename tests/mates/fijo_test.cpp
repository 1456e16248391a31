// Fixed-point arithmetic of the accurate fallbacks: conversions both ways and
// the correct rounding of a_double at its edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "mates/fijo.h"

namespace {

using vv::mates::bits;
using vv::mates::de_bits;
using F4 = vv::mates::Fijo<4>;  // 96 fractional bits

TEST(Fijo, DoublesGoInAndOutExactly) {
    for (double x : {0.0, 1.0, -1.0, 0.1, -0.1, 3.141592653589793, 2147483647.0, -2147483648.0,
                     0x1p-96, -0x1p-96, 0x1.fffffffffffffp-44, 123456.789})
        EXPECT_EQ(bits(F4::de_double(x).a_double()), bits(x == 0 ? 0.0 : x)) << x;
}

TEST(Fijo, BitsBelowTheLastAreDroppedTowardZero) {
    EXPECT_EQ(F4::de_double(0x1.8p-96).a_double(), 0x1p-96);
    EXPECT_EQ(F4::de_double(-0x1.8p-96).a_double(), -0x1p-96);
    EXPECT_EQ(F4::de_double(0x1p-97).a_double(), 0.0);
}

// The integer part is 32 bits of two's complement: bits of 2^32 and above
// are dropped, down to zero for 2^32 itself (the bit just above the top
// word is written nowhere).
TEST(Fijo, BitsAboveTheIntegerPartAreDropped) {
    const struct {
        double x;
        std::int32_t entero;
    } casos[] = {{0x1p32, 0}, {0x1p32 + 3., 3}, {-0x1p32 - 3., -3}, {0x1.8p32, -0x7fffffff - 1},
                 {0x1p33 + 0x1p32 + 5., 5}, {0x1p52 + 0x1p32, 0}};
    for (const auto &c : casos) {
        const F4 v = F4::de_double(c.x);
        const F4 esperado = F4::de_entero(c.entero);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(v.w[i], esperado.w[i]) << c.x << ", word " << i;
    }
}

struct Redondeo {
    const char *name;
    F4 valor;
    int e2;
    double esperado;
};

F4 mas_ulps(double x, std::uint32_t k) { return F4::de_double(x) + F4::ulps(k); }

TEST(Fijo, RoundsToNearestTiesToEven) {
    // 1 + 2^-53 is the tie between 1 and its successor.
    const Redondeo casos[] = {
        {"tie_goes_down_to_even", F4::de_double(1.0) + F4::de_double(0x1p-53), 0, 1.0},
        {"tie_goes_up_to_even", F4::de_double(1.0 + 0x1p-52) + F4::de_double(0x1p-53), 0,
         1.0 + 0x1p-51},
        {"above_the_tie_goes_up", F4::de_double(1.0) + F4::de_double(0x1p-53) + F4::ulps(1), 0,
         1.0 + 0x1p-52},
        {"below_the_tie_goes_down", F4::de_double(1.0) + F4::de_double(0x1p-53) - F4::ulps(1), 0,
         1.0},
        {"negative_tie", -(F4::de_double(1.0) + F4::de_double(0x1p-53)), 0, -1.0},
        {"carry_into_the_exponent", F4::de_double(2.0) - F4::ulps(1), 0, 2.0},
        {"scaled_up", F4::de_double(1.5), 100, 0x1.8p100},
        {"scaled_into_overflow", F4::de_double(1.0), 1024, std::numeric_limits<double>::infinity()},
        {"rounded_up_into_overflow", F4::de_double(2.0) - F4::ulps(1), 1023,
         std::numeric_limits<double>::infinity()},
        {"largest_finite", F4::de_double(0x1.fffffffffffffp0), 1023, 0x1.fffffffffffffp1023},
        {"subnormal_exact", F4::de_double(3.0), -1074, 3 * 0x1p-1074},
        {"subnormal_tie_to_even", F4::de_double(2.5), -1074, 2 * 0x1p-1074},
        {"subnormal_above_tie", mas_ulps(2.5, 1), -1074, 3 * 0x1p-1074},
        {"half_the_smallest_is_zero", F4::de_double(0.5), -1074, 0.0},
        {"above_half_the_smallest", mas_ulps(0.5, 1), -1074, 0x1p-1074},
        {"far_below_the_smallest", F4::de_double(1.0), -1200, 0.0},
        // the rounding bit's place just above the top word, and past it
        {"rounding_bit_above_the_top", F4::de_double(-0x1.fffffffffffffp30), -1107, -0.0},
        {"rounding_bit_further_above_the_top", F4::de_double(0x1.fffffffffffffp30), -1110, 0.0},
        {"exact_subnormal_below_the_smallest_normal", F4::de_double(0x1p-52) - F4::ulps(1), -970,
         0x1p-1022 - 0x1p-1066},
        {"rounds_up_to_the_smallest_normal", F4::de_double(1.0) - F4::de_double(0x1p-54), -1022,
         0x1p-1022},
        {"largest_subnormal", F4::de_double(1.0) - F4::de_double(0x1p-52), -1022,
         0x1p-1022 - 0x1p-1074},
    };
    for (const Redondeo &c : casos)
        EXPECT_EQ(bits(c.valor.a_double(c.e2)), bits(c.esperado)) << c.name;
}

TEST(Fijo, ArithmeticMatchesTheDoublesWhereThoseAreExact) {
    const F4 a = F4::de_double(-3.25);
    const F4 b = F4::de_double(0.375);
    EXPECT_EQ((a + b).a_double(), -2.875);
    EXPECT_EQ((a - b).a_double(), -3.625);
    EXPECT_EQ((b - a).a_double(), 3.625);
    EXPECT_EQ((a * b).a_double(), -1.21875);
    EXPECT_EQ((a * a).a_double(), 10.5625);
    EXPECT_EQ(a.por(7).a_double(), -22.75);
    EXPECT_EQ(a.entre(13).a_double(), -0.25);
    EXPECT_EQ(a.desplaza(3).a_double(), -26.0);
    EXPECT_EQ(b.desplaza(-2).a_double(), 0.09375);
    EXPECT_EQ(a.desplaza(-2).a_double(), -0.8125);
    EXPECT_EQ(F4::de_double(-0x1p-96).desplaza(-1).a_double(), -0x1p-96);  // floor
    // a left shift brings in zeros: exact, to the last unit
    EXPECT_EQ(F4::de_entero(1).desplaza(5).compara(F4::de_entero(32)), 0);
    EXPECT_EQ((-F4::ulps(1)).desplaza(1).compara(-F4::ulps(2)), 0);
    EXPECT_EQ(F4::de_double(0x1p-90).desplaza(40).compara(F4::de_double(0x1p-50)), 0);  // whole words
    EXPECT_EQ(F4::de_entero(-5).a_double(), -5.0);
    EXPECT_TRUE((a + -a).es_cero());
    EXPECT_EQ(a.compara(b), -1);
    EXPECT_EQ(b.compara(a), 1);
    EXPECT_EQ(a.compara(a), 0);
    EXPECT_EQ(F4::de_double(-1.0).compara(F4::de_double(-2.0)), 1);
    // same sign, apart in one word only: the top one, then the lowest
    EXPECT_EQ(F4::de_double(-2.0).compara(F4::de_double(-1.0)), -1);
    EXPECT_EQ(F4::ulps(1).compara(F4::ulps(2)), -1);
    EXPECT_EQ(F4::ulps(2).compara(F4::ulps(1)), 1);
}

TEST(Fijo, TruncatedQuotientAndProductStayBelowTheExactValue) {
    // 1/3 truncated: three times it is 1 less one unit of the last bit.
    const F4 tercio = F4::de_entero(1).entre(3);
    EXPECT_EQ((tercio.por(3) + F4::ulps(1)).compara(F4::de_entero(1)), 0);
    EXPECT_EQ((tercio * F4::de_entero(3) + F4::ulps(1)).compara(F4::de_entero(1)), 0);
    EXPECT_EQ(tercio.a_double(), 1.0 / 3.0);
    EXPECT_EQ((-tercio).a_double(), -1.0 / 3.0);
}

}  // namespace
