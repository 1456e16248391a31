// The tests of src/vovavavi/rectas.cpp: lines and segment parameters, one
// section ("// ---- ...") per behaviour.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const char kCaller[] = "llamador (OTRO.DLL)";

// ---- segment parameters -----------------------------------------------------

TEST(SegmentParameters, AxisCasesAreExactAndObliqueDivides) {
    struct Case {
        double x1, y1, x2, y2;
        double l, ux, uy;
    } const cases[] = {
        {1, 1, 1, 5, 4, 0, 1},
        {1, 5, 1, 1, 4, 0, -1},
        {5, 1, 1, 1, 4, -1, 0},
        {1, 1, 5, 1, 4, 1, 0},
        {0, 0, 3, 4, 5, 0.6, 0.8},
        {3, 4, 0, 0, 5, -0.6, -0.8},
        {0, 0, 1, 1, std::sqrt(2.0), 1 / std::sqrt(2.0), 1 / std::sqrt(2.0)},
        // A NaN difference counts as zero.
        {0, 0, kNaN, 3, 3, 0, 1},
        {0, 0, kNaN, -3, 3, 0, -1},
        {0, 0, 2, kNaN, 2, 1, 0},
        {0, 0, -2, kNaN, 2, -1, 0},
    };
    for (const auto &c : cases) {
        double l = -1, ux = -1, uy = -1;
        f_mt_parametros_segmento(c.x1, c.y1, c.x2, c.y2, &l, &ux, &uy, kCaller, 7);
        EXPECT_EQ(l, c.l) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_EQ(ux, c.ux) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_EQ(uy, c.uy) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
    EXPECT_TRUE(vvtest::take_texts().empty());

    // The axis cases do not divide: a huge dy still gives exactly (0, 1).
    double l = 0, ux = 9, uy = 9;
    f_mt_parametros_segmento(0, -1e308, 0, 1e308, &l, &ux, &uy, kCaller, 7);
    EXPECT_EQ(l, std::numeric_limits<double>::infinity());
    EXPECT_EQ(ux, 0.0);
    EXPECT_EQ(uy, 1.0);
}

TEST(SegmentParameters, ZeroLengthMakesFormattedReportForCaller) {
    double l = -1, ux = -1, uy = -1;
    f_mt_parametros_segmento(1.5, -2.25, 1.5, -2.25, &l, &ux, &uy, kCaller, 1234);
    const auto reports = vvtest::take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "dy != 0. (mt_parametros_segmento): (1.500000, -2.250000)");
    EXPECT_TRUE(reports[0].formatted);
    EXPECT_EQ(reports[0].label, kCaller);
    EXPECT_EQ(reports[0].line, 1234);
    EXPECT_EQ(l, 0.0);
    EXPECT_EQ(ux, 0.0);
    EXPECT_EQ(uy, -1.0);

    f_mt_parametros_segmento(0, 0, 0, 0, &l, &ux, &uy, kCaller, 1);
    EXPECT_EQ(vvtest::take_texts(), Texts{"dy != 0. (mt_parametros_segmento): (0.000000, 0.000000)"});

    // Both differences NaN: the same report; the length carries the NaN.
    f_mt_parametros_segmento(0, 0, kNaN, kNaN, &l, &ux, &uy, kCaller, 1);
    EXPECT_EQ(vvtest::take_texts(), Texts{"dy != 0. (mt_parametros_segmento): (0.000000, 0.000000)"});
    EXPECT_TRUE(std::isnan(l));
    EXPECT_EQ(ux, 0.0);
    EXPECT_EQ(uy, -1.0);
}

TEST(SegmentParameters, UnderflowingLengthMakesSecondFormattedReport) {
    double l = -1, ux = 0, uy = 0;
    f_mt_parametros_segmento(-1e-170, 0, 0, 1e-170, &l, &ux, &uy, kCaller, 99);
    const auto reports = vvtest::take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "dbl_long != 0. (mt_parametros_segmento): (-0.000000, 0.000000)");
    EXPECT_TRUE(reports[0].formatted);
    EXPECT_EQ(reports[0].label, kCaller);
    EXPECT_EQ(reports[0].line, 99);
    EXPECT_EQ(l, 0.0);
    EXPECT_EQ(ux, std::numeric_limits<double>::infinity());
    EXPECT_EQ(uy, std::numeric_limits<double>::infinity());
}

TEST(SegmentParameters, WritesOnlyTheGivenOutputs) {
    for (int mask = 0; mask < 8; ++mask) {
        double l = 7, ux = 7, uy = 7;
        f_mt_parametros_segmento(0, 0, 3, 4, (mask & 1) ? &l : nullptr, (mask & 2) ? &ux : nullptr,
                                 (mask & 4) ? &uy : nullptr, kCaller, 1);
        EXPECT_EQ(l, (mask & 1) ? 5.0 : 7.0) << mask;
        EXPECT_EQ(ux, (mask & 2) ? 0.6 : 7.0) << mask;
        EXPECT_EQ(uy, (mask & 4) ? 0.8 : 7.0) << mask;
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

// ---- relative position ------------------------------------------------------

TEST(RelativePosition, NormalisedAlongAndSignedNormal) {
    struct Case {
        double x, y;
        double t, n;
    } const cases[] = {
        {0, 1, 0, 1}, {10, -2, 1, -2}, {15, 0, 1.5, 0}, {-5, 3, -0.5, 3}, {2.5, -1, 0.25, -1},
    };
    for (const auto &c : cases) {
        double t = 9, n = 9;
        mt_posicion_relativa_a_segmento(c.x, c.y, 0, 0, 10, 0, &t, &n, nullptr, nullptr);
        EXPECT_EQ(t, c.t) << c.x << "," << c.y;
        EXPECT_EQ(n, c.n) << c.x << "," << c.y;
    }
    // Left of the direction is positive for any direction.
    double t = 0, n = 0;
    mt_posicion_relativa_a_segmento(0, 0, 1, -1, -1, 1, &t, &n, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_EQ(n, 0.0);
    mt_posicion_relativa_a_segmento(-1, -1, 1, -1, -1, 1, &t, &n, nullptr, nullptr);
    EXPECT_GT(n, 0.0);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(RelativePosition, SnapsToTheNearerEndWithin1eMinus15) {
    const double below_one = std::nextafter(1.0, 0.0);
    struct Case {
        double x, x2;  // point (x, 1), segment (0, 0)-(x2, 0)
        double t;
    } const cases[] = {
        {5e-16, 10, 0},                   // near the start
        {2e-15, 10, 2e-15 / 10},          // too far to snap
        {-5e-16, 10, 0},                  // just before the start
        {below_one, 1, 1},                // near the end
        {1 + 4.4e-16, 1, 1},              // just beyond the end
        {1 - 2e-15, 1, (1 - 2e-15) / 1},  // too far to snap
        // Segment shorter than the snap: the nearer end wins.
        {0.6e-15, 1.5e-15, 0},
        {0.9e-15, 1.5e-15, 1},
    };
    for (const auto &c : cases) {
        double t = 9;
        mt_posicion_relativa_a_segmento(c.x, 1, 0, 0, c.x2, 0, &t, nullptr, nullptr, nullptr);
        EXPECT_EQ(t, c.t) << c.x << " on length " << c.x2;
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(RelativePosition, FootUsesTheUnsnappedDistance) {
    double t = 9, n = 9, x3 = 9, y3 = 9;
    mt_posicion_relativa_a_segmento(5e-16, 2, 0, 0, 10, 0, &t, &n, &x3, &y3);
    EXPECT_EQ(t, 0.0);
    EXPECT_EQ(n, 2.0);
    EXPECT_EQ(x3, 5e-16);
    EXPECT_EQ(y3, 0.0);
    mt_posicion_relativa_a_segmento(3, 4, 1, 1, 1, 11, &t, &n, &x3, &y3);
    EXPECT_EQ(t, 0.3);
    EXPECT_EQ(n, -2.0);
    EXPECT_EQ(x3, 1.0);
    EXPECT_EQ(y3, 4.0);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(RelativePosition, OutputPointerChecks) {
    double t = 9, n = 9, x3 = 9, y3 = 9;
    mt_posicion_relativa_a_segmento(3, 1, 0, 0, 10, 0, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(vvtest::take_texts(), Texts{"t != NULL || n != NULL"});

    mt_posicion_relativa_a_segmento(3, 1, 0, 0, 10, 0, nullptr, nullptr, &x3, &y3);
    EXPECT_TRUE(vvtest::take_texts().empty());
    EXPECT_EQ(x3, 3.0);
    EXPECT_EQ(y3, 0.0);

    x3 = 9;
    mt_posicion_relativa_a_segmento(3, 1, 0, 0, 10, 0, &t, nullptr, &x3, nullptr);
    EXPECT_EQ(vvtest::take_texts(), Texts{"y3 != NULL"});
    EXPECT_EQ(x3, 3.0);
    EXPECT_EQ(t, 0.3);

    y3 = 9;
    mt_posicion_relativa_a_segmento(3, 1, 0, 0, 10, 0, nullptr, &n, nullptr, &y3);
    EXPECT_EQ(vvtest::take_texts(), Texts{"y3 == NULL"});
    EXPECT_EQ(y3, 9.0);
    EXPECT_EQ(n, 1.0);

    mt_posicion_relativa_a_segmento(3, 1, 0, 0, 10, 0, nullptr, nullptr, nullptr, &y3);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"t != NULL || n != NULL", "y3 == NULL"}));
    EXPECT_EQ(y3, 9.0);
}

TEST(RelativePosition, ZeroLengthSegmentReportsUnderThisModule) {
    double t = 9, n = 9;
    mt_posicion_relativa_a_segmento(1, 1, 0, 0, 0, 0, &t, &n, nullptr, nullptr);
    const auto reports = vvtest::take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "dy != 0. (mt_parametros_segmento): (0.000000, 0.000000)");
    EXPECT_TRUE(reports[0].formatted);
    EXPECT_EQ(reports[0].label, vvtest::kVovavavi);
    EXPECT_GT(reports[0].line, 0);
    // Direction (0, -1) and a zero length: t divides by zero.
    EXPECT_TRUE(std::isinf(t));
    EXPECT_EQ(n, 1.0);
}

TEST(RelativePositionOnASlantedSegment, ExactlyAt1eMinus15FromTheEndDoesNotSnap) {
    // The 3-4-5 segment scaled to length l = 5 * 2^-51 from the origin; the
    // point lies on it with tt exactly l - 1e-15 (the double 1e-15), nearer
    // the end than the start: not closer than 1e-15, so no snap to 1.  With
    // the foot and without it (the two ways through the steps).
    const double s = std::ldexp(1.0, -51), l = 5 * s;
    const double x = 0x1.a61fa0e1d984ep-51, y = 0x1.196a6b413bb47p-50;
    for (const bool pie : {true, false}) {
        double t = 9, n = 9, x3 = 9, y3 = 9;
        mt_posicion_relativa_a_segmento(x, y, 0, 0, 3 * s, 4 * s, &t, &n, pie ? &x3 : nullptr,
                                        pie ? &y3 : nullptr);
        EXPECT_EQ(t, (l - 1e-15) / l) << pie;
        EXPECT_LT(t, 0.6) << pie;
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

// ---- segment length ---------------------------------------------------------

TEST(SegmentLength, SameRuleWithoutReports) {
    struct Case {
        double x1, y1, x2, y2, l;
    } const cases[] = {
        {1, 1, 1, 5, 4}, {1, 5, 1, 1, 4},     {5, 1, 1, 1, 4},           {0, 0, 3, 4, 5},
        {2, 2, 2, 2, 0}, {0, 0, kNaN, -3, 3}, {0, 0, 1e-170, 1e-170, 0},
    };
    for (const auto &c : cases) {
        double l = -1;
        mt_longitud_segmento(c.x1, c.y1, c.x2, c.y2, &l);
        EXPECT_EQ(l, c.l) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
    mt_longitud_segmento(0, 0, 3, 4, nullptr);
    EXPECT_EQ(vvtest::take_texts(), Texts{"l != NULL"});
}

TEST(SegmentsOffTheOrigin, LengthOfShortAxisSegments) {
    struct Case {
        double x1, y1, x2, y2, l;
    } const cases[] = {
        {2, 3, 2, 3.5, 0.5},
        {2, 3.5, 2, 3, 0.5},
        {-1.5, 4, -1.25, 4, 0.25},
        {-1.25, 4, -1.5, 4, 0.25},
    };
    for (const auto &c : cases) {
        double l = -1;
        mt_longitud_segmento(c.x1, c.y1, c.x2, c.y2, &l);
        EXPECT_EQ(l, c.l) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

// ---- segment midpoint -------------------------------------------------------

TEST(SegmentMidpoint, ValuesAndNullOutputs) {
    double xm = 0, ym = 0;
    mt_punto_medio_segmento(1, 2, 4, 7, &xm, &ym);
    EXPECT_EQ(xm, 2.5);
    EXPECT_EQ(ym, 4.5);
    // No overflow shortcut: (x1 + x2) / 2.0 as written.
    mt_punto_medio_segmento(1e308, 0, 1e308, 0, &xm, &ym);
    EXPECT_EQ(xm, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(vvtest::take_texts().empty());
    ym = 9;
    mt_punto_medio_segmento(1, 2, 3, 4, nullptr, &ym);
    EXPECT_EQ(vvtest::take_texts(), Texts{"(xm) != NULL"});
    EXPECT_EQ(ym, 3.0);
    mt_punto_medio_segmento(1, 2, 3, 4, nullptr, nullptr);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(xm) != NULL", "(ym) != NULL"}));
}

// ---- distance to segment ----------------------------------------------------

TEST(DistanceToSegment, EndZonesAndNearestPoint) {
    struct Case {
        double x, y, x1, y1, x2, y2;
        double d, xc, yc;
    } const cases[] = {
        {5, 1, 0, 0, 10, 0, 1, 5, 0},
        {-3, 4, 0, 0, 10, 0, 5, 0, 0},
        {13, 4, 0, 0, 10, 0, 5, 10, 0},
        {0.0005, 1, 0, 0, 10, 0, std::sqrt(0.0005 * 0.0005 + 1), 0, 0},
        {9.9995, 1, 0, 0, 10, 0, std::sqrt(0.0005 * 0.0005 + 1), 10, 0},
        {5, -2, 0, 0, 10, 0, 2, 5, 0},
        // Shorter than 0.002: always an end point.
        {0.00075, 1, 0, 0, 0.0015, 0, std::sqrt(0.00075 * 0.00075 + 1), 0, 0},
        {0.0011, 1, 0, 0, 0.0015, 0, std::sqrt(0.0004 * 0.0004 + 1), 0.0015, 0},
        // Coincident ends: the start, no report.
        {3, 4, 0, 0, 0, 0, 5, 0, 0},
    };
    for (const auto &c : cases) {
        double xc = 9, yc = 9;
        EXPECT_EQ(mt_distancia_a_segmento(c.x, c.y, c.x1, c.y1, c.x2, c.y2, &xc, &yc), c.d)
            << c.x << "," << c.y;
        EXPECT_EQ(xc, c.xc) << c.x << "," << c.y;
        EXPECT_EQ(yc, c.yc) << c.x << "," << c.y;
        EXPECT_EQ(mt_distancia_a_segmento(c.x, c.y, c.x1, c.y1, c.x2, c.y2, nullptr, nullptr), c.d);
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(DistanceToSegment, OutputPairing) {
    double xc = 9, yc = 9;
    EXPECT_EQ(mt_distancia_a_segmento(5, 1, 0, 0, 10, 0, &xc, nullptr), 1.0);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"y3 != NULL", "(y3) != NULL"}));
    EXPECT_EQ(xc, 5.0);
    EXPECT_EQ(mt_distancia_a_segmento(5, 1, 0, 0, 10, 0, nullptr, &yc), 1.0);
    EXPECT_EQ(vvtest::take_texts(), Texts{"y3 == NULL"});
    EXPECT_EQ(yc, 9.0);
}

TEST(SegmentsOffTheOrigin, DistanceToAnObliqueSegment) {
    // (1, 2)-(4, 6) has length 5 and direction (0.6, 0.8); the foot of
    // (4.1, 2.8) is (2.5, 4), 2 to the right.
    double x3 = 0, y3 = 0;
    EXPECT_NEAR(mt_distancia_a_segmento(4.1, 2.8, 1, 2, 4, 6, &x3, &y3), 2.0, 1e-12);
    EXPECT_NEAR(x3, 2.5, 1e-12);
    EXPECT_NEAR(y3, 4.0, 1e-12);
    // Beyond the end (4, 6) along the direction: measured to the end.
    EXPECT_NEAR(mt_distancia_a_segmento(7, 10, 1, 2, 4, 6, &x3, &y3), 5.0, 1e-12);
    EXPECT_EQ(x3, 4.0);
    EXPECT_EQ(y3, 6.0);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

// ---- distance to line -------------------------------------------------------

TEST(DistanceToLine, UnboundedLineAndFoot) {
    double xf = 9, yf = 9;
    EXPECT_EQ(mt_distancia_a_recta(-3, 4, 0, 0, 10, 0, &xf, &yf), 4.0);
    EXPECT_EQ(xf, -3.0);
    EXPECT_EQ(yf, 0.0);
    EXPECT_EQ(mt_distancia_a_recta(7, -1, 2, 0, 2, 10, &xf, &yf), 5.0);
    EXPECT_EQ(xf, 2.0);
    EXPECT_EQ(yf, -1.0);
    EXPECT_EQ(mt_distancia_a_recta(13, 4, 0, 0, 10, 0, nullptr, nullptr), 4.0);
    // Slanted, off the origin: (2, 5) is 2.6 from the line through (1, 1)
    // in the direction (0.8, 0.6).
    EXPECT_NEAR(mt_distancia_a_recta(2, 5, 1, 1, 5, 4, nullptr, nullptr), 2.6, 1e-15);
    // Its foot lies 3.2 along the line from (1, 1).
    EXPECT_NEAR(mt_distancia_a_recta(2, 5, 1, 1, 5, 4, &xf, &yf), 2.6, 1e-15);
    EXPECT_NEAR(xf, 3.56, 1e-15);
    EXPECT_NEAR(yf, 2.92, 1e-15);
    EXPECT_TRUE(vvtest::take_texts().empty());

    xf = 9;
    EXPECT_EQ(mt_distancia_a_recta(-3, 4, 0, 0, 10, 0, &xf, nullptr), 4.0);
    EXPECT_EQ(vvtest::take_texts(), Texts{"y3 != NULL"});
    EXPECT_EQ(xf, -3.0);
    yf = 9;
    EXPECT_EQ(mt_distancia_a_recta(-3, 4, 0, 0, 10, 0, nullptr, &yf), 4.0);
    EXPECT_EQ(vvtest::take_texts(), Texts{"y3 == NULL"});
    EXPECT_EQ(yf, 9.0);
}

TEST(DistanceToLine, CoincidentPointsGoOnWithDownwardDirection) {
    double xf = 9, yf = 9;
    EXPECT_EQ(mt_distancia_a_recta(2, 3, 1, 1, 1, 1, &xf, &yf), 1.0);
    const auto reports = vvtest::take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "dy != 0. (mt_parametros_segmento): (1.000000, 1.000000)");
    EXPECT_EQ(reports[0].label, vvtest::kVovavavi);
    EXPECT_TRUE(reports[0].formatted);
    EXPECT_EQ(xf, 1.0);
    EXPECT_EQ(yf, 3.0);
}

// ---- tangent and normal -----------------------------------------------------

TEST(TangentAndNormal, LengthUnitsAndOptionalFoot) {
    double l = 0, t = 0, n = 0, xp = 9, yp = 9;
    mt_distancias_tangente_y_normal_a_segmento(15, 0, 0, 0, 10, 0, &l, &t, &n, &xp, &yp);
    EXPECT_EQ(l, 10.0);
    EXPECT_EQ(t, 15.0);
    EXPECT_EQ(n, 0.0);
    EXPECT_EQ(xp, 15.0);
    EXPECT_EQ(yp, 0.0);
    mt_distancias_tangente_y_normal_a_segmento(4, 5, 1, 1, 4, 1, &l, &t, &n, nullptr, nullptr);
    EXPECT_EQ(l, 3.0);
    EXPECT_EQ(t, 3.0);
    EXPECT_EQ(n, 4.0);
    mt_distancias_tangente_y_normal_a_segmento(4, 5, 1, 1, 4, 1, &l, &t, &n, &xp, &yp);
    EXPECT_EQ(xp, 4.0);
    EXPECT_EQ(yp, 1.0);
    xp = 9;
    mt_distancias_tangente_y_normal_a_segmento(4, 5, 1, 1, 1, 11, &l, &t, &n, &xp, nullptr);
    EXPECT_EQ(t, 4.0);
    EXPECT_EQ(n, -3.0);
    EXPECT_EQ(xp, 1.0);
    // From (1, 2) to (4, 6), along (0.6, 0.8): (5, 3) is 3.2 along and 2.6 to the right.
    mt_distancias_tangente_y_normal_a_segmento(5, 3, 1, 2, 4, 6, &l, &t, &n, &xp, &yp);
    EXPECT_EQ(l, 5.0);
    EXPECT_NEAR(t, 3.2, 1e-15);
    EXPECT_NEAR(n, -2.6, 1e-15);
    EXPECT_NEAR(xp, 2.92, 1e-15);
    EXPECT_NEAR(yp, 4.56, 1e-15);
    EXPECT_TRUE(vvtest::take_texts().empty());

    t = 9;
    mt_distancias_tangente_y_normal_a_segmento(15, 0, 0, 0, 10, 0, nullptr, &t, nullptr, nullptr, nullptr);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(l) != NULL", "(n) != NULL"}));
    EXPECT_EQ(t, 15.0);
    mt_distancias_tangente_y_normal_a_segmento(15, 0, 0, 0, 10, 0, nullptr, nullptr, nullptr, nullptr,
                                               nullptr);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(l) != NULL", "(t) != NULL", "(n) != NULL"}));
}

// ---- point on segment -------------------------------------------------------

TEST(PointOnSegment, StrictToleranceAndEndZones) {
    struct Case {
        double x, y;
        vantbool expected;
    } const cases[] = {
        {5, 0.009, CIERTO}, {5, 0.01, FALSO},        {5, -0.009, CIERTO}, {10.005, 0, CIERTO},
        {-0.02, 0, FALSO},  {0.0005, 0.009, CIERTO}, {5, 0, CIERTO},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(mt_punto_pertenece_a_segmento(c.x, c.y, 0, 0, 10, 0), c.expected) << c.x << "," << c.y;
    }
    EXPECT_EQ(mt_punto_pertenece_a_segmento_prec(5, 0.5, 0, 0, 10, 0, 0.5), FALSO);
    EXPECT_EQ(mt_punto_pertenece_a_segmento_prec(5, 0.5, 0, 0, 10, 0, 0.5000001), CIERTO);
    EXPECT_EQ(mt_punto_pertenece_a_segmento_prec(1, 1, 1, 1, 1, 1, 1e-12), CIERTO);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(PointOnSegmentOffTheOrigin, OnlyThePointOfTheSegmentBelongs) {
    // (4, 3) is the midpoint of (2, -1)-(6, 7); (3, 4), its mirror, is not.
    EXPECT_EQ(mt_punto_pertenece_a_segmento(4, 3, 2, -1, 6, 7), CIERTO);
    EXPECT_EQ(mt_punto_pertenece_a_segmento(3, 4, 2, -1, 6, 7), FALSO);
    EXPECT_EQ(mt_punto_pertenece_a_segmento(4, 3, -1, 2, 6, 7), FALSO);
    EXPECT_EQ(mt_punto_pertenece_a_segmento(4, 3, 2, -1, 7, 6), FALSO);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

// ---- parallel lines ---------------------------------------------------------

TEST(ParallelLines, SineBelow1eMinus6) {
    struct Case {
        double xb1, yb1, xb2, yb2;
        vantbool expected;
    } const cases[] = {
        {5, 5, -5, 5, CIERTO}, {0, 0, 1, 1e-7, CIERTO}, {0, 0, 1, 1e-5, FALSO},
        {0, 0, 0, 1, FALSO},   {3, 0, 7, 0, CIERTO},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(mt_son_paralelas_rectas(0, 0, 1, 0, c.xb1, c.yb1, c.xb2, c.yb2), c.expected)
            << c.xb1 << "," << c.yb1 << " " << c.xb2 << "," << c.yb2;
    }
    EXPECT_EQ(mt_son_paralelas_rectas(0, 0, 0, 1, 4, 9, 4, -3), CIERTO);
    EXPECT_TRUE(vvtest::take_texts().empty());
    // A point for a line: reported, its direction (0, -1) is used.
    EXPECT_EQ(mt_son_paralelas_rectas(2, 2, 2, 2, 0, 0, 0, 1), CIERTO);
    EXPECT_EQ(vvtest::take_texts(), Texts{"dy != 0. (mt_parametros_segmento): (2.000000, 2.000000)"});
}

TEST(SegmentsOffTheOrigin, ParallelWhenTheSineIsBelowExactly1eMinus6) {
    // The second direction has a sine of exactly 1e-6 against the horizontal
    // first line: not parallel.  One step flatter it is.
    EXPECT_EQ(mt_son_paralelas_rectas(5, 7, 9, 7, 1, 0, 1.9999999999994984, 9.999999999999983e-07),
              FALSO);
    EXPECT_EQ(mt_son_paralelas_rectas(5, 7, 9, 7, 1, 0, 1.9999999999994984, 9.99999999999998e-07),
              CIERTO);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

// ---- line cut ---------------------------------------------------------------

TEST(LineCut, SlopesAndVerticalLines) {
    double x = 9, y = 9;
    mt_punto_corte_rectas(2, 0, 2, 5, 0, 0, 4, 4, &x, &y);
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(y, 2.0);
    mt_punto_corte_rectas(0, 0, 1, 1, 0, 1, 1, 0, &x, &y);
    EXPECT_EQ(x, 0.5);
    EXPECT_EQ(y, 0.5);
    mt_punto_corte_rectas(0, 1, 4, 3, 7, 0, 7, 10, &x, &y);
    EXPECT_EQ(x, 7.0);
    EXPECT_EQ(y, 4.5);
    // x is taken from xa2 exactly, not from the first point.
    mt_punto_corte_rectas(2, 0, 2 + 1e-13, 5, 0, 0, 4, 4, &x, &y);
    EXPECT_EQ(x, 2 + 1e-13);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(LineCut, DegenerateCases) {
    double x = 9, y = 9;
    // |xa2 - xa1| exactly 1e-12: neither case, nothing written.
    mt_punto_corte_rectas(0, 0, 1e-12, 1, 0, 0, 4, 4, &x, &y);
    EXPECT_EQ(vvtest::take_texts(), Texts{""});
    EXPECT_EQ(x, 9.0);
    EXPECT_EQ(y, 9.0);
    mt_punto_corte_rectas(0, 0, 4, 4, 0, 0, 1e-12, 1, &x, &y);
    EXPECT_EQ(vvtest::take_texts(), Texts{""});
    EXPECT_EQ(x, 9.0);

    // Parallel lines: reported, written all the same.
    mt_punto_corte_rectas(0, 0, 1, 1, 0, 1, 1, 2, &x, &y);
    EXPECT_EQ(vvtest::take_texts(), Texts{"fabs(a2 - a1) > Eps2"});
    EXPECT_TRUE(std::isinf(x));
    // Two vertical lines.
    x = 9;
    mt_punto_corte_rectas(1, 0, 1, 1, 3, 0, 3, 1, &x, &y);
    EXPECT_EQ(vvtest::take_texts(), Texts{"difxb > Eps"});
    EXPECT_EQ(x, 1.0);
    // Second vertical, first difference exactly 1e-12.
    x = 9;
    mt_punto_corte_rectas(0, 0, 1e-12, 1, 3, 0, 3, 1, &x, &y);
    EXPECT_EQ(vvtest::take_texts(), Texts{"difxa > Eps"});
    EXPECT_EQ(x, 3.0);

    y = 9;
    mt_punto_corte_rectas(0, 0, 1, 1, 0, 1, 1, 0, nullptr, &y);
    EXPECT_EQ(vvtest::take_texts(), Texts{"(x) != NULL"});
    EXPECT_EQ(y, 0.5);
    mt_punto_corte_rectas(0, 0, 1, 1, 0, 1, 1, 0, nullptr, nullptr);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(x) != NULL", "(y) != NULL"}));
}

TEST(LineCut, NaNDifferencesAreNotReported) {
    // Each check reports only when its difference is at most the tolerance; a NaN one is not.
    struct Case {
        double xa1, ya1, xa2, ya2, xb1, yb1, xb2, yb2;
        double x;  // NaN: any NaN
    } const cases[] = {
        {0, kNaN, 1, 1, 0, 1, 1, 0, kNaN},                // NaN slope difference
        {0, 0, 1e-11, 1e300, 0, 0, 1e-11, 1e300, kNaN},   // infinite slopes: inf - inf
        {1, 0, 1, 1, kNaN, 0, 3, 1, 1},                   // first vertical, difxb NaN
        {kNaN, 0, 3, 1, 1, 0, 1, 1, 1},                   // second vertical, difxa NaN
    };
    for (const auto &c : cases) {
        double x = 9, y = 9;
        mt_punto_corte_rectas(c.xa1, c.ya1, c.xa2, c.ya2, c.xb1, c.yb1, c.xb2, c.yb2, &x, &y);
        EXPECT_TRUE(vvtest::take_texts().empty()) << c.xa1 << "," << c.ya1 << " " << c.xb1;
        if (std::isnan(c.x))
            EXPECT_TRUE(std::isnan(x));
        else
            EXPECT_EQ(x, c.x);
        EXPECT_NE(y, 9.0);
    }
}

// Two slopes exactly 1e-12 apart are parallel (reported); 2e-12 apart they cut.
TEST(LineCutOffTheOrigin, SlopesExactlyTheToleranceApartAreParallel) {
    struct Case {
        double dy;  // rise of the second line over a run of 1
        Texts texts;
    };
    const Case cases[] = {{1e-12, {"fabs(a2 - a1) > Eps2"}}, {2e-12, {}}};
    for (const Case &k : cases) {
        double x = 9, y = 9;
        mt_punto_corte_rectas(2, 5, 3, 5, 4, 0, 5, k.dy, &x, &y);
        EXPECT_EQ(vvtest::take_texts(), k.texts) << k.dy;
        // Written either way: where the second line reaches y = 5.
        EXPECT_EQ(x, (5. - (0. - k.dy * 4.)) / k.dy) << k.dy;
        EXPECT_EQ(y, 5.) << k.dy;
    }
}

TEST(SegmentsOffTheOrigin, CutOfTwoObliqueLines) {
    // y = -2x + 9 and y = 2x - 5 meet at (3.5, 2); every step is exact.
    double x = 0, y = 0;
    mt_punto_corte_rectas(1, 7, 3, 3, 3, 1, 5, 5, &x, &y);
    EXPECT_EQ(x, 3.5);
    EXPECT_EQ(y, 2.0);
    // With the second line vertical at x = 6: y = -2 * 6 + 9.
    mt_punto_corte_rectas(1, 7, 3, 3, 6, 1, 6, 8, &x, &y);
    EXPECT_EQ(x, 6.0);
    EXPECT_EQ(y, -3.0);
    // With the first line vertical at x = 3 and the second y = x / 2 + 1.5:
    // the intercept 1.5 is added, y = 3.
    mt_punto_corte_rectas(3, 8, 3, -2, 1, 2, 5, 4, &x, &y);
    EXPECT_EQ(x, 3.0);
    EXPECT_EQ(y, 3.0);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

// ---- line intersection ------------------------------------------------------

TEST(LineIntersection, PointAndDirection) {
    const double r = std::sqrt(0.5);
    double x = 9, y = 9;
    EXPECT_EQ(mt_existe_interseccion_entre_dos_rectas_2D(0, 3, 1, 0, 2, 0, 0, 1, &x, &y), CIERTO);
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(y, 3.0);
    EXPECT_EQ(mt_existe_interseccion_entre_dos_rectas_2D(0, 0, 0.6, 0.8, 6, 0, 0, -1, &x, &y), CIERTO);
    EXPECT_DOUBLE_EQ(x, 6.0);
    EXPECT_DOUBLE_EQ(y, 8.0);
    EXPECT_TRUE(vvtest::take_texts().empty());

    // Parallel and antiparallel: FALSO, outputs untouched.
    x = 9;
    y = 9;
    EXPECT_EQ(mt_existe_interseccion_entre_dos_rectas_2D(0, 0, r, r, 0, 1, -r, -r, &x, &y), FALSO);
    EXPECT_EQ(mt_existe_interseccion_entre_dos_rectas_2D(0, 0, 1, 0, 0, 1, 1, 1e-10, &x, &y), FALSO);
    EXPECT_EQ(x, 9.0);
    EXPECT_EQ(y, 9.0);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(LineIntersection, ChecksUnitDirectionsAndOutputs) {
    const std::string kUnit = "ABS((Ux * Ux + Uy * Uy) - 1.) < 1e-6";
    double x = 9, y = 9;
    EXPECT_EQ(mt_existe_interseccion_entre_dos_rectas_2D(0, 0, 2, 0, 0, 0, 0, 1.000001, &x, &y), CIERTO);
    const auto reports = vvtest::take_reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].text, kUnit);
    EXPECT_EQ(reports[1].text, kUnit);
    EXPECT_EQ(reports[1].label, vvtest::kVovavavi);
    EXPECT_FALSE(reports[1].formatted);
    // Within 1e-6 of unit length: no report.
    EXPECT_EQ(mt_existe_interseccion_entre_dos_rectas_2D(0, 0, 1.0000004, 0, 0, 0, 0, 0.9999996, &x, &y),
              CIERTO);
    // A NaN length error is not 1e-6 or more: no report either.
    EXPECT_EQ(mt_existe_interseccion_entre_dos_rectas_2D(0, 0, 1, 0, 0, 0, kNaN, 0, &x, &y), FALSO);
    EXPECT_TRUE(vvtest::take_texts().empty());

    y = 9;
    EXPECT_EQ(mt_existe_interseccion_entre_dos_rectas_2D(0, 3, 1, 0, 2, 0, 0, 1, nullptr, &y), CIERTO);
    EXPECT_EQ(vvtest::take_texts(), Texts{"(x_punto_de_corte_si_existe) != NULL"});
    EXPECT_EQ(y, 3.0);
    EXPECT_EQ(mt_existe_interseccion_entre_dos_rectas_2D(0, 3, 1, 0, 2, 0, 0, 1, nullptr, nullptr), CIERTO);
    EXPECT_EQ(vvtest::take_texts(),
              (Texts{"(x_punto_de_corte_si_existe) != NULL", "(y_punto_de_corte_si_existe) != NULL"}));
}

TEST(LineIntersection, ByTwoPointsEach) {
    double x = 9, y = 9;
    EXPECT_EQ(mt_existe_interseccion_entre_dos_rectas_2D_dados_por_puntos(0, 0, 2, 2, 0, 2, 2, 0, &x, &y),
              CIERTO);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    // Unbounded lines: the cut lies outside both point pairs.
    EXPECT_EQ(mt_existe_interseccion_entre_dos_rectas_2D_dados_por_puntos(0, 0, 1, 0, 5, 1, 5, 2, &x, &y),
              CIERTO);
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, 0.0);
    // A vertical line through (3, 1) and (3, 5) against the x axis.
    EXPECT_EQ(mt_existe_interseccion_entre_dos_rectas_2D_dados_por_puntos(3, 1, 3, 5, 0, 0, 1, 0, &x, &y),
              CIERTO);
    EXPECT_EQ(x, 3.0);
    EXPECT_EQ(y, 0.0);
    x = 9;
    EXPECT_EQ(mt_existe_interseccion_entre_dos_rectas_2D_dados_por_puntos(0, 0, 1, 1, 5, 0, 3, -2, &x, &y),
              FALSO);
    EXPECT_EQ(x, 9.0);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

// A NaN determinant is no cut: FALSO, outputs untouched, and only the reports
// the direction functions make on their own.
TEST(LineIntersection, NaNDeterminantIsNoCut) {
    constexpr double kUntouched = -7;
    const std::string kModulo = "modulo > .0000000000000001";
    struct Case {
        const char *name;
        bool by_points;
        double a1, a2, a3, a4, b1, b2, b3, b4;
        Texts reports;
    } const cases[] = {
        {"first direction x NaN", false, 0, 0, kNaN, 0, 0, 0, 0, 1, {}},
        {"second direction y NaN", false, 0, 0, 1, 0, 0, 0, 0, kNaN, {}},
        {"both directions NaN", false, 0, 0, kNaN, kNaN, 1, 1, kNaN, kNaN, {}},
        {"first pair coincident", true, 2, 3, 2, 3, 0, 0, 0, 1, {kModulo}},
        {"second pair coincident", true, 0, 0, 1, 0, 5, 5, 5, 5, {kModulo}},
        {"NaN end point", true, 0, 0, kNaN, 1, 0, 0, 0, 1,
         {"x >= 0.", "_isnan(x) == 0", "_isnan(raiz) == 0", kModulo}},
    };
    for (const auto &c : cases) {
        double x = kUntouched, y = kUntouched;
        const vantbool r =
            c.by_points ? mt_existe_interseccion_entre_dos_rectas_2D_dados_por_puntos(
                              c.a1, c.a2, c.a3, c.a4, c.b1, c.b2, c.b3, c.b4, &x, &y)
                        : mt_existe_interseccion_entre_dos_rectas_2D(c.a1, c.a2, c.a3, c.a4, c.b1,
                                                                     c.b2, c.b3, c.b4, &x, &y);
        EXPECT_EQ(r, FALSO) << c.name;
        EXPECT_EQ(x, kUntouched) << c.name;
        EXPECT_EQ(y, kUntouched) << c.name;
        EXPECT_EQ(vvtest::take_texts(), c.reports) << c.name;
    }
}

// ---- lateral shift ----------------------------------------------------------

TEST(LateralShift, RightOfTheDirection) {
    struct Case {
        double x1, y1, x2, y2, distancia;
        double ex1, ey1, ex2, ey2;
    } const cases[] = {
        {0, 0, 10, 0, 1, 0, -1, 10, -1},
        {0, 0, 0, 10, 1, 1, 0, 1, 10},
        {0, 10, 0, 0, 1, -1, 10, -1, 0},
        {0, 0, 3, 4, 5, 4, -3, 7, 1},
        {10, 0, 0, 0, 1, 10, 1, 0, 1},
        {0, 0, 10, 0, -2, 0, 2, 10, 2},
        // Nearly vertical: shifted exactly horizontally.
        {0, 0, 5e-8, 10, 1, 1, 0, 1 + 5e-8, 10},
    };
    for (const auto &c : cases) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        mt_desplaza_puntos_de_recta_lateralmente(&x1, &y1, &x2, &y2, c.distancia);
        EXPECT_EQ(x1, c.ex1) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_EQ(y1, c.ey1) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_EQ(x2, c.ex2) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_EQ(y2, c.ey2) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(LateralShift, DegenerateAndNullInputs) {
    double x1 = 1, y1 = 2, x2 = 1, y2 = 2;
    mt_desplaza_puntos_de_recta_lateralmente(&x1, &y1, &x2, &y2, 1);
    EXPECT_EQ(vvtest::take_texts(), Texts{""});
    EXPECT_EQ(x1, 1.0);
    EXPECT_EQ(x2, 1.0);

    mt_desplaza_puntos_de_recta_lateralmente(nullptr, &y1, nullptr, &y2, 1);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(x1) != NULL", "(x2) != NULL"}));
    EXPECT_EQ(y1, 2.0);
    EXPECT_EQ(y2, 2.0);
    mt_desplaza_puntos_de_recta_lateralmente(&x1, nullptr, &x2, nullptr, 1);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(y1) != NULL", "(y2) != NULL"}));
    EXPECT_EQ(x1, 1.0);
    EXPECT_EQ(x2, 1.0);

    // A NaN coordinate leaves no usable length.
    x1 = kNaN;
    y1 = 0;
    x2 = 1;
    y2 = 0;
    mt_desplaza_puntos_de_recta_lateralmente(&x1, &y1, &x2, &y2, 1);
    // Reported by CUAD and RAIZ only: a NaN length is not "0 or less".
    Texts texts;
    for (const auto &r : vvtest::take_reports()) {
        texts.push_back(r.text);
        EXPECT_EQ(r.label, vvtest::kDefmath) << r.text;
    }
    EXPECT_EQ(texts,
              (Texts{"_isnan(x) == 0", "_isnan(cuad) == 0", "x >= 0.", "_isnan(x) == 0", "_isnan(raiz) == 0"}));
    EXPECT_TRUE(std::isnan(x2));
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

// ---- two points of line -----------------------------------------------------

TEST(TwoPointsOfLine, DividesByTheLargerCoefficient) {
    struct Case {
        double a, b, c;
        double x1, y1, x2, y2;
    } const cases[] = {
        {0, 1, -2, 0, 2, 1, 2},    {1, 0, -3, 3, 0, 3, 1}, {1, 1, -2, 0, 2, 1, 1},  // |a| == |b|: by b
        {4, -2, 0, 0, 0, 0.5, 1},                                                   // |a| > |b|: by a
        {-1, 2, -4, 0, 2, 1, 2.5},
    };
    for (const auto &c : cases) {
        double x1 = 9, y1 = 9, x2 = 9, y2 = 9;
        mt_dos_puntos_de_recta(c.a, c.b, c.c, &x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, c.x1) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(y1, c.y1) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(x2, c.x2) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(y2, c.y2) << c.a << " " << c.b << " " << c.c;
    }
    EXPECT_TRUE(vvtest::take_texts().empty());

    double y1 = 9, x2 = 9;
    mt_dos_puntos_de_recta(0, 1, -2, nullptr, &y1, &x2, nullptr);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(x1) != NULL", "(y2) != NULL"}));
    EXPECT_EQ(y1, 2.0);
    EXPECT_EQ(x2, 1.0);
    double x1 = 9, y2 = 9;
    mt_dos_puntos_de_recta(0, 1, -2, &x1, nullptr, &x2, &y2);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(y1) != NULL"}));
    y2 = 9;
    mt_dos_puntos_de_recta(0, 1, -2, &x1, &y1, nullptr, &y2);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(x2) != NULL"}));
    EXPECT_EQ(y2, 2.0);
}

// ---- interpolation ----------------------------------------------------------

TEST(Interpolation, ExtrapolatesAndChecksEnds) {
    EXPECT_EQ(mt_interpola_X_recta(0, 0, 2, 4, 3), 6.0);
    EXPECT_EQ(mt_interpola_X_recta(0, 0, 2, 4, 1), 2.0);
    EXPECT_EQ(mt_interpola_X_recta(1, 5, 3, 1, -1), 9.0);
    EXPECT_EQ(mt_interpola_Y_recta(0, 0, 4, 2, 3), 6.0);
    EXPECT_EQ(mt_interpola_Y_recta(5, 1, 1, 3, -1), 9.0);
    EXPECT_TRUE(vvtest::take_texts().empty());

    EXPECT_FALSE(std::isfinite(mt_interpola_X_recta(2, 0, 2, 4, 3)));
    EXPECT_EQ(vvtest::take_texts(), Texts{"x1 != x2"});
    EXPECT_FALSE(std::isfinite(mt_interpola_Y_recta(0, 1, 4, 1, 3)));
    EXPECT_EQ(vvtest::take_texts(), Texts{"y1 != y2"});
}

// ---- reference line nearly vertical -----------------------------------------

TEST(ReferenceLineNearlyVertical, ACosineAbove1eMinus6IsNotVertical) {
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
