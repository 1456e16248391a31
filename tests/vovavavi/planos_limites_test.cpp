// Points in space away from the origin and the axes.
#include <gtest/gtest.h>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

TEST(PointsInSpaceOffTheAxes, CoincidenceIsAFullThreeDimensionalDistance) {
    // P1 and P2 within 1e-5: in line whatever P3 is.
    EXPECT_EQ(mt_son_tres_puntos3D_en_linea(1, 2, 3, 1, 2, 3 + 1e-6, 5, 7, 1), CIERTO);
    // P2 and P3 within 1e-5.
    EXPECT_EQ(mt_son_tres_puntos3D_en_linea(5, 7, 1, 1, 2, 3, 1, 2, 3 + 1e-6), CIERTO);
    // P2 and P3 7e-5 apart, across the line: not in line.
    EXPECT_EQ(mt_son_tres_puntos3D_en_linea(1, 2, 3, 4, 5, 6, 4 + 5e-5, 5 - 5e-5, 6), FALSO);
    // Apart, and not in line.
    EXPECT_EQ(mt_son_tres_puntos3D_en_linea(1, 2, 3, 1, 3, 2, 5, 7, 1), FALSO);
    // P3 on an end: between the two.
    EXPECT_EQ(mt_punto_intermedio_entre_dos(1, 2, 3, 5, 7, 1, 1, 2, 3 + 1e-6), CIERTO);
    EXPECT_EQ(mt_punto_intermedio_entre_dos(5, 7, 1, 1, 2, 3, 1, 2, 3 + 1e-6), CIERTO);
    EXPECT_EQ(mt_punto_intermedio_entre_dos(1, 2, 3, 5, 7, 1, 1, 3, 2), FALSO);
    // The midpoint of (1, 2, 3) and (3, 6, 11) is between them; a point
    // beyond (3, 6, 11) on the same line is not.
    EXPECT_EQ(mt_punto_intermedio_entre_dos(1, 2, 3, 3, 6, 11, 2, 4, 7), CIERTO);
    EXPECT_EQ(mt_punto_intermedio_entre_dos(1, 2, 3, 3, 6, 11, 4, 8, 15), FALSO);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(PointsInSpaceOffTheAxes, CrossProductOfThreePoints) {
    // u = P2 - P1 = (1, 2, 3), v = P3 - P2 = (4, 5, 6): u x v = (-3, 6, -3).
    double c1 = 0, c2 = 0, c3 = 0;
    mt_producto_vectorial_3ptos(2, 3, 5, 3, 5, 8, 7, 10, 14, &c1, &c2, &c3);
    EXPECT_EQ(c1, -3.0);
    EXPECT_EQ(c2, 6.0);
    EXPECT_EQ(c3, -3.0);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace
