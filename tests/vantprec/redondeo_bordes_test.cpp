// Rounding to no decimals is rounding to whole numbers.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

TEST(RoundingToNoDecimals, GivesWholeNumbers) {
    EXPECT_EQ(prec_redondea_numero_decimales(2.4, 0), 2.);
    EXPECT_EQ(prec_redondea_numero_decimales(-7.3, 0), -7.);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace

namespace {

TEST(RoundingUpInSteps, OneStepOfTheZeroBandIsZero) {
    // In steps of 1e-12 a single step is 1e-12 exactly, the edge of the band.
    for (double x : {1e-12, -1e-12, 0.5e-12}) {
        const double r = prec_redondea_decimales_por_exceso(x, 1e-12);
        EXPECT_EQ(std::bit_cast<uint64_t>(r), std::bit_cast<uint64_t>(0.0)) << x;
    }
    EXPECT_EQ(prec_redondea_decimales_por_exceso(1.5e-12, 1e-12), 2. / 1e12);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace
