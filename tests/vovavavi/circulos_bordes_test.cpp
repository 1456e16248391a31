// Circles at the bounds of their checks and branches: tangent circles whose
// centres are exactly the difference or the sum of the radii apart, and the
// cuts of a line whose outputs are partly missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;

bool contiene(const Texts &t, const std::string &s) { return std::find(t.begin(), t.end(), s) != t.end(); }

TEST(CommonTangentOfTouchingCircles, CentresExactlyTheDifferenceOrTheSumApart) {
    // Centres (1, 2) and (4, 6), 5 apart along (0.6, 0.8).
    struct Case {
        const char *name;
        double r1, r2;
        vantbool lado1, lado2;
        double x, y;  // both tangent points: where the circles touch
        const char *no_report;
    } const cases[] = {
        {"inside, radii 5 and 10", 5, 10, 1, 1, -2, -2, "l >= r_mayor - r_menor"},
        {"inside, radii 5 and 10, other side", 5, 10, 0, 0, -2, -2, "l >= r_mayor - r_menor"},
        {"outside, radii 2 and 3", 2, 3, 1, 0, 2.2, 3.6, "l >= r1 + r2"},
        {"outside, radii 2 and 3, other side", 2, 3, 0, 1, 2.2, 3.6, "l >= r1 + r2"},
    };
    for (const auto &k : cases) {
        double x1 = -7, y1 = -7, x2 = -7, y2 = -7;
        mt_calcula_tangente_comun_a_dos_circulos(1, 2, k.r1, 4, 6, k.r2, k.lado1, &x1, &y1, k.lado2,
                                                 &x2, &y2);
        EXPECT_NEAR(x1, k.x, 1e-14) << k.name;
        EXPECT_NEAR(y1, k.y, 1e-14) << k.name;
        EXPECT_NEAR(x2, k.x, 1e-14) << k.name;
        EXPECT_NEAR(y2, k.y, 1e-14) << k.name;
        // The points lie on the line of centres, so the side checks may
        // report; the distance check holds at equality.
        const Texts t = vvtest::take_texts();
        EXPECT_FALSE(contiene(t, k.no_report)) << k.name;
        EXPECT_FALSE(contiene(t, "fabs(CUAD(*x1 - xc1) + CUAD(*y1 - yc1) - CUAD(r1)) < .000001")) << k.name;
        EXPECT_FALSE(contiene(t, "fabs(CUAD(*x2 - xc2) + CUAD(*y2 - yc2) - CUAD(r2)) < .000001")) << k.name;
    }
}

TEST(LineCircleCutsWithMissingOutputs, TheOthersAreThoseOfTheFullCall) {
    // Circles and lines off the origin: oblique, near vertical with a
    // direction a little off unit length (within the precision), tangent.
    struct Case {
        const char *name;
        double xc, yc, r, x0, y0, dx, dy;
        int16_t num;
    } const cases[] = {
        {"oblique", 3, 2, 2, 1, 0.5, 0.6, 0.8, 2},
        {"oblique, steep", -2, 5, 3, -1, 1, 0.28, -0.96, 2},
        {"near vertical", 3, 2, 2, 4, -1, 1e-7, 1 + 2e-6, 2},
        {"near vertical, downwards", 3, 2, 2, 1.5, 7, -2e-7, -(1 - 3e-6), 2},
        {"tangent", 3, 2, 2, 1, 4, 0.8, 0., 1},
    };
    for (const auto &k : cases) {
        double todo[4] = {-7, -7, -7, -7};
        const int16_t n = mt_num_puntos_corte_recta_con_circulo_en_plano(
            k.xc, k.yc, k.r, k.x0, k.y0, k.dx, k.dy, &todo[0], &todo[1], &todo[2], &todo[3]);
        EXPECT_EQ(n, k.num) << k.name;
        EXPECT_EQ(vvtest::take_texts(), Texts{}) << k.name;
        static const char *const kTextos[4] = {"(coord_x_punto1) != NULL", "(coord_y_punto1) != NULL",
                                               "(coord_x_punto2) != NULL", "(coord_y_punto2) != NULL"};
        for (int nulo = 0; nulo < 4; ++nulo) {
            for (int prec = 0; prec < 2; ++prec) {
                double o[4] = {-7, -7, -7, -7};
                double *p[4];
                for (int i = 0; i < 4; ++i) p[i] = i == nulo ? nullptr : &o[i];
                const int16_t m =
                    prec == 0 ? mt_num_puntos_corte_recta_con_circulo_en_plano(
                                    k.xc, k.yc, k.r, k.x0, k.y0, k.dx, k.dy, p[0], p[1], p[2], p[3])
                              : mt_num_puntos_corte_recta_con_circ_en_plano_prec(
                                    k.xc, k.yc, k.r, k.x0, k.y0, k.dx, k.dy, 1e-5, p[0], p[1], p[2],
                                    p[3]);
                SCOPED_TRACE(::testing::Message() << k.name << ", output " << nulo << " missing"
                                                  << (prec ? ", precision given" : ""));
                EXPECT_EQ(m, n);
                for (int i = 0; i < 4; ++i) EXPECT_EQ(o[i], i == nulo ? -7. : todo[i]) << i;
                EXPECT_EQ(vvtest::take_texts(), Texts{kTextos[nulo]});
            }
        }
    }
}

TEST(EllipsePointAtTheEqualScalesBound, ADifferenceOfExactlyTheBoundIsNotEqual) {
    // Semi-axes or scales exactly 1e-4 apart are not equal: the point is
    // found on the unscaled ellipse, on the ray turned back by giro, and then
    // scaled along the ellipse's own axes and turned.  Turned back and
    // unscaled, it lies on that ellipse and on that ray.
    struct Case {
        const char *name;
        double rx, ry, ex, ey;
    } const cases[] = {
        {"semi-axes 1e-4 apart", 2e-4, 1e-4, 2, 3},
        {"scales 1e-4 apart", 2, 3, 2e-4, 1e-4},
    };
    const double xc = 5, yc = 7, giro = 0.5, ang = 1.2;
    for (const auto &k : cases) {
        double px = 0, py = 0;
        mt_calcula_punto_perimetro_elipse(ang, xc, yc, k.rx, k.ry, k.ex, k.ey, giro, &px, &py);
        const double dx = px - xc, dy = py - yc;
        const double u = (std::cos(giro) * dx + std::sin(giro) * dy) / k.ex;
        const double v = (std::cos(giro) * dy - std::sin(giro) * dx) / k.ey;
        EXPECT_NEAR((u / k.rx) * (u / k.rx) + (v / k.ry) * (v / k.ry), 1., 1e-9) << k.name;
        EXPECT_NEAR((u * std::sin(ang - giro) - v * std::cos(ang - giro)) / std::hypot(u, v), 0.,
                    1e-9)
            << k.name;
        EXPECT_EQ(vvtest::take_texts(), Texts{}) << k.name;
    }
}

TEST(EllipsePointWithEqualScales, IsThePointOfTheScaledAxes) {
    // Equal scales go into the semi-axes: the point is, bit for bit, that of
    // the ellipse with the axes scaled and no scales, turned or not.
    for (const double giro : {0., 0.5}) {
        for (const double ang : {0.3, 1.2, 2.5, 4.0}) {
            double px = 0, py = 0, qx = 0, qy = 0;
            mt_calcula_punto_perimetro_elipse(ang, 5, 7, 2, 1.5, 3, 3, giro, &px, &py);
            mt_calcula_punto_perimetro_elipse(ang, 5, 7, 2. * 3., 1.5 * 3., 1, 1, giro, &qx, &qy);
            EXPECT_EQ(px, qx) << giro << ", " << ang;
            EXPECT_EQ(py, qy) << giro << ", " << ang;
        }
    }
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(LineArcCutsOffTheOrigin, BothCutsOfTheUpperHalfOfAnAsymmetricCircle) {
    // Centre (3, 1), from (8, 1) half a turn counter-clockwise; the line
    // y = 4 cuts that half at (7, 4) and (-1, 4).
    double x1 = -7, y1 = -7, x2 = -7, y2 = -7;
    EXPECT_EQ(mt_num_puntos_corte_recta_con_arco_en_plano(3, 1, 8, 1, 180, 0, 4, 1, 0, &x1, &y1, &x2, &y2), 2);
    const bool orden = x1 > x2;
    EXPECT_NEAR(orden ? x1 : x2, 7, 1e-12);
    EXPECT_NEAR(orden ? x2 : x1, -1, 1e-12);
    EXPECT_NEAR(y1, 4, 1e-12);
    EXPECT_NEAR(y2, 4, 1e-12);
    // Clockwise the half below holds neither.
    EXPECT_EQ(mt_num_puntos_corte_recta_con_arco_en_plano(3, 1, 8, 1, -180, 0, 4, 1, 0, &x1, &y1, &x2, &y2), 0);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(LineArcCutsOffTheOrigin, AZeroSweepIsCounterClockwiseAndSoAFullTurn) {
    // Centre (3, 1), from (8, 1) sweeping 0 degrees: a counter-clockwise arc
    // that ends where it starts, the whole circle (each cut's position on it
    // reports the equal ends twice).  The line y = 1 cuts it at both ends of
    // its diameter.
    double x1 = -7, y1 = -7, x2 = -7, y2 = -7;
    EXPECT_EQ(mt_num_puntos_corte_recta_con_arco_en_plano(3, 1, 8, 1, 0, 0, 1, 1, 0, &x1, &y1, &x2, &y2), 2);
    EXPECT_NEAR(x1, 8, 1e-12);
    EXPECT_NEAR(y1, 1, 1e-12);
    EXPECT_NEAR(x2, -2, 1e-12);
    EXPECT_NEAR(y2, 1, 1e-12);
    EXPECT_EQ(vvtest::take_texts(), Texts(4, "lpDistFin < lpDistOrg"));
}

TEST(LineArcCutsOffTheOrigin, ATangentLineTouchesTheArcOnce) {
    // Centre (3, 1), from (8, 1) half a turn counter-clockwise; the line
    // through (10, 2) along (-4, 3) touches the circle at (6, 5), on the
    // arc.  Clockwise the arc is the lower half and is not touched.
    double x1 = -7, y1 = -7, x2 = -7, y2 = -7;
    EXPECT_EQ(mt_num_puntos_corte_recta_con_arco_en_plano(3, 1, 8, 1, 180, 10, 2, -4, 3, &x1, &y1, &x2, &y2), 1);
    EXPECT_NEAR(x1, 6, 1e-12);
    EXPECT_NEAR(y1, 5, 1e-12);
    EXPECT_EQ(x2, -7.);
    EXPECT_EQ(y2, -7.);
    x1 = y1 = -7;
    EXPECT_EQ(mt_num_puntos_corte_recta_con_arco_en_plano(3, 1, 8, 1, -180, 10, 2, -4, 3, &x1, &y1, &x2, &y2), 0);
    EXPECT_EQ(x1, -7.);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

}  // namespace

namespace {

TEST(LineCircleCutsWhereTheDiscriminantOverflows, TheCheckedStepsStillGiveTheCuts) {
    // A vertical line through a circle at (0, 1e154) of radius 1e154: the
    // square of the linear coefficient overflows, the circle's own terms do not.
    double x1 = -1., y1 = -1., x2 = -1., y2 = -1.;
    const int16_t n = mt_num_puntos_corte_recta_con_circulo_en_plano(0., 1e154, 1e154, 0., 5., 0.,
                                                                     1., &x1, &y1, &x2, &y2);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(x1, 0.);
    EXPECT_EQ(x2, 0.);
    EXPECT_NE(y1, -1.);
    EXPECT_NE(y2, -1.);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace
