// The tests of src/vovavavi/arcos.cpp: positions relative to arcs, the centre
// through three points, cuts of two circles, circular segments, one section
// ("// ---- ...") per behaviour.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;
const double kS2 = std::sqrt(2.0);
const double kS3 = std::sqrt(3.0);
// Expected foot coordinates when P's direction is outside the swept range. Neighbouring doubles at
// this size are about 2e292 apart, so EXPECT_NEAR with 1e-15 accepts DBL_MAX and nothing else.
const double kFar = DBL_MAX;
const double kPi = 3.141592653589793;

// ---- position relative to a swept arc ---------------------------------------

struct ArcCase {
    const char *name;
    double x, y;
    double x1, y1, x2, y2;  // centre at the origin
    // FALSO sweeps clockwise from P1 to P2; a non-zero value, even 7, sweeps counter-clockwise.
    vantbool sentido;
    // Inside the range, t is the share of pseudo-angle swept from P1, where a full turn measures 8
    // and 45 degrees measure 1, and dist runs from P to the foot on the circle. Outside it, t is 0
    // or 1 for the nearer end, with a tie going to P1, and dist is the distance to that end.
    double t, dist, x3, y3;
    Texts reports;
};

// Worked row "cw inside": P1 (1, 0) has pseudo-angle 3 and P2 (0, 1) has 5, so the clockwise range
// is 8 - 2 = 6. P at 180 degrees has pseudo-angle 7, which is 4 clockwise from P1, hence t = 4 /
// 6. In "radius from the end point" the ends are 2 and 1 from the centre, and the foot is expected
// at 1, the distance of P2. With P1 equal to P2, counter-clockwise means the whole turn (3.5 / 8
// for pseudo-angle 6.5) and clockwise means an empty range.
TEST(PositionRelativeToArc, InsideOutsideEndsAndSense) {
    const ArcCase cases[] = {
        {"ccw inside", 2, 2, 1, 0, 0, 1, CIERTO, 0.5, 2 * kS2 - 1, kS2 / 2, kS2 / 2, {}},
        {"ccw outside, tie", -1, -1, 1, 0, 0, 1, CIERTO, 0, std::sqrt(5.0), kFar, kFar, {}},
        {"ccw outside, nearer P2", -1, 0.5, 1, 0, 0, 1, CIERTO, 1, std::sqrt(1.25), kFar, kFar, {}},
        {"any non-zero sense is ccw", 2, 2, 1, 0, 0, 1, 7, 0.5, 2 * kS2 - 1, kS2 / 2, kS2 / 2, {}},
        {"cw outside", 2, 2, 1, 0, 0, 1, FALSO, 0, std::sqrt(5.0), kFar, kFar, {}},
        {"cw inside", -2, 0, 1, 0, 0, 1, FALSO, 2.0 / 3, 1, -1, 0, {}},
        {"ccw start direction is inside", 3, 0, 1, 0, 0, 1, CIERTO, 0, 2, 1, 0, {}},
        {"cw start direction is outside", 3, 0, 1, 0, 0, 1, FALSO, 0, 2, kFar, kFar, {}},
        {"vertical guard", 0, 2, 1, 0, -1, 1, CIERTO, 1, std::sqrt(2.0), kFar, kFar, {}},
        {"vertical guard 1e-10", 1e-10, 2, 1, 0, -1, 1, CIERTO, 1, std::hypot(1 + 1e-10, 1),
         kFar, kFar, {}},
        {"radius from the end point", 3, 3, 2, 0, 0, 1, CIERTO, 0.5, 3 * kS2 - 1, kS2 / 2,
         kS2 / 2, {}},
        {"ccw full turn", -2, 1, 1, 0, 1, 0, CIERTO, 3.5 / 8, std::sqrt(5.0) - 1,
         -2 / std::sqrt(5.0), 1 / std::sqrt(5.0),
         {"lpDistFin < lpDistOrg", "lpDistFin < lpDistOrg"}},
        {"cw full turn is empty", -2, 1, 1, 0, 1, 0, FALSO, 0, std::sqrt(10.0), kFar, kFar,
         {"lpDistFin < lpDistOrg", "rango_lpdist_arco != 0"}},
    };
    for (const auto &k : cases) {
        double dist = -1, x3 = -1, y3 = -1;
        const double t =
            mt_posicion_relativa_a_arco(k.x, k.y, k.x1, k.y1, k.x2, k.y2, 0, 0, k.sentido, &dist,
                                        &x3, &y3);
        EXPECT_NEAR(t, k.t, 1e-15) << k.name;
        EXPECT_NEAR(dist, k.dist, 1e-15) << k.name;
        EXPECT_NEAR(x3, k.x3, 1e-15) << k.name;
        EXPECT_NEAR(y3, k.y3, 1e-15) << k.name;
        EXPECT_EQ(vvtest::take_texts(), k.reports) << k.name;
    }
}

TEST(PositionRelativeToArc, OffsetCentreAndOptionalOutputs) {
    // The quarter arc moved to the centre (10, 20).
    double dist = 0;
    // Leaving out both foot pointers is accepted without a report; leaving out just one is not, as
    // the next call shows. A null distance is not reported there either.
    const double t = mt_posicion_relativa_a_arco(12, 22, 11, 20, 10, 21, 10, 20, CIERTO, &dist,
                                                 nullptr, nullptr);
    EXPECT_NEAR(t, 0.5, 1e-15);
    EXPECT_NEAR(dist, 2 * kS2 - 1, 1e-13);
    EXPECT_TRUE(vvtest::take_texts().empty());

    // Only x3: reported, and x3 still written.
    double x3 = 0;
    mt_posicion_relativa_a_arco(2, 2, 1, 0, 0, 1, 0, 0, CIERTO, nullptr, &x3, nullptr);
    EXPECT_NEAR(x3, kS2 / 2, 1e-15);
    EXPECT_EQ(vvtest::take_texts(), Texts{"y3"});
}

TEST(PositionRelativeToArcOfHugeRadius, FootOnThePointsSideWhenBothDistancesRound) {
    // Centre (0, 0), radius 1e9, counter-clockwise from -45 to 45 degrees; P
    // 2e-9 right of the centre, inside the range: its distances to both
    // points of the circle on its line round to 1e9, and the foot is the one
    // on P's side.
    const double e = 1e9 / std::sqrt(2.0);
    double dist = -7, x3 = -7, y3 = -7;
    mt_posicion_relativa_a_arco(2e-9, 0, e, -e, e, e, 0, 0, CIERTO, &dist, &x3, &y3);
    EXPECT_NEAR(x3, 1e9, 1e-6);
    EXPECT_NEAR(y3, 0, 1e-6);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(PositionRelativeToArcOffTheOrigin, OnTheStartRadiusOfAWrappingArcAndAtTheVerticalGuard) {
    // Centre (10, 20), radius 2, counter-clockwise from 180 to 270 degrees
    // (through pseudo-angle 0): P on the start's radius, beyond the circle,
    // is at the start.
    double dist = -7, x3 = -7, y3 = -7;
    EXPECT_EQ(mt_posicion_relativa_a_arco(7, 20, 8, 20, 10, 18, 10, 20, CIERTO, &dist, &x3, &y3), 0.);
    EXPECT_NEAR(dist, 1, 1e-15);
    EXPECT_NEAR(x3, 8, 1e-14);
    EXPECT_NEAR(y3, 20, 1e-14);
    // Centre (0, 0), from (1, 0) counter-clockwise to (-1, 1): P exactly
    // 1e-9 right of the centre is not within the vertical guard, and has a
    // foot on the circle of radius sqrt(2) above it.
    dist = x3 = y3 = -7;
    mt_posicion_relativa_a_arco(1e-9, 2, 1, 0, -1, 1, 0, 0, CIERTO, &dist, &x3, &y3);
    EXPECT_NEAR(dist, 2 - std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(x3, 0, 1e-8);
    EXPECT_NEAR(y3, std::sqrt(2.0), 1e-12);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(ArcsOffTheOrigin, ArcThroughTheZeroDirectionWithFoot) {
    // Centre (10, 20), radius sqrt(2), counter-clockwise from -45 to 45
    // degrees: through the direction of angle 0 (pseudo-angle 3, no wrap).
    // P lies on the end direction, beyond the circle.
    const double s2 = std::sqrt(2.0);
    double dist = 0, x3 = 0, y3 = 0;
    const double t =
        mt_posicion_relativa_a_arco(12, 22, 11, 19, 11, 21, 10, 20, CIERTO, &dist, &x3, &y3);
    EXPECT_NEAR(t, 1.0, 1e-15);
    EXPECT_NEAR(dist, s2, 1e-13);
    EXPECT_NEAR(x3, 11, 1e-13);
    EXPECT_NEAR(y3, 21, 1e-13);
    // Clockwise the same ends bound the other three quarters: P at 180
    // degrees is inside, halfway.
    const double t2 =
        mt_posicion_relativa_a_arco(7, 20, 11, 19, 11, 21, 10, 20, FALSO, &dist, &x3, &y3);
    EXPECT_NEAR(t2, 0.5, 1e-15);
    EXPECT_NEAR(dist, 3 - s2, 1e-13);
    EXPECT_NEAR(x3, 10 - s2, 1e-13);
    EXPECT_NEAR(y3, 20, 1e-13);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(ArcsOffTheOrigin, ArcThroughPseudoAngleZero) {
    // Centre (10, 20), radius 2, from 180 to 270 degrees: the range wraps
    // through the direction (-1, -1) of pseudo-angle 0.  P, in the direction
    // (-1, -2) of pseudo-angle 0.5, lies 1.5 of the 2 units from the start.
    const double s5 = std::sqrt(5.0);
    double dist = 0, x3 = 0, y3 = 0;
    double t = mt_posicion_relativa_a_arco(9, 18, 8, 20, 10, 18, 10, 20, CIERTO, &dist, &x3, &y3);
    EXPECT_EQ(t, 0.75);
    EXPECT_NEAR(dist, s5 - 2, 1e-14);
    EXPECT_NEAR(x3, 10 - 2 / s5, 1e-13);
    EXPECT_NEAR(y3, 20 - 4 / s5, 1e-13);
    // The same quarter clockwise from 270 degrees: a quarter of the way.
    t = mt_posicion_relativa_a_arco(9, 18, 10, 18, 8, 20, 10, 20, FALSO, &dist, &x3, &y3);
    EXPECT_EQ(t, 0.25);
    EXPECT_NEAR(dist, s5 - 2, 1e-14);
    // Before the wrap, in the direction (-2, -1) of pseudo-angle 7.5.
    t = mt_posicion_relativa_a_arco(8, 19, 8, 20, 10, 18, 10, 20, CIERTO, &dist, &x3, &y3);
    EXPECT_EQ(t, 0.25);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

// ---- centre of the arc through three points -----------------------------------

struct CentreCase {
    const char *name;
    // P3 is the point the arc passes through on its way from P1 to P2, although it comes last in
    // the argument list.
    double x1, y1, x2, y2, x3, y3;
    // In these rows 0 means aligned points, 1 an ordinary arc, and 2 a centre farther from P3P2
    // than either chord is long. For the offset quarter arc of radius 2 the chords are 4
    // sin(22.5°), about 1.53, and the centre is 2 cos(22.5°), about 1.85, away from them.
    vv_int result;
    double xc, yc;
    // Zero for the aligned row, so that both centre coordinates must be exactly DBL_MAX. The flat
    // arc gets 1e-9: with half chord 1 and rise 0.001 its centre lies about 500 below the chord,
    // where small rounding in the points is greatly magnified.
    double tol;
    vantbool ccw;
};

TEST(CentreOfArcThroughThreePoints, SenseAlignmentAndFlatArcs) {
    const CentreCase cases[] = {
        {"upper half, ccw", 1, 0, -1, 0, 0, 1, 1, 0, 0, 1e-15, CIERTO},
        {"lower half, cw", 1, 0, -1, 0, 0, -1, 1, 0, 0, 1e-15, FALSO},
        // a quarter arc: the centre lies farther from P3P2 than either chord is long
        {"offset quarter arc", 5, 2, 3, 4, 3 + kS2, 2 + kS2, 2, 3, 2, 1e-14, CIERTO},
        // ... and exactly as far as the longer chord is long is not yet far
        {"centre at the longer chord's length", -9, 12, 15, 0, 0, 0, 1, 7.5, 15, 1e-14, CIERTO},
        {"aligned", 0, 0, 2, 0, 1, 0, 0, kFar, kFar, 0, FALSO},
        {"flat arc", 0, 0, 2, 0, 1, 0.001, 2, 1, (0.001 * 0.001 - 1) / 0.002, 1e-9, FALSO},
    };
    for (const auto &k : cases) {
        double xc = -7, yc = -7;
        vantbool ccw = 7;
        const vv_int r = mt_centro_arco_3ptos(k.x1, k.y1, k.x2, k.y2, k.x3, k.y3, &xc, &yc, &ccw);
        EXPECT_EQ(r, k.result) << k.name;
        EXPECT_NEAR(xc, k.xc, k.tol) << k.name;
        EXPECT_NEAR(yc, k.yc, k.tol) << k.name;
        EXPECT_EQ(ccw, k.ccw) << k.name;
        EXPECT_TRUE(vvtest::take_texts().empty()) << k.name;
    }
}

TEST(CentreOfArcThroughThreePoints, NullOutputsAndDegenerateChord) {
    double yc = 0;
    // Each missing output is reported, yet the result is still 1 and the one output supplied is
    // still written.
    EXPECT_EQ(mt_centro_arco_3ptos(1, 0, -1, 0, 0, 1, nullptr, &yc, nullptr), 1);
    EXPECT_NEAR(yc, 0, 1e-15);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"xc != NULL", "sentido_antihorario != NULL"}));

    // P1 equal to P3: the line parameters report under this module's label.
    double xc = 0;
    vantbool ccw = 0;
    mt_centro_arco_3ptos(0, 0, 1, 1, 0, 0, &xc, &yc, &ccw);
    // The full reports are taken here, not just their texts, because the label and the formatted
    // flag are under test too. The line number only has to be positive, so the test does not
    // depend on where the check stands in its source.
    const auto reports = vvtest::take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].formatted);
    EXPECT_EQ(reports[0].text, "dy != 0. (mt_parametros_segmento): (0.000000, 0.000000)");
    EXPECT_EQ(reports[0].label, vvtest::kVovavavi);
    EXPECT_GT(reports[0].line, 0);
}

TEST(CentreOfArcThroughThreePointsOffTheOrigin, NullCentreYIsReportedAlone) {
    // Centre (3, 2), radius 2: P1 (5, 2), P3 at 45 degrees, P2 (3, 4); the
    // centre is farther from P3P2 than either chord is long.
    const double s2 = std::sqrt(2.0);
    double xc = -7;
    vantbool ccw = 7;
    EXPECT_EQ(mt_centro_arco_3ptos(5, 2, 3, 4, 3 + s2, 2 + s2, &xc, nullptr, &ccw), 2);
    EXPECT_NEAR(xc, 3, 1e-14);
    EXPECT_EQ(ccw, CIERTO);
    EXPECT_EQ(vvtest::take_texts(), Texts{"yc != NULL"});
}

// ---- position relative to a minor arc ------------------------------------------

struct MinorArcCase {
    const char *name;
    double x, y;
    double x1, y1, x2, y2;  // centre at the origin
    // Passed separately from the points, so it can disagree with the distance from the centre to
    // the ends, as the last row does on purpose.
    double r;
    // In the sector t is the share of the true angle, unlike the swept arc above: 22.5 of 90
    // degrees gives 0.25, where pseudo-angle would give about 0.207. Beyond the end radii t goes
    // on as a distance from the radius: (-1, 2) is 1 past O-P2, so t = 1 + 1 = 2. n is positive to
    // the left of the direction of travel, so towards the centre when counter-clockwise and away
    // from it when clockwise.
    double t, n, x3, y3;
    Texts reports;
};

TEST(PositionRelativeToMinorArc, BothSensesAndTheRadialLines) {
    const MinorArcCase cases[] = {
        // centre to the left of the chord: counter-clockwise arc
        {"outside the circle", 1, 1, 1, 0, 0, 1, 1, 0.5, 1 - kS2, kS2 / 2, kS2 / 2, {}},
        {"inside the circle", 0.5, 0.5, 1, 0, 0, 1, 1, 0.5, 1 - kS2 / 2, kS2 / 2, kS2 / 2, {}},
        {"on the radial through P1", 2, 0, 1, 0, 0, 1, 1, 0, -1, 1, 0, {}},
        {"before P1", 2, -1, 1, 0, 0, 1, 1, -1, -1, 1, 0, {}},
        {"beyond P2", -1, 2, 1, 0, 0, 1, 1, 2, -1, 0, 1, {}},
        {"beyond P2 on the x axis", 2, 1, 0, -1, 1, 0, 1, 2, -1, 1, 0, {}},
        {"the centre", 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, {}},
        {"a quarter of the way", 2 * std::cos(kPi / 8), 2 * std::sin(kPi / 8), 1, 0, 0, 1, 1,
         0.25, -1, std::cos(kPi / 8), std::sin(kPi / 8), {}},
        // the same arc travelled the other way: clockwise
        {"cw, outside", 1, 1, 0, 1, 1, 0, 1, 0.5, kS2 - 1, kS2 / 2, kS2 / 2, {}},
        {"cw, on the radial through P1", 0, 2, 0, 1, 1, 0, 1, 0, 1, 0, 1, {}},
        {"cw, beyond P2", 2, -1, 0, 1, 1, 0, 1, 2, 1, 1, 0, {}},
        // faulty inputs
        {"semicircle", 0.5, -0.5, 1, 0, -1, 0, 1, 0.25, kS2 / 2 - 1, kS2 / 2, -kS2 / 2,
         {"nc < -Eps", "nc < -Eps"}},
        // t = asin(|Q P1| / 2r) / asin(|P1 P2| / 2r) for the foot Q = r (√2/2, √2/2) on
        // the given radius: P1 and P2 lie on the unit circle, so t is not 0.5.
        {"radius off by 1e-3", 1, 1, 1, 0, 0, 1, 1.001, 0.5003731026746789, 1 - kS2, kS2 / 2,
         kS2 / 2,
         {"fabs(r1 - r) < dif_max_radio", "fabs(r2 - r) < dif_max_radio"}},
    };
    for (const auto &k : cases) {
        double t = -7, n = -7, x3 = -7, y3 = -7;
        mt_posicion_relativa_a_segmento_de_arco(k.x, k.y, k.x1, k.y1, k.x2, k.y2, 0, 0, k.r, &t,
                                                &n, &x3, &y3);
        EXPECT_NEAR(t, k.t, 1e-14) << k.name;
        EXPECT_NEAR(n, k.n, 1e-14) << k.name;
        EXPECT_NEAR(x3, k.x3, 1e-15) << k.name;
        EXPECT_NEAR(y3, k.y3, 1e-15) << k.name;
        EXPECT_EQ(vvtest::take_texts(), k.reports) << k.name;
    }
}

TEST(PositionRelativeToMinorArc, ExactEndValuesAndOffsetCentre) {
    double t = -7, n = -7, x3 = -7, y3 = -7;
    // On the radial through P1 the foot is P1 itself, bit for bit.
    mt_posicion_relativa_a_segmento_de_arco(13, 20, 11, 20, 10, 21, 10, 20, 1, &t, &n, &x3, &y3);
    // Exact comparisons, since the foot on this radial is P1 itself and not a point computed from
    // an angle. P is 2 beyond a counter-clockwise arc, hence n = -2.
    EXPECT_EQ(t, 0);
    EXPECT_EQ(n, -2);
    EXPECT_EQ(x3, 11);
    EXPECT_EQ(y3, 20);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(PositionRelativeToMinorArc, CentreOutsideTheChordAndOutputCombinations) {
    double t = -7;
    // The centre (0, -1) projects onto the chord (1, 0)-(2, 0) at tc = -1, outside it. The ends
    // are sqrt(2) and sqrt(5) from the centre against a radius of 1, but only the tc check is
    // expected to report.
    mt_posicion_relativa_a_segmento_de_arco(1, 0, 1, 0, 2, 0, 0, -1, 1, &t, nullptr, nullptr,
                                            nullptr);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(vvtest::take_texts(), Texts{"tc > 0. + Eps && tc < 1. - Eps"});

    // Without n the semicircle's second check is not made.
    mt_posicion_relativa_a_segmento_de_arco(0.5, -0.5, 1, 0, -1, 0, 0, 0, 1, &t, nullptr, nullptr,
                                            nullptr);
    EXPECT_NEAR(t, 0.25, 1e-15);
    EXPECT_EQ(vvtest::take_texts(), Texts{"nc < -Eps"});

    double x3 = -7;
    // x3 is written although y3 is missing. With t and n null as well, the "t != NULL || n !=
    // NULL" check stays quiet here; it reports in the next call, where x3 is null too.
    mt_posicion_relativa_a_segmento_de_arco(1, 1, 1, 0, 0, 1, 0, 0, 1, nullptr, nullptr, &x3,
                                            nullptr);
    EXPECT_NEAR(x3, kS2 / 2, 1e-15);
    EXPECT_EQ(vvtest::take_texts(), Texts{"y3 != NULL"});

    double y3 = -7;
    mt_posicion_relativa_a_segmento_de_arco(1, 1, 1, 0, 0, 1, 0, 0, 1, nullptr, nullptr, nullptr,
                                            &y3);
    // Without x3, y3 is not written and keeps its preset value.
    EXPECT_EQ(y3, -7);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"t != NULL || n != NULL", "y3 == NULL"}));
}

TEST(PositionRelativeToMinorArcOffTheOrigin, PointInTheSectorOfAnAsymmetricCentre) {
    // Centre (3, 1), radius 5, from P1 (6, 5) to P2 (0, 5) counter-clockwise;
    // P at 2 from the centre along (0.28, 0.96), between the two radii.
    double t = -7, n = -7, x3 = -7, y3 = -7;
    mt_posicion_relativa_a_segmento_de_arco(3.56, 2.92, 6, 5, 0, 5, 3, 1, 5, &t, &n, &x3, &y3);
    // The share of the arc's angle swept from P1 to the foot.
    EXPECT_NEAR(t, std::acos(0.6 * 0.28 + 0.8 * 0.96) / (2. * std::asin(0.6)), 1e-12);
    EXPECT_NEAR(n, 3, 1e-12);
    EXPECT_NEAR(x3, 4.4, 1e-12);
    EXPECT_NEAR(y3, 5.8, 1e-12);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(PositionRelativeToMinorArcOffTheOrigin, PointJustBeyondTheEndOfAClockwiseArc) {
    // Centre (3, 1), radius 5, from P1 (0, 5) to P2 (6, 5) clockwise; P is
    // 0.48 beyond the radius O-P2 and 0.14 along it from P2 towards O.
    double t = -7, n = -7, x3 = -7, y3 = -7;
    mt_posicion_relativa_a_segmento_de_arco(6.3, 4.6, 0, 5, 6, 5, 3, 1, 5, &t, &n, &x3, &y3);
    EXPECT_NEAR(t, 1.48, 1e-12);
    EXPECT_NEAR(n, -0.14, 1e-12);
    EXPECT_EQ(x3, 6.);
    EXPECT_EQ(y3, 5.);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(PositionRelativeToMinorArcOffTheOrigin, CentreExactlyEpsEitherSideOfTheChord) {
    // Chord (2, 0)-(3, 0), centre (2.5, -1e-11) or (2.5, 1e-11): the centre's
    // side is exactly -Eps or Eps, neither below -Eps nor above Eps.  The
    // arc is taken as clockwise either way; P in its sector reports the side
    // twice, on the branch and for n, and n is the clockwise one.
    for (const double yc : {-1e-11, 1e-11}) {
        SCOPED_TRACE(testing::Message() << "centre's y " << yc);
        double t = -7, n = -7, x3 = -7, y3 = -7;
        mt_posicion_relativa_a_segmento_de_arco(2.5, 0.3, 2, 0, 3, 0, 2.5, yc, 0.5, &t, &n, &x3, &y3);
        EXPECT_NEAR(t, 0.5, 1e-9);
        EXPECT_NEAR(n, -0.2, 1e-9);
        EXPECT_NEAR(x3, 2.5, 1e-9);
        EXPECT_NEAR(y3, 0.5, 1e-9);
        EXPECT_EQ(vvtest::take_texts(), (Texts{"nc < -Eps", "nc < -Eps"}));
    }
}

TEST(PositionRelativeToMinorArcOffTheOrigin, PointInTheSectorOfANarrowArc) {
    // Centre (3, 1), radius 5, from (4.4, 5.8) to (1.6, 5.8) counter-clockwise:
    // an arc of 2 asin(0.28), about 0.57 radians.  P (3, 4) on its middle
    // radius, 3 from the centre.
    double t = -7, n = -7, x3 = -7, y3 = -7;
    mt_posicion_relativa_a_segmento_de_arco(3, 4, 4.4, 5.8, 1.6, 5.8, 3, 1, 5, &t, &n, &x3, &y3);
    EXPECT_NEAR(t, 0.5, 1e-12);
    EXPECT_NEAR(n, 2, 1e-12);
    EXPECT_NEAR(x3, 3, 1e-12);
    EXPECT_NEAR(y3, 6, 1e-12);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(PositionRelativeToMinorArcOffTheOrigin, PointWithinEpsOfTheCentreLooksTowardsTheChordsMiddle) {
    // Centre (3, 1), radius 5, from (6, 5) to (-2, 1) counter-clockwise; P
    // is 5e-12 from the centre inside the sector, too close for a direction
    // of its own: the foot lies towards the chord's midpoint (2, 3).
    const double s5 = std::sqrt(5.0);
    double t = -7, n = -7, x3 = -7, y3 = -7;
    mt_posicion_relativa_a_segmento_de_arco(3 - 5e-12 / s5, 1 + 1e-11 / s5, 6, 5, -2, 1, 3, 1, 5, &t,
                                            &n, &x3, &y3);
    EXPECT_NEAR(t, 0.5, 1e-12);
    EXPECT_NEAR(n, 5, 1e-10);
    EXPECT_NEAR(x3, 3 - s5, 1e-12);
    EXPECT_NEAR(y3, 1 + 2 * s5, 1e-12);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(PositionRelativeToMinorArc, PointExactlyEpsFromTheCentreKeepsItsOwnDirection) {
    // Unit circle about the origin, from (0.6, -0.8) to (0, 1) counter-clockwise; P
    // (1e-11, 0) lies exactly Eps from the centre, inside the sector: far enough for a
    // direction of its own, so the foot is (1, 0), not towards the chord's midpoint.
    double t = -7, n = -7, x3 = -7, y3 = -7;
    mt_posicion_relativa_a_segmento_de_arco(1e-11, 0, 0.6, -0.8, 0, 1, 0, 0, 1, &t, &n, &x3, &y3);
    EXPECT_NEAR(t, std::asin(std::sqrt(0.8) / 2) / std::asin(std::sqrt(3.6) / 2), 1e-12);
    EXPECT_NEAR(n, 1 - 1e-11, 1e-12);
    EXPECT_NEAR(x3, 1, 1e-12);
    EXPECT_NEAR(y3, 0, 1e-12);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

// Centre (3, 1), from P1 (3, 6) to P2 (8, 1) clockwise, taken with the
// radius 5.00005 (the ends are 5 from the centre).
constexpr double kRadioMayor = 5.00005;

TEST(PositionRelativeToMinorArcOffTheOrigin, OnTheEndRadiusOfAClockwiseArcWithALargerRadius) {
    // P (5.5, 1) lies exactly on the radius O-P2, half way: past the end, at
    // P2, with the distance along the radius scaled by the given radius.
    double t = -7, n = -7, x3 = -7, y3 = -7;
    mt_posicion_relativa_a_segmento_de_arco(5.5, 1, 3, 6, 8, 1, 3, 1, kRadioMayor, &t, &n, &x3, &y3);
    EXPECT_EQ(t, 1.);
    EXPECT_EQ(n, -kRadioMayor * 0.5);
    EXPECT_EQ(x3, 8.);
    EXPECT_EQ(y3, 1.);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(PositionRelativeToMinorArcOffTheOrigin, InTheSectorNextToTheEndTheLargerRadiusOvershoots) {
    // P 1e-6 towards P1 from the end radius: in the sector, but the point at
    // the given radius along O-P lies beyond P2's angle, so its fraction of
    // the arc is above 1 and reported.
    double t = -7, n = -7, x3 = -7, y3 = -7;
    mt_posicion_relativa_a_segmento_de_arco(5.5, 1 + 1e-6, 3, 6, 8, 1, 3, 1, kRadioMayor, &t, &n, &x3,
                                            &y3);
    EXPECT_GT(t, 1.);
    EXPECT_NEAR(t, 1, 1e-5);
    EXPECT_NEAR(n, -2.5, 1e-5);
    EXPECT_NEAR(x3, 8, 1e-5);
    EXPECT_NEAR(y3, 1, 1e-5);
    EXPECT_EQ(vvtest::take_texts(), Texts{"tarco >= 0. && tarco <= 1."});
}

TEST(ArcsOffTheOrigin, CentreMustFallStrictlyInsideTheChord) {
    // Chord (0, 0)-(1, 0): the centre's position along it is its x, and the
    // check wants it more than 1e-11 from either end.
    const char kTexto[] = "tc > 0. + Eps && tc < 1. - Eps";
    for (const double xc : {1e-11, 1 - 1e-11, 0.0}) {
        double t = 0, n = 0;
        mt_posicion_relativa_a_segmento_de_arco(0.5, -1, 0, 0, 1, 0, xc, 1, 1, &t, &n, nullptr,
                                                nullptr);
        const auto texts = vvtest::take_texts();
        ASSERT_FALSE(texts.empty()) << xc;
        EXPECT_EQ(texts[0], kTexto) << xc;
    }
    for (const double xc : {2e-11, 1 - 2e-11, 0.5}) {
        double t = 0, n = 0;
        mt_posicion_relativa_a_segmento_de_arco(0.5, -1, 0, 0, 1, 0, xc, 1, 1, &t, &n, nullptr,
                                                nullptr);
        const auto texts = vvtest::take_texts();
        EXPECT_TRUE(texts.empty() || texts[0] != kTexto) << xc;
    }
}

// ---- cuts of two circles ---------------------------------------------------------

struct CirclesCase {
    const char *name;
    double xc1, yc1, r1, xc2, yc2, r2;
    // When both cuts exist the first is the one on the left of C1 -> C2. Touching circles have
    // only the first.
    vantbool hay1;
    double x1, y1;
    vantbool hay2;
    double x2, y2;
    Texts reports;
};

// Both the preset value and the expected one for a cut that does not exist, which proves the
// coordinates were not written. It must not equal a real cut coordinate in the table.
constexpr double kUntouched = -7;

TEST(CutsOfTwoCircles, CountsOrderAndSides) {
    const CirclesCase cases[] = {
        {"two cuts", 0, 0, 1, 1, 0, 1, CIERTO, 0.5, kS3 / 2, CIERTO, 0.5, -kS3 / 2, {}},
        {"left of C1->C2 first", 0, 0, 1, 0, 1, 1, CIERTO, -kS3 / 2, 0.5, CIERTO, kS3 / 2, 0.5,
         {}},
        {"touching", 0, 0, 1, 2, 0, 1, CIERTO, 1, 0, FALSO, kUntouched, kUntouched, {}},
        {"touching, unequal radii", 0, 0, 3, 4, 0, 1, CIERTO, 3, 0, FALSO, kUntouched,
         kUntouched, {}},
        {"apart", 0, 0, 1, 3, 0, 1, FALSO, kUntouched, kUntouched, FALSO, kUntouched,
         kUntouched, {}},
        {"concentric", 1, 1, 1, 1, 1, 2, FALSO, kUntouched, kUntouched, FALSO, kUntouched,
         kUntouched, {}},
        // the common chord on the far side of C1 from C2
        {"chord behind C1", 0, 0, 1, 1, 0, 1.5, CIERTO, -0.125, std::sqrt(1 - 0.125 * 0.125),
         CIERTO, -0.125, -std::sqrt(1 - 0.125 * 0.125), {}},
        {"zero radius", 0, 0, 0, 1, 0, 1, CIERTO, 0, 0, FALSO, kUntouched, kUntouched,
         {"r1 > Eps"}},
        // centres 3 apart on the x axis, radii 4 and 5: a right angle at the centre of
        // radius 4, where the chord's height is that radius itself and is reported
        {"right angle at C1", 0, 0, 4, 3, 0, 5, CIERTO, 0, 4, CIERTO, 0, -4, {"h < r1"}},
        {"right angle at C2", 0, 0, 5, 3, 0, 4, CIERTO, 3, 4, CIERTO, 3, -4, {"h < r2"}},
    };
    for (const auto &k : cases) {
        vantbool h1 = 7, h2 = 7;
        double x1 = kUntouched, y1 = kUntouched, x2 = kUntouched, y2 = kUntouched;
        mt_inter_arcos(k.xc1, k.yc1, k.r1, k.xc2, k.yc2, k.r2, &h1, &x1, &y1, &h2, &x2, &y2);
        EXPECT_EQ(h1, k.hay1) << k.name;
        EXPECT_EQ(h2, k.hay2) << k.name;
        EXPECT_NEAR(x1, k.x1, 1e-15) << k.name;
        EXPECT_NEAR(y1, k.y1, 1e-15) << k.name;
        EXPECT_NEAR(x2, k.x2, 1e-15) << k.name;
        EXPECT_NEAR(y2, k.y2, 1e-15) << k.name;
        EXPECT_EQ(vvtest::take_texts(), k.reports) << k.name;
    }
}

TEST(CutsOfTwoCircles, CutsLieOnBothCirclesWhateverTheChordSide) {
    // With both r1 and the centre distance equal to 1, the chord passes through C1 at r2 =
    // sqrt(2). 1.41 and 1.42 sit on either side of that, putting it about 0.006 in front of C1 and
    // 0.008 behind. The radii stay below 2, where the circles would touch from inside.
    const double r2s[] = {0.3, 0.8, 1.2, 1.41, 1.42, 1.7, 1.95};
    for (const double r2 : r2s) {
        vantbool h1 = 0, h2 = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        mt_inter_arcos(2, 3, 1, 3, 3, r2, &h1, &x1, &y1, &h2, &x2, &y2);
        EXPECT_EQ(h1, CIERTO);
        EXPECT_EQ(h2, CIERTO);
        EXPECT_NEAR(std::hypot(x1 - 2, y1 - 3), 1, 1e-12) << r2;
        EXPECT_NEAR(std::hypot(x1 - 3, y1 - 3), r2, 1e-12) << r2;
        EXPECT_NEAR(std::hypot(x2 - 2, y2 - 3), 1, 1e-12) << r2;
        EXPECT_NEAR(std::hypot(x2 - 3, y2 - 3), r2, 1e-12) << r2;
        // C1 -> C2 points along +x, so the left-hand cut, which comes first, is the upper one.
        EXPECT_GT(y1, 3) << r2;
        EXPECT_LT(y2, 3) << r2;
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(CutsOfTwoCircles, OneInsideTheOtherAndNullOutputs) {
    vantbool h1 = 0, h2 = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The semiperimeter is (3 + 1 + 0.5) / 2 = 2.25, less than r1, so one factor under the root is
    // negative. The call carries on: the root reports its argument under its own module's label,
    // then its NaN result, and "h > Eps" fails because a comparison with NaN is false. Both flags
    // are still CIERTO, so they do not by themselves tell that the coordinates are numbers.
    mt_inter_arcos(0, 0, 3, 0.5, 0, 1, &h1, &x1, &y1, &h2, &x2, &y2);
    EXPECT_EQ(h1, CIERTO);
    EXPECT_EQ(h2, CIERTO);
    EXPECT_TRUE(std::isnan(x1) && std::isnan(y1) && std::isnan(x2) && std::isnan(y2));
    const auto reports = vvtest::take_reports();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].text, "r1 < semiperimetro - Eps");
    EXPECT_EQ(reports[1].text, "x >= 0.");
    EXPECT_EQ(reports[1].label, vvtest::kDefmath);
    EXPECT_EQ(reports[2].text, "_isnan(raiz) == 0");
    EXPECT_EQ(reports[3].text, "h > Eps");
    EXPECT_EQ(reports[3].label, vvtest::kVovavavi);

    // The six outputs are each required, and are reported in argument order.
    mt_inter_arcos(0, 0, 1, 1, 0, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(vvtest::take_texts(),
              (Texts{"(hay_corte1) != NULL", "(xcorte1) != NULL", "(ycorte1) != NULL",
                     "(hay_corte2) != NULL", "(xcorte2) != NULL", "(ycorte2) != NULL"}));
}

// Centres (1, 2) and (4, 6): exactly 5 apart, along (0.6, 0.8).
struct BoundCase {
    const char *name;
    double r1, r2;
    vantbool hay1, hay2;
};

TEST(CutsOfTwoCirclesAtTheirBounds, TouchingUpToEpsBeyondTheSumOfTheRadii) {
    const double justo = 5. - 1e-11;  // l - Eps, exactly
    const BoundCase cases[] = {
        {"touching", 2., 3., CIERTO, FALSO},
        {"apart by exactly Eps", 2., justo - 2., CIERTO, FALSO},
        {"apart by just over Eps", 2., std::nextafter(justo - 2., 0.), FALSO, FALSO},
    };
    for (const auto &k : cases) {
        vantbool h1 = 7, h2 = 7;
        double x1 = -7, y1 = -7, x2 = -7, y2 = -7;
        mt_inter_arcos(1, 2, k.r1, 4, 6, k.r2, &h1, &x1, &y1, &h2, &x2, &y2);
        EXPECT_EQ(h1, k.hay1) << k.name;
        EXPECT_EQ(h2, k.hay2) << k.name;
        // The one cut divides C1C2 in the ratio of the radii.
        const double d = k.hay1 == CIERTO ? 5. * k.r1 / (k.r1 + k.r2) : -7.;
        EXPECT_NEAR(x1, k.hay1 == CIERTO ? 1. + 0.6 * d : -7., 1e-15) << k.name;
        EXPECT_NEAR(y1, k.hay1 == CIERTO ? 2. + 0.8 * d : -7., 1e-15) << k.name;
        EXPECT_EQ(x2, -7.) << k.name;
        EXPECT_EQ(y2, -7.) << k.name;
        EXPECT_EQ(vvtest::take_texts(), Texts{}) << k.name;
    }
}

TEST(CutsOfTwoCirclesAtTheirBounds, SumOfTheRadiiExactlyEpsBeyondTheCentresIsNotTouching) {
    // Centres (0, 0) and (2, 0): a zero y difference, so the checked steps take the pair.  The
    // radii add up to exactly 2 + Eps, which is not touching from outside: two cuts, 3.16e-6
    // either side of the line of centres, and a triangle too flat for the semiperimeter check.
    const double r2 = (2 + 1e-11) - 1;
    ASSERT_EQ(1 + r2, 2 + 1e-11);
    vantbool h1 = FALSO, h2 = FALSO;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    mt_inter_arcos(0, 0, 1, 2, 0, r2, &h1, &x1, &y1, &h2, &x2, &y2);
    EXPECT_EQ(h1, CIERTO);
    EXPECT_EQ(h2, CIERTO);
    EXPECT_NEAR(x1, 1 - 5e-12, 1e-15);
    EXPECT_NEAR(x2, 1 - 5e-12, 1e-15);
    EXPECT_NEAR(y1, 3.1622777909963427e-06, 1e-15);
    EXPECT_NEAR(y2, -3.1622777909963427e-06, 1e-15);
    EXPECT_EQ(vvtest::take_texts(), Texts{"l < semiperimetro - Eps"});
}

TEST(CutsOfTwoCirclesAtTheirBounds, InternallyTangentCirclesFailTheSemiperimeterCheck) {
    // Centres (1, 2) and (4, 6), 5 apart: radii 2 and 7 (or 7 and 2) touch
    // from inside, where the larger radius equals the semiperimeter.
    struct Case {
        const char *name;
        double r1, r2, x, y;
        const char *texto;
    } const cases[] = {
        {"second circle larger", 2, 7, 1. - 1.2, 2. - 1.6, "r2 < semiperimetro - Eps"},
        {"first circle larger", 7, 2, 1. + 4.2, 2. + 5.6, "r1 < semiperimetro - Eps"},
    };
    for (const auto &k : cases) {
        vantbool h1 = 7, h2 = 7;
        double x1 = -7, y1 = -7, x2 = -7, y2 = -7;
        mt_inter_arcos(1, 2, k.r1, 4, 6, k.r2, &h1, &x1, &y1, &h2, &x2, &y2);
        EXPECT_EQ(h1, CIERTO) << k.name;
        EXPECT_EQ(h2, CIERTO) << k.name;
        EXPECT_NEAR(x1, k.x, 1e-14) << k.name;
        EXPECT_NEAR(y1, k.y, 1e-14) << k.name;
        EXPECT_NEAR(x2, k.x, 1e-14) << k.name;
        EXPECT_NEAR(y2, k.y, 1e-14) << k.name;
        EXPECT_EQ(vvtest::take_texts(), (Texts{k.texto, "h > Eps"})) << k.name;
    }
}

TEST(ArcsOffTheOrigin, RadiusOfExactly1eMinus11IsReported) {
    vantbool h1 = 0, h2 = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    mt_inter_arcos(3, 1, 1e-11, 7, 1, 1, &h1, &x1, &y1, &h2, &x2, &y2);
    EXPECT_EQ(vvtest::take_texts(), (std::vector<std::string>{"r1 > Eps"}));
    mt_inter_arcos(3, 1, 2, 7, 1, 1e-11, &h1, &x1, &y1, &h2, &x2, &y2);
    EXPECT_EQ(vvtest::take_texts(), (std::vector<std::string>{"r2 > Eps"}));
    EXPECT_EQ(h1, FALSO);
    EXPECT_EQ(h2, FALSO);
}

TEST(ArcsOffTheOrigin, CutsOfCirclesWithAsymmetricCentres) {
    // Centres (1, 3) and (9, 3), both of radius 5: cuts at (5, 6), on the
    // left of C1 -> C2, and (5, 0).
    vantbool h1 = 0, h2 = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    mt_inter_arcos(1, 3, 5, 9, 3, 5, &h1, &x1, &y1, &h2, &x2, &y2);
    EXPECT_EQ(h1, CIERTO);
    EXPECT_EQ(h2, CIERTO);
    EXPECT_NEAR(x1, 5, 1e-14);
    EXPECT_NEAR(y1, 6, 1e-14);
    EXPECT_NEAR(x2, 5, 1e-14);
    EXPECT_NEAR(y2, 0, 1e-14);
    EXPECT_TRUE(vvtest::take_texts().empty());
    // Centres (1, 2) and (7, 10), 10 apart, radii 6 and 8: a right triangle,
    // the chord 3.6 along C1 -> C2 and 4.8 either side of it.
    mt_inter_arcos(1, 2, 6, 7, 10, 8, &h1, &x1, &y1, &h2, &x2, &y2);
    EXPECT_EQ(h1, CIERTO);
    EXPECT_EQ(h2, CIERTO);
    EXPECT_NEAR(x1, -0.68, 1e-14);
    EXPECT_NEAR(y1, 7.76, 1e-14);
    EXPECT_NEAR(x2, 7, 1e-14);
    EXPECT_NEAR(y2, 2, 1e-14);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(CircleCutsAtHugeRadii, EqualRadiiAndDistanceGiveTheEquilateralCuts) {
    // Radii and centre distance all within an ulp of 4.88e20: the rounded
    // third of their sum is above each of them, a triangle only in rounding.
    const double dx = 2.92806201179304e+20, dy = 3.904082682390721e+20, r = 4.8801033529884004e+20;
    vantbool h1 = FALSO, h2 = FALSO;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    mt_inter_arcos(0, 0, r, dx, dy, r, &h1, &x1, &y1, &h2, &x2, &y2);
    EXPECT_EQ(h1, CIERTO);
    EXPECT_EQ(h2, CIERTO);
    for (const auto &[x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        EXPECT_NEAR(std::hypot(x, y) / r, 1., 1e-9);
        EXPECT_NEAR(std::hypot(x - dx, y - dy) / r, 1., 1e-9);
    }
    // The two cuts are the height of the triangle apart on each side.
    EXPECT_NEAR(std::hypot(x1 - x2, y1 - y2) / r, std::sqrt(3.), 1e-9);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

// ---- circular segment ---------------------------------------------------------------

TEST(CircularSegment, AreaAndArcLength) {
    struct Case {
        // `calado` is the depth of the segment measured from the rim, from 0 to the diameter.
        // `arco` is the curved length alone, without the chord: half of the unit circle gives pi,
        // not pi + 2.
        double radio, calado, area, arco;
    };
    // For radius 2 and depth 1 the half angle is acos((2 - 1) / 2) = 60 degrees, so the arc is 2 *
    // 2pi/3 = 4pi/3 and the area is (2² / 2) * (2pi/3 - sin 120°) = 4pi/3 - sqrt(3).
    const Case cases[] = {
        {1, 0, 0, 0},
        {1, 1, kPi / 2, kPi},
        {1, 2, kPi, 2 * kPi},
        {2, 2, 2 * kPi, 2 * kPi},
        {2, 1, 4 * kPi / 3 - kS3, 4 * kPi / 3},  // central angle 120 degrees
    };
    for (const auto &k : cases) {
        EXPECT_NEAR(vovavavi_area_segmento_circular(k.radio, k.calado), k.area, 1e-14)
            << k.radio << " " << k.calado;
        EXPECT_NEAR(vovavavi_perimetro_segmento_circular(k.radio, k.calado), k.arco, 1e-14)
            << k.radio << " " << k.calado;
    }
    // More than half the disc: the whole minus the opposite segment.
    EXPECT_EQ(vovavavi_area_segmento_circular(1, 1.5),
              kPi - vovavavi_area_segmento_circular(1, 0.5));
    // Compared exactly, as is the area above, so a depth beyond the radius has to give the very
    // double obtained by subtracting the opposite segment, of depth 2 - 1.5 = 0.5.
    EXPECT_EQ(vovavavi_perimetro_segmento_circular(1, 1.5),
              6.283185307179586 - vovavavi_perimetro_segmento_circular(1, 0.5));
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(CircularSegment, DepthOutsideTheDisc) {
    // The limit is the diameter, 2 here: a depth equal to it is accepted in the table above, and
    // 2.5 gives one report and NaN.
    EXPECT_TRUE(std::isnan(vovavavi_area_segmento_circular(1, 2.5)));
    EXPECT_EQ(vvtest::take_texts(), Texts{"(2. * radio) >= calado"});
    EXPECT_TRUE(std::isnan(vovavavi_perimetro_segmento_circular(1, 2.5)));
    EXPECT_EQ(vvtest::take_texts(), Texts{"(2. * radio) >= calado"});
    // A negative depth passes the check and gives NaN.
    EXPECT_TRUE(std::isnan(vovavavi_area_segmento_circular(1, -0.5)));
    EXPECT_TRUE(std::isnan(vovavavi_perimetro_segmento_circular(1, -0.5)));
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace
