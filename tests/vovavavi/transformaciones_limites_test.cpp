// Transforms from a start point away from the origin.
#include <gtest/gtest.h>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

TEST(TransformsOffTheOrigin, DisplacementFromAnyStartPoint) {
    // Along (0.6, 0.8) by 5 and across by 10 from (3, -7).
    double x = 0, y = 0;
    mt_desplaza_punto(3, -7, 5, 10, 0.6, 0.8, &x, &y);
    EXPECT_NEAR(x, 3 + 3 - 8, 1e-14);
    EXPECT_NEAR(y, -7 + 4 + 6, 1e-14);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace
