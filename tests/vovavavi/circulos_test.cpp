// The tests of src/vovavavi/circulos.cpp: common tangents, cuts of a line with
// a circle or an arc, the ellipse, one section ("// ---- ...") per behaviour.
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
const double kS3 = std::sqrt(3.0);
const double kPi = 3.141592653589793;
constexpr double kUntouched = -7;

Texts texts_with_label(const std::string &label) {
    Texts out;
    for (const auto &r : vvtest::take_reports()) {
        if (r.label == label) out.push_back(r.text);
    }
    return out;
}

// ---- common tangent of two circles -------------------------------------------------

struct TangentCase {
    const char *name;
    double xc1, yc1, r1, xc2, yc2, r2;
    vantbool lado1, lado2;
    double x1, y1, x2, y2;
};

TEST(CommonTangent, ExteriorAndInteriorOnEachSide) {
    const TangentCase cases[] = {
        {"exterior above", 0, 0, 2, 5, 0, 2, CIERTO, CIERTO, 0, 2, 5, 2},
        {"exterior below", 0, 0, 2, 5, 0, 2, FALSO, FALSO, 0, -2, 5, -2},
        {"interior, 1 left", 0, 0, 2, 5, 0, 2, CIERTO, FALSO, 1.6, 1.2, 3.4, -1.2},
        {"interior, 1 right", 0, 0, 2, 5, 0, 2, FALSO, CIERTO, 1.6, -1.2, 3.4, 1.2},
        {"exterior, larger first", 0, 0, 3, 4, 0, 1, CIERTO, CIERTO, 1.5, 1.5 * kS3, 4.5,
         kS3 / 2},
        {"exterior, larger second", 0, 0, 1, 4, 0, 3, CIERTO, CIERTO, -0.5, kS3 / 2, 2.5,
         1.5 * kS3},
        {"exterior, larger first, below", 0, 0, 3, 4, 0, 1, FALSO, FALSO, 1.5, -1.5 * kS3, 4.5,
         -kS3 / 2},
        {"interior, unequal radii", 0, 0, 1, 6, 0, 2, CIERTO, FALSO, 0.5, kS3 / 2, 5, -kS3},
        // the line of centres turned: sides follow C1 -> C2
        {"exterior, vertical line of centres", 1, 1, 1, 1, 4, 1, CIERTO, CIERTO, 0, 1, 0, 4},
        // radii within 1e-5: the exact quarter turn, no arc cosine
        {"nearly equal radii", 0, 0, 1, 3, 0, 1 + 5e-6, CIERTO, CIERTO, 0, 1, 3, 1 + 5e-6},
    };
    for (const auto &k : cases) {
        double x1 = kUntouched, y1 = kUntouched, x2 = kUntouched, y2 = kUntouched;
        mt_calcula_tangente_comun_a_dos_circulos(k.xc1, k.yc1, k.r1, k.xc2, k.yc2, k.r2, k.lado1,
                                                 &x1, &y1, k.lado2, &x2, &y2);
        EXPECT_NEAR(x1, k.x1, 1e-14) << k.name;
        EXPECT_NEAR(y1, k.y1, 1e-14) << k.name;
        EXPECT_NEAR(x2, k.x2, 1e-14) << k.name;
        EXPECT_NEAR(y2, k.y2, 1e-14) << k.name;
        EXPECT_TRUE(vvtest::take_texts().empty()) << k.name;
    }
}

TEST(CommonTangent, ImpossibleTangentsGiveNaNAndReports) {
    // Exterior tangent of a circle inside another.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    mt_calcula_tangente_comun_a_dos_circulos(0, 0, 3, 1, 0, 1, CIERTO, &x1, &y1, CIERTO, &x2, &y2);
    EXPECT_TRUE(std::isnan(x1) && std::isnan(y1) && std::isnan(x2) && std::isnan(y2));
    EXPECT_EQ(texts_with_label(vvtest::kVovavavi),
              (Texts{"l >= r_mayor - r_menor", "n > 0.", "n > 0."}));

    // Interior tangent of overlapping circles.
    mt_calcula_tangente_comun_a_dos_circulos(0, 0, 2, 3, 0, 2, FALSO, &x1, &y1, CIERTO, &x2, &y2);
    EXPECT_TRUE(std::isnan(x1) && std::isnan(y1) && std::isnan(x2) && std::isnan(y2));
    // A NaN point passes "n < 0." (reported only for n >= 0) but not "n > 0.".
    EXPECT_EQ(texts_with_label(vvtest::kVovavavi), (Texts{"l >= r1 + r2", "n > 0."}));

    // Touching circles, centres (1, 2) and (6, 2), radii 2 and 3: l equals
    // r1 + r2, so the tangent exists; its point (3, 2) lies on the line of
    // centres, on neither side.
    mt_calcula_tangente_comun_a_dos_circulos(1, 2, 2, 6, 2, 3, CIERTO, &x1, &y1, FALSO, &x2, &y2);
    EXPECT_EQ(x1, 3);
    EXPECT_EQ(y1, 2);
    EXPECT_EQ(x2, 3);
    EXPECT_EQ(y2, 2);
    EXPECT_EQ(texts_with_label(vvtest::kVovavavi), (Texts{"n > 0.", "n < 0."}));
}

TEST(CommonTangent, SideChecksCompareWithOne) {
    // lado 2 is "not FALSO" for the turn but not 1 for the side check.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    mt_calcula_tangente_comun_a_dos_circulos(0, 0, 2, 5, 0, 2, 2, &x1, &y1, 2, &x2, &y2);
    EXPECT_NEAR(y1, 2, 1e-15);
    EXPECT_NEAR(y2, 2, 1e-15);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"n < 0.", "n < 0."}));
}

TEST(CommonTangent, NullOutputsAreReportedAndSkipped) {
    double y1 = kUntouched, x2 = kUntouched;
    mt_calcula_tangente_comun_a_dos_circulos(0, 0, 2, 5, 0, 2, CIERTO, nullptr, &y1, CIERTO, &x2,
                                             nullptr);
    EXPECT_NEAR(y1, 2, 1e-15);
    EXPECT_NEAR(x2, 5, 1e-15);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(x1) != NULL", "(y2) != NULL"}));

    mt_calcula_tangente_comun_a_dos_circulos(0, 0, 2, 5, 0, 2, CIERTO, nullptr, nullptr, FALSO,
                                             nullptr, nullptr);
    EXPECT_EQ(vvtest::take_texts(),
              (Texts{"(x1) != NULL", "(y1) != NULL", "(x2) != NULL", "(y2) != NULL"}));
}

TEST(CommonTangent, ConcentricCirclesReportTheZeroLengthLineOfCentres) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    mt_calcula_tangente_comun_a_dos_circulos(1, 1, 1, 1, 1, 2, CIERTO, &x1, &y1, CIERTO, &x2, &y2);
    const auto reports = vvtest::take_reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports[0].formatted);
    EXPECT_EQ(reports[0].text, "dy != 0. (mt_parametros_segmento): (1.000000, 1.000000)");
    EXPECT_EQ(reports[0].label, vvtest::kVovavavi);
}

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

// ---- cuts of a line with a circle ---------------------------------------------------

struct LineCircleCase {
    const char *name;
    double xc, yc, r, x0, y0, dx, dy;
    int16_t count;
    double x1, y1, x2, y2;
    Texts reports;
};

TEST(LineCircleCuts, CountsPointsAndOrder) {
    const double h = std::sqrt(0.5);
    const LineCircleCase cases[] = {
        {"secant", 0, 0, 1, 0, 0, 1, 0, 2, 1, 0, -1, 0, {}},
        {"tangent", 0, 0, 1, 0, 1, 1, 0, 1, 0, 1, kUntouched, kUntouched, {}},
        {"missing", 0, 0, 1, 0, 2, 1, 0, 0, kUntouched, kUntouched, kUntouched, kUntouched, {}},
        {"vertical", 0, 0, 1, 0.5, 0, 0, 1, 2, 0.5, kS3 / 2, 0.5, -kS3 / 2, {}},
        {"vertical, downwards", 0, 0, 1, 0.5, 0, 0, -1, 2, 0.5, kS3 / 2, 0.5, -kS3 / 2, {}},
        {"vertical tangent", 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, kUntouched, kUntouched, {}},
        {"vertical, missing", 0, 0, 1, 1.5, 0, 0, 1, 0, kUntouched, kUntouched, kUntouched,
         kUntouched, {}},
        // Roots exactly 1e-5 apart are two points; closer, one.
        {"chord of exactly 1e-5", 0, 0, 1e-5 / 2, -3.25, 0, 1, 0, 2, 5e-6, 0, -5e-6, 0, {}},
        {"chord of 8e-6", 0, 0, 4e-6, -3.25, 0, 1, 0, 1, 4e-6, 0, kUntouched, kUntouched, {}},
        {"vertical chord of exactly 1e-5", 0, 0, 1e-5 / 2, 0, 7.5, 0, 1, 2, 0, 5e-6, 0, -5e-6, {}},
        {"vertical chord of 8e-6", 0, 0, 4e-6, 0, 7.5, 0, 1, 1, 0, 4e-6, kUntouched, kUntouched,
         {}},
        {"diagonal, offset circle", 2, 3, std::sqrt(2.0), 2, 3, h, h, 2, 3, 4, 1, 2, {}},
        // Slope 1 gives a = 2: a discriminant of -2.65e-6 is above -a * a * 1e-6
        // and counts as a tangent; one of -4.35e-6 misses.
        {"diagonal, just missing within the tolerance", 3, 1, 1.5, 2, 2.1213205, h, h, 1,
         1.93933975, 2.06066025, kUntouched, kUntouched, {}},
        {"diagonal, missing beyond the tolerance", 3, 1, 1.5, 2, 2.1213206, h, h, 0, kUntouched,
         kUntouched, kUntouched, kUntouched, {}},
        {"direction not unit", 0, 0, 1, 0.5, 0, 0, 0.5, 2, 0.5, kS3 / 2, 0.5, -kS3 / 2,
         {"fabs(fabs(A) - 1.) < precision"}},
    };
    for (const auto &k : cases) {
        double x1 = kUntouched, y1 = kUntouched, x2 = kUntouched, y2 = kUntouched;
        const int16_t n = mt_num_puntos_corte_recta_con_circulo_en_plano(
            k.xc, k.yc, k.r, k.x0, k.y0, k.dx, k.dy, &x1, &y1, &x2, &y2);
        EXPECT_EQ(n, k.count) << k.name;
        EXPECT_NEAR(x1, k.x1, 1e-14) << k.name;
        EXPECT_NEAR(y1, k.y1, 1e-14) << k.name;
        EXPECT_NEAR(x2, k.x2, 1e-14) << k.name;
        EXPECT_NEAR(y2, k.y2, 1e-14) << k.name;
        EXPECT_EQ(vvtest::take_texts(), k.reports) << k.name;
    }
}

TEST(LineCircleCuts, NearVerticalLineKeepsItsOwnX) {
    // |dx| below the precision: the x written is x0, bit for bit.
    const double dx = 1e-6;
    const double dy = std::sqrt(1 - dx * dx);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    EXPECT_EQ(mt_num_puntos_corte_recta_con_circulo_en_plano(0, 0, 1, 0.5, 10, dx, dy, &x1, &y1,
                                                             &x2, &y2),
              2);
    EXPECT_EQ(x1, 0.5);
    EXPECT_EQ(x2, 0.5);
    EXPECT_GT(y1, y2);
    // With a precision below |dx| the line is solved in x; its two x lie
    // within 1e-5 of each other, so the cut counts as one.
    EXPECT_EQ(mt_num_puntos_corte_recta_con_circ_en_plano_prec(0, 0, 1, 0.5, 10, dx, dy, 1e-7, &x1,
                                                               &y1, &x2, &y2),
              1);
    EXPECT_NE(x1, 0.5);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(LineCircleCuts, NullOutputsAreReportedAndSkipped) {
    double x1 = kUntouched;
    EXPECT_EQ(mt_num_puntos_corte_recta_con_circulo_en_plano(0, 0, 1, 0, 0, 1, 0, &x1, nullptr,
                                                             nullptr, nullptr),
              2);
    EXPECT_EQ(x1, 1);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(coord_y_punto1) != NULL", "(coord_x_punto2) != NULL",
                                           "(coord_y_punto2) != NULL"}));
}

TEST(LineCircleCuts, NullOutputOfAnObliqueOrTangentLine) {
    // Circle (5, 3) of radius sqrt(2), the diagonal through its centre: cuts
    // (6, 4) and (4, 2); the second y is still -(A * x + K) / B.
    const double h = std::sqrt(0.5);
    double x1 = kUntouched, y1 = kUntouched, y2 = kUntouched;
    EXPECT_EQ(mt_num_puntos_corte_recta_con_circulo_en_plano(5, 3, std::sqrt(2.0), 5, 3, h, h, &x1,
                                                             &y1, nullptr, &y2),
              2);
    EXPECT_NEAR(x1, 6, 1e-14);
    EXPECT_NEAR(y1, 4, 1e-14);
    EXPECT_NEAR(y2, 2, 1e-14);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(coord_x_punto2) != NULL"}));
    // The line y = 4 touches the circle (5, 3) of radius 1 at (5, 4): one cut.
    x1 = y1 = y2 = kUntouched;
    EXPECT_EQ(mt_num_puntos_corte_recta_con_circulo_en_plano(5, 3, 1, 2, 4, 1, 0, &x1, &y1, nullptr,
                                                             &y2),
              1);
    EXPECT_EQ(x1, 5.0);
    EXPECT_EQ(y1, 4.0);
    EXPECT_EQ(y2, kUntouched);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(coord_x_punto2) != NULL"}));
    // Vertical lines: x = 5.5 cuts that circle at y = 3 +- sqrt(0.75), and
    // x = 6 touches it at (6, 3), a discriminant of exactly 0.
    x1 = y1 = y2 = kUntouched;
    EXPECT_EQ(mt_num_puntos_corte_recta_con_circulo_en_plano(5, 3, 1, 5.5, 0, 0, 1, &x1, &y1, nullptr,
                                                             &y2),
              2);
    EXPECT_EQ(x1, 5.5);
    EXPECT_NEAR(y1, 3 + std::sqrt(0.75), 1e-14);
    EXPECT_NEAR(y2, 3 - std::sqrt(0.75), 1e-14);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(coord_x_punto2) != NULL"}));
    x1 = y1 = y2 = kUntouched;
    EXPECT_EQ(mt_num_puntos_corte_recta_con_circulo_en_plano(5, 3, 1, 6, 0, 0, 1, &x1, &y1, nullptr,
                                                             &y2),
              1);
    EXPECT_EQ(x1, 6.0);
    EXPECT_EQ(y1, 3.0);
    EXPECT_EQ(y2, kUntouched);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(coord_x_punto2) != NULL"}));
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

// ---- cuts of a line with an arc -------------------------------------------------------

struct LineArcCase {
    const char *name;
    double xi, yi, angulo;  // centre at the origin
    double x0, y0, dx, dy;
    int16_t count;
    double x1, y1, x2, y2;
};

TEST(LineArcCuts, OnlyCutsOnTheArcCountAndFillTheFirstSlotFirst) {
    const LineArcCase cases[] = {
        {"quarter", 1, 0, 90, 0, 0.5, 1, 0, 1, kS3 / 2, 0.5, kUntouched, kUntouched},
        {"quarter clockwise", 1, 0, -90, 0, 0.5, 1, 0, 0, kUntouched, kUntouched, kUntouched,
         kUntouched},
        {"half", 1, 0, 180, 0, 0.5, 1, 0, 2, kS3 / 2, 0.5, -kS3 / 2, 0.5},
        {"only the second cut", 0, 1, 90, 0, 0.5, 1, 0, 1, -kS3 / 2, 0.5, kUntouched,
         kUntouched},
        {"clockwise through the bottom", 1, 0, -180, 0, -0.5, 1, 0, 2, kS3 / 2, -0.5, -kS3 / 2,
         -0.5},
        // above the centre only the arc's ends can be accepted
        {"vertical through the centre", 1, 0, 180, 0, 0, 0, 1, 0, kUntouched, kUntouched,
         kUntouched, kUntouched},
        {"vertical, at the arc's end", 1, 0, 90, 0, 0, 0, 1, 1, 0, 1, kUntouched, kUntouched},
    };
    for (const auto &k : cases) {
        double x1 = kUntouched, y1 = kUntouched, x2 = kUntouched, y2 = kUntouched;
        const int16_t n = mt_num_puntos_corte_recta_con_arco_en_plano(
            0, 0, k.xi, k.yi, k.angulo, k.x0, k.y0, k.dx, k.dy, &x1, &y1, &x2, &y2);
        EXPECT_EQ(n, k.count) << k.name;
        EXPECT_NEAR(x1, k.x1, 1e-14) << k.name;
        EXPECT_NEAR(y1, k.y1, 1e-14) << k.name;
        EXPECT_NEAR(x2, k.x2, 1e-14) << k.name;
        EXPECT_NEAR(y2, k.y2, 1e-14) << k.name;
        EXPECT_TRUE(vvtest::take_texts().empty()) << k.name;
    }
}

TEST(LineArcCuts, ALineMissingTheCircleCutsNoArc) {
    // Centre (1, 0), from (2, 0) through 270 degrees: the arc passes the
    // origin.  The line y = 5 misses the circle.
    double x1 = kUntouched, y1 = kUntouched, x2 = kUntouched, y2 = kUntouched;
    EXPECT_EQ(mt_num_puntos_corte_recta_con_arco_en_plano(1, 0, 2, 0, 270, 5, 5, 1, 0, &x1, &y1,
                                                          &x2, &y2),
              0);
    EXPECT_EQ(x1, kUntouched);
    EXPECT_EQ(y1, kUntouched);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(LineArcCuts, OutputsAreOptional) {
    EXPECT_EQ(mt_num_puntos_corte_recta_con_arco_en_plano(3, 4, 4, 4, 180, 0, 4.5, 1, 0, nullptr,
                                                          nullptr, nullptr, nullptr),
              2);
    EXPECT_TRUE(vvtest::take_texts().empty());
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

// ---- point of an ellipse ---------------------------------------------------------------

struct EllipseCase {
    const char *name;
    double ang, rx, ry, ex, ey, giro;
    double dx, dy;  // expected point minus the centre (10, 20)
};

TEST(EllipsePoint, DirectionScalesAndRotation) {
    const double d = 2 / std::sqrt(5.0);
    const EllipseCase cases[] = {
        {"along x", 0, 2, 1, 1, 1, 0, 2, 0},
        {"along y", kPi / 2, 2, 1, 1, 1, 0, 0, 1},
        {"along -x", kPi, 2, 1, 1, 1, 0, -2, 0},
        {"along -y", 3 * kPi / 2, 2, 1, 1, 1, 0, 0, -1},
        {"45 degrees", kPi / 4, 2, 1, 1, 1, 0, d, d},
        {"135 degrees", 3 * kPi / 4, 2, 1, 1, 1, 0, -d, d},
        // on y = x / 2: x^2 / 4 + x^2 / 4 = 1
        {"slope 1/2", std::atan(0.5), 2, 1, 1, 1, 0, std::sqrt(2.0), std::sqrt(0.5)},
        // the angle whose sine rounds to 1e-6 exactly: still oblique, y not the centre's
        {"sine exactly 1e-6", 0x1.0c6f7a0b5f0ap-20, 2, 1, 1, 1, 0, 2 - 4e-12, 2e-6},
        {"scaled, no rotation", 0, 2, 1, 3, 1, 0, 6, 0},
        {"turned a quarter", kPi / 2, 2, 1, 1, 1, kPi / 2, 0, 2},
        {"negative turn is ignored", kPi / 2, 2, 1, 1, 1, -kPi / 2, 0, 1},
        // unequal scales with a turn: found on the unscaled ellipse, then
        // scaled along its own axes and turned
        {"unequal scales, turned", 3 * kPi / 4, 2, 1.5, 2, 1, kPi / 2, -1.2, 2.4},
    };
    for (const auto &k : cases) {
        double px = kUntouched, py = kUntouched;
        mt_calcula_punto_perimetro_elipse(k.ang, 10, 20, k.rx, k.ry, k.ex, k.ey, k.giro, &px, &py);
        EXPECT_NEAR(px - 10, k.dx, 1e-13) << k.name;
        EXPECT_NEAR(py - 20, k.dy, 1e-13) << k.name;
        EXPECT_TRUE(vvtest::take_texts().empty()) << k.name;
    }
}

// A turn of exactly 1e-6 is a turn: the scales and the rotation both apply,
// as for any larger turn.  Each point is found on the axis-parallel ellipse,
// scaled where the scales differ, then turned by g about the centre.
TEST(EllipsePoint, TurnOfExactly1eMinus6IsApplied) {
    const double g = 1e-6, cg = std::cos(g), sg = std::sin(g);
    const double q = std::sqrt(3.2);  // 45 degrees on half-axes 4 and 2
    const EllipseCase cases[] = {
        {"unequal scales, along x", 0, 2, 1, 3, 1, g, 6 * cg, 6 * sg},
        {"unequal scales, along y", kPi / 2 + g, 2, 1, 1, 3, g, -3 * sg, 3 * cg},
        {"equal scales, along y", kPi / 2, 2, 1, 1, 1, g, -sg, cg},
        {"equal scales, oblique", kPi / 4 + g, 2, 1, 2, 2, g, q * cg - q * sg, q * sg + q * cg},
    };
    for (const auto &k : cases) {
        double px = kUntouched, py = kUntouched;
        mt_calcula_punto_perimetro_elipse(k.ang, 10, 20, k.rx, k.ry, k.ex, k.ey, k.giro, &px, &py);
        EXPECT_NEAR(px - 10, k.dx, 1e-12) << k.name;
        EXPECT_NEAR(py - 20, k.dy, 1e-12) << k.name;
        EXPECT_TRUE(vvtest::take_texts().empty()) << k.name;
    }
}

TEST(EllipsePoint, ExactAxisPointsAndDegenerateAxes) {
    double px = 0, py = 0;
    mt_calcula_punto_perimetro_elipse(kPi / 2, 10, 20, 2, 1, 1, 1, 0, &px, &py);
    EXPECT_EQ(px, 10);
    EXPECT_EQ(py, 21);
    EXPECT_TRUE(vvtest::take_texts().empty());

    mt_calcula_punto_perimetro_elipse(0, 10, 20, 0, 1e-6, 1, 1, 0, &px, &py);
    EXPECT_EQ(px, 10);
    EXPECT_EQ(py, 20);
    EXPECT_EQ(vvtest::take_texts(), Texts{"rx > 0.000001 || ry > 0.000001"});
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

}  // namespace
