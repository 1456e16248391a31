// Lines and segments off the origin, and missing outputs one at a time.
#include <gtest/gtest.h>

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

}  // namespace
