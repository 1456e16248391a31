// Arcs and circles at the bounds of their branches, with centres off the
// origin and off the diagonals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;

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

TEST(PositionRelativeToMinorArcOffTheOrigin, CentreExactlyEpsRightOfTheChord) {
    // Chord (2, 0)-(3, 0), centre (2.5, -1e-11): the centre's side is
    // exactly -Eps, which is not below -Eps.  The arc is taken as clockwise;
    // P in its sector reports the side twice, on the branch and for n.
    double t = -7, n = -7, x3 = -7, y3 = -7;
    mt_posicion_relativa_a_segmento_de_arco(2.5, 0.3, 2, 0, 3, 0, 2.5, -1e-11, 0.5, &t, &n, &x3, &y3);
    EXPECT_NEAR(t, 0.5, 1e-9);
    EXPECT_NEAR(n, -0.2, 1e-9);
    EXPECT_NEAR(x3, 2.5, 1e-9);
    EXPECT_NEAR(y3, 0.5, 1e-9);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"nc < -Eps", "nc < -Eps"}));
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

}  // namespace
