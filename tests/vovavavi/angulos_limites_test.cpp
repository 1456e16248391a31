// Angles of directions whose y difference is a negative zero.
#include <gtest/gtest.h>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

TEST(AnglesOfSignedZeros, NegativeZeroDifferenceIsTheZeroDirection) {
    // atan2(-0, x > 0) is -0, which is not negative: the direction stays at
    // 0, not a full turn.
    struct Case {
        const char *name;
        double x0, y0, x1, y1, x2, y2, x3, y3;
        int expected;
    } const cases[] = {
        {"P2 on the reference", 2, 0, 5, 0, 7, -0.0, 2, 4, -1},
        {"P3 on the reference", 2, 0, 5, 0, 2, 4, 7, -0.0, 1},
        {"reference at -0", 2, 0, 5, -0.0, 2, 4, 7, 0, 1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(mt_angulo_mayor(c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.expected) << c.name;
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace
