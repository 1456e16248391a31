// Rounding to no decimals is rounding to whole numbers.
#include <gtest/gtest.h>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

TEST(RoundingToNoDecimals, GivesWholeNumbers) {
    EXPECT_EQ(prec_redondea_numero_decimales(2.4, 0), 2.);
    EXPECT_EQ(prec_redondea_numero_decimales(-7.3, 0), -7.);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace
