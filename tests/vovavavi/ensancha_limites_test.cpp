// Widening a segment that lies away from the origin.
#include <gtest/gtest.h>

#include "support/puntos.h"
#include "support/reports.h"
#include "vovavavi.h"

namespace {

using vvtest::Pt;

TEST(WideningOffTheOrigin, FourCornersOfAnObliqueSegment) {
    // (1, 2)-(4, 6): direction (0.6, 0.8); a = 5 to the right, b = 10 to the left.
    double x[4], y[4];
    mt_ensancha_extremo(1, 2, 4, 6, 5, 10, &x[0], &y[0], &x[1], &y[1], &x[2], &y[2], &x[3], &y[3]);
    const Pt expected[4] = {{8, 3}, {5, -1}, {-7, 8}, {-4, 12}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(x[i], expected[i].x, 1e-14) << i;
        EXPECT_NEAR(y[i], expected[i].y, 1e-14) << i;
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace
