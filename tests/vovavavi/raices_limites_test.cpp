// Cubics with three real roots whose smallest positive one is not the only
// candidate, with a quadratic coefficient that is not zero.
#include <gtest/gtest.h>

#include <cmath>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

TEST(CubicRootsWithAQuadraticTerm, SmallestPositiveOfThreeRealRoots) {
    struct Case {
        const char *name;
        double a, b, c, d, root;
    } const cases[] = {
        {"roots 4 -1 -2", 1, -1, -10, -8, 4},
        {"roots 1 3 -2", 1, -2, -5, 6, 1},
        {"roots 2 5 -1, scaled", 2, -12, 6, 20, 2},
        {"roots 0.5 -3 -4", 2, 13, 17, -12, 0.5},
        // The candidate for the root 0 comes out exactly 0: not positive.
        {"roots 0 and 30 +- sqrt(954)", 1, -60, -54, 0, 30 + std::sqrt(954.0)},
    };
    for (const auto &k : cases) {
        EXPECT_NEAR(mt_raiz_positiva_ecuacion_tercer_grado(k.a, k.b, k.c, k.d), k.root, 1e-12)
            << k.name;
        EXPECT_NEAR(mt_primera_raiz_positiva_ecuacion_tercer_grado(k.a, k.b, k.c, k.d), k.root, 1e-12)
            << k.name;
        vvtest::clear_reports();
    }
}

}  // namespace
