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

TEST(SegmentParameters, AxisCasesAreExactAndObliqueDivides) {
    struct Case {
        double x1, y1, x2, y2;
        double l, ux, uy;
    } const cases[] = {
        {1, 1, 1, 5, 4, 0, 1},       {1, 5, 1, 1, 4, 0, -1},       {5, 1, 1, 1, 4, -1, 0},
        {1, 1, 5, 1, 4, 1, 0},       {0, 0, 3, 4, 5, 0.6, 0.8},    {3, 4, 0, 0, 5, -0.6, -0.8},
        {0, 0, 1, 1, std::sqrt(2.0), 1 / std::sqrt(2.0), 1 / std::sqrt(2.0)},
        // A NaN difference counts as zero.
        {0, 0, kNaN, 3, 3, 0, 1},    {0, 0, kNaN, -3, 3, 0, -1},   {0, 0, 2, kNaN, 2, 1, 0},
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

TEST(RelativePosition, SnapsToTheNearerEndWithin1e15) {
    const double below_one = std::nextafter(1.0, 0.0);
    struct Case {
        double x, x2;  // point (x, 1), segment (0, 0)-(x2, 0)
        double t;
    } const cases[] = {
        {5e-16, 10, 0},                  // near the start
        {2e-15, 10, 2e-15 / 10},         // too far to snap
        {-5e-16, 10, 0},                 // just before the start
        {below_one, 1, 1},               // near the end
        {1 + 4.4e-16, 1, 1},             // just beyond the end
        {1 - 2e-15, 1, (1 - 2e-15) / 1}, // too far to snap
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

}  // namespace
