// Widened sides off the axes: the single corner of parallel sides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

TEST(ParallelSidesOffTheAxes, TheSingleCornerIsTheVertexMovedLeftByTheLargerOffset) {
    // Both sides along (0.6, 0.8) from (2, 3); offsets 1 and 2 (or 2 and 1).
    for (const bool segundo_mayor : {true, false}) {
        double xc = -7, yc = -7;
        mt_ensancha_lados_dir(2, 3, 5, 0.6, 0.8, segundo_mayor ? 1 : 2, 5, 0.6, 0.8,
                              segundo_mayor ? 2 : 1, &xc, &yc, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr);
        EXPECT_NEAR(xc, 2 - 2 * 0.8, 1e-15) << segundo_mayor;
        EXPECT_NEAR(yc, 3 + 2 * 0.6, 1e-15) << segundo_mayor;
        EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{}) << segundo_mayor;
    }
}

}  // namespace
