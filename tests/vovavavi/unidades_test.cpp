// Metres to whole centimetres.  The significant-digit rounding depends on the
// process environment and is tested by its own host program.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;

const std::string kRango = "dist_en_m >= 0.0 && dist_en_m < 200.0";
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(DistEnMetrosACm, RoundsHalfACentimetreUp) {
    struct Case {
        double m, cm;
        bool reports;
    };
    const Case cases[] = {
        {0.125, 13, false},
        {1.005, 100, false},  // 1.005 * 100 falls just below 100.5
        {0.004, 0, false},
        {0.005, 1, false},
        {0, 0, false},
        {199.994, 19999, false},
        {199.996, 20000, false},
        {200, 20000, true},
        {-0.01, -1, true},
        {-0.0, 0, false},
        {kInf, kInf, true},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.m);
        EXPECT_EQ(mt_dist_en_metros_a_cm(k.m), k.cm);
        EXPECT_EQ(vvtest::take_texts(), k.reports ? Texts{kRango} : Texts{});
    }
    EXPECT_TRUE(std::isnan(mt_dist_en_metros_a_cm(kNaN)));
    EXPECT_EQ(vvtest::take_texts(), Texts{kRango});
}

// The centimetres are cut to 16 bits, then to 8: the low bits of the whole
// number of centimetres, two's complement for negatives, 0 without a number.
TEST(MetrosACmUchar, CutsToTheLowBits) {
    struct Case {
        double m;
        unsigned char cm;
        Texts reports;
    };
    const Case cases[] = {
        {2.55, 255, {}},
        {0.004, 0, {}},
        {1.005, 100, {}},
        {2.56, 0, {"d <= UCHAR_MAX"}},
        {2.57, 1, {"d <= UCHAR_MAX"}},
        {655.35, 255, {"d <= UCHAR_MAX"}},
        {655.36, 0, {"d <= USHRT_MAX"}},  // 65536 cut to 16 bits
        {655.37, 1, {"d <= USHRT_MAX"}},
        {-0.01, 255, {"metros >= 0.", "d <= UCHAR_MAX"}},  // -1 is 0xFFFF
        {-2.56, 0, {"metros >= 0.", "d <= UCHAR_MAX"}},    // 0xFF00
        {1e10 + 0.01, 1, {"d <= USHRT_MAX", "d <= UCHAR_MAX"}},  // 1e12 + 1: 0x1001
        {-1e10 - 0.01, 255, {"metros >= 0.", "d <= UCHAR_MAX"}},  // 0xEFFF
        {1e300, 0, {"d <= USHRT_MAX"}},
        // 2^63 cm or more: nothing of the whole number is kept.
        {0x1.ec0e98bf5c7b8p+57, 0, {"d <= USHRT_MAX"}},
        {-0x1.4f7007857ad78p+56, 0, {"metros >= 0."}},
        {kInf, 0, {"d <= USHRT_MAX"}},
        {-kInf, 0, {"metros >= 0."}},
        {kNaN, 0, {"metros >= 0."}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.m);
        EXPECT_EQ(mt_metros_a_cm_uchar(k.m), k.cm);
        EXPECT_EQ(vvtest::take_texts(), k.reports);
    }
}

struct Secuencia {
    std::vector<double> m, cm;
    Texts reports;
};

// Each rounding error is carried to the next element, so the sum of the
// centimetres is the rounded sum of the metres.
TEST(ConvierteMetrosEnCmConPrecision, CarriesTheRemainder) {
    const Secuencia cases[] = {
        {{0.333, 0.333, 0.334}, {33, 34, 33}, {}},
        {{0.125, 0.125, 0.125, 0.125}, {13, 12, 13, 12}, {}},
        {{0.004, 0.004, 0.004}, {0, 1, 0}, {}},
        {{0.006}, {1}, {}},
        {{0.0049, 0.0049}, {0, 1}, {}},
        {{1.5, 0, 0}, {150, 0, 0}, {}},
        // A negative distance converts nothing and leaves its remainder.
        {{-0.02}, {0}, {"ES_MAYOR_IGUAL_CERO(distancias[i])", "fabs(resto) < 0.0051"}},
        // A remainder of exactly the bound is reported too.
        {{-0.0051}, {0}, {"ES_MAYOR_IGUAL_CERO(distancias[i])", "fabs(resto) < 0.0051"}},
        {{-0.00004, 0.01}, {0, 1}, {}},  // within the tolerance of zero
        {{-0.02, 0.05}, {0, 3}, {"ES_MAYOR_IGUAL_CERO(distancias[i])"}},
        {{250, 0.01}, {25000, 1}, {kRango}},
        // A NaN remainder is not above the bound.
        {{kNaN, 0.01}, {0, 0}, {"ES_MAYOR_IGUAL_CERO(distancias[i])"}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << "first " << k.m[0] << " of " << k.m.size());
        std::vector<double> v = k.m;
        mt_convierte_metros_en_cm_con_precision(static_cast<uint16_t>(v.size()), v.data());
        EXPECT_EQ(v, k.cm);
        EXPECT_EQ(vvtest::take_texts(), k.reports);
    }
}

TEST(ConvierteMetrosEnCmConPrecision, CountAgainstThePointer) {
    double d[2] = {0.5, 0.7};
    mt_convierte_metros_en_cm_con_precision(0, d);
    EXPECT_EQ(vvtest::take_texts(), Texts{"distancias == NULL"});
    EXPECT_EQ(d[0], 0.5);
    EXPECT_EQ(d[1], 0.7);

    mt_convierte_metros_en_cm_con_precision(0, nullptr);
    EXPECT_TRUE(vvtest::take_texts().empty());

    mt_convierte_metros_en_cm_con_precision(3, nullptr);
    EXPECT_EQ(vvtest::take_texts(), Texts{"distancias"});
}

// The counter is 16 bits wide: the whole of a long sequence is converted.
TEST(ConvierteMetrosEnCmConPrecision, LongSequence) {
    std::vector<double> v(65535, 0.01);
    mt_convierte_metros_en_cm_con_precision(65535, v.data());
    EXPECT_EQ(v, std::vector<double>(65535, 1.));
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace
