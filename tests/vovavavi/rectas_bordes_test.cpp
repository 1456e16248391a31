// Lines and segments off the origin, and missing outputs one at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;

TEST(PointOnSegmentOffTheOrigin, OnlyThePointOfTheSegmentBelongs) {
    // (4, 3) is the midpoint of (2, -1)-(6, 7); (3, 4), its mirror, is not.
    EXPECT_EQ(mt_punto_pertenece_a_segmento(4, 3, 2, -1, 6, 7), CIERTO);
    EXPECT_EQ(mt_punto_pertenece_a_segmento(3, 4, 2, -1, 6, 7), FALSO);
    EXPECT_EQ(mt_punto_pertenece_a_segmento(4, 3, -1, 2, 6, 7), FALSO);
    EXPECT_EQ(mt_punto_pertenece_a_segmento(4, 3, 2, -1, 7, 6), FALSO);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(SideShiftOfALine, EachMissingPointIsReportedAndNothingMoves) {
    static const char *const kTextos[4] = {"(x1) != NULL", "(y1) != NULL", "(x2) != NULL",
                                           "(y2) != NULL"};
    for (int nulo = 0; nulo < 4; ++nulo) {
        double v[4] = {1, 2, 4, 6};
        double *p[4];
        for (int i = 0; i < 4; ++i) p[i] = i == nulo ? nullptr : &v[i];
        mt_desplaza_puntos_de_recta_lateralmente(p[0], p[1], p[2], p[3], 5);
        EXPECT_EQ(vvtest::take_texts(), Texts{kTextos[nulo]}) << nulo;
        const double antes[4] = {1, 2, 4, 6};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i], antes[i]) << nulo << ", " << i;
    }
}

TEST(ReferenceLineNearlyVertical, ACosineAbove1e6IsNotVertical) {
    // Through (2, 3) with cosine 5e-6: the line meets y = 13 at 2.00005, not
    // at the x of its origin.
    double x = 0, y = 0;
    const double c = 5e-6, s = std::sqrt(1 - c * c);
    EXPECT_EQ(mt_interseccion_lref_segmento_seno_coseno(2, 3, s, c, 0, 13, 5, 13, &x, &y), CIERTO);
    EXPECT_NEAR(x, 2 + 10 * c / s, 1e-9);
    EXPECT_NEAR(y, 13, 1e-9);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace
