// The origin tolerance of a ray at its exact value.
#include <gtest/gtest.h>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

TEST(RayOriginTolerance, ACutExactly1e11BehindTheOriginIsNotOnTheRay) {
    // The vertical segment x = 0 is cut at (0, 0), 1e-11 behind an origin at
    // (1e-11, 0) looking along +x: not within the tolerance, and behind.
    double x = 7, y = 7;
    EXPECT_EQ(mt_interseccion_rayo_segmento(1e-11, 0, 0, 0, -1, 0, 1, &x, &y), FALSO);
    // Looking along -x the same cut is ahead.
    EXPECT_EQ(mt_interseccion_rayo_segmento(1e-11, 0, 3.141592653589793, 0, -1, 0, 1, &x, &y),
              CIERTO);
    EXPECT_EQ(x, 0.0);
    // Half as far behind, the cut counts as the origin itself.
    x = 7;
    EXPECT_EQ(mt_interseccion_rayo_segmento(5e-12, 0, 0, 0, -1, 0, 1, &x, &y), CIERTO);
    EXPECT_EQ(x, 0.0);
    // The same in y, for a vertical ray.
    EXPECT_EQ(mt_interseccion_rayo_segmento(0, 1e-11, 1.5707963267948966, -1, 0, 1, 0, &x, &y),
              FALSO);
    EXPECT_EQ(mt_interseccion_rayo_segmento(0, 5e-12, 1.5707963267948966, -1, 0, 1, 0, &x, &y),
              CIERTO);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace
