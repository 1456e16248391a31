// The tests of src/vovavavi/ensancha.cpp: widened sides, widened segments and
// fillets, one section ("// ---- ...") per behaviour.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/puntos.h"
#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;
// Seed for outputs before a call. NaN compares unequal to everything, itself included, so an
// output that was never written fails its EXPECT_EQ, and std::isnan can prove that one was left
// alone.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kPi = 3.141592653589793;

// Takes the pending reports, checks that each carries this module's label and a positive line, and
// keeps the texts in order. The tests call it after each group of calls and compare the whole
// list, so a missing, extra or reordered report fails; a report left untaken would show up in the
// next comparison.
Texts reports() {
    Texts texts;
    for (const auto &r : vvtest::take_reports()) {
        EXPECT_EQ(r.label, vvtest::kVovavavi) << r.text;
        EXPECT_GT(r.line, 0) << r.text;
        texts.push_back(r.text);
    }
    return texts;
}

// Signed distance of (px, py) from the line through (x, y) along (c, s): positive on the left.
double lado(double px, double py, double x, double y, double c, double s) {
    // Cross product of (c, s) with the vector from (x, y) to the point; it is a distance only
    // while (c, s) has length 1. For the line through the origin along (-1, 0), the point (1, -1)
    // gives (-1) * (-1) - 1 * 0 = 1, on the left.
    return (py - y) * c - (px - x) * s;
}

// ---- two sides at a vertex ---------------------------------------------------------------

struct Lados {
    // Only labels the failure messages, since all rows run in one test.
    const char *name;
    // The vertex, then for each side its length, its direction away from the vertex as cosine and
    // sine, and its offset: positive is to the left of side 1 and to the right of side 2.
    double x, y, l1, c1, s1, sep1, l2, c2, s2, sep2;
    bool two_corners;  // xce2, yce2 given
    // Rows with a single corner hold NaN in the second pair, which is not compared with the
    // output.
    double xce1, yce1, xce2, yce2;
    Texts expected;
};

// Crossing sides give the intersection of the two offset lines. Parallel sides have none: with a
// second corner asked for, each side gets the vertex moved by its own offset; without it, the one
// corner is the vertex moved along side 1's left normal by the offset of larger absolute value,
// sep2 on a tie. Offsets -3 and -1 with normal (0, -1) thus give (0, 3).
TEST(WidenSides, CornersOfTheTable) {
    // In the first row side 1 runs along (-1, 0), whose left normal is (0, -1), so its offset line
    // is y = -1. Side 2 runs along (0, 1), whose right normal is (1, 0), so its line is x = 1.
    // They meet at (1, -1), and both corners take that point.
    const Lados cases[] = {
        {"right angle", 0, 0, 10, -1, 0, 1, 10, 0, 1, 1, true, 1, -1, 1, -1, {}},
        {"right angle, one corner", 0, 0, 10, -1, 0, 1, 10, 0, 1, 1, false, 1, -1, kNaN, kNaN, {}},
        {"straight on", 0, 0, 10, -1, 0, 1, 10, 1, 0, 2, true, 0, -1, 0, -2, {}},
        {"straight on, larger offset", 0, 0, 10, -1, 0, 1, 10, 1, 0, 2, false, 0, -2, kNaN, kNaN,
         {}},
        {"straight on, sep1 larger", 5, 5, 10, -1, 0, 3, 10, 1, 0, 2, false, 5, 2, kNaN, kNaN, {}},
        {"straight on, negative larger", 0, 0, 10, -1, 0, -3, 10, 1, 0, -1, false, 0, 3, kNaN, kNaN,
         {}},
        {"opposite offsets, tie takes sep2", 0, 0, 10, -1, 0, 1, 10, 1, 0, -1, false, 0, 1, kNaN,
         kNaN, {"sep1 * sep2 >= 0."}},
        {"opposite offsets, sep1 larger", 0, 0, 10, -1, 0, 2, 10, 1, 0, -1, false, 0, -2, kNaN,
         kNaN, {"sep1 * sep2 >= 0."}},
        {"folded back", 0, 0, 10, 1, 0, 1, 10, 1, 0, 3, true, 0, 1, 0, -3, {}},
        // |cross| = 1e-12 exactly still crosses; just below it is parallel.
        {"cross at the threshold", 0, 0, 10, -1, 0, 1, 10, 1, 1e-12, 1, true, 1e-12, -1, 1e-12, -1,
         {}},
        {"cross below the threshold", 0, 0, 10, -1, 0, 1, 10, 1, 9.9e-13, 2, true, 0, -1, 2 * 9.9e-13,
         -2, {}},
    };
    for (const auto &c : cases) {
        double xce1 = kNaN, yce1 = kNaN, xce2 = kNaN, yce2 = kNaN;
        // The null pointers for the second corner are what select the single-corner rule on
        // parallel sides. The four far-end outputs are null in pairs, which draws no report.
        mt_ensancha_lados_dir(c.x, c.y, c.l1, c.c1, c.s1, c.sep1, c.l2, c.c2, c.s2, c.sep2, &xce1,
                              &yce1, c.two_corners ? &xce2 : nullptr,
                              c.two_corners ? &yce2 : nullptr, nullptr, nullptr, nullptr, nullptr);
        // Opposite offsets are reported only in the parallel rows with a single corner; the corner
        // is still computed, so the checks below apply to those rows too.
        EXPECT_EQ(reports(), c.expected) << c.name;
        // Exact comparison, with no tolerance; EXPECT_EQ on doubles takes 0 and -0 as equal.
        EXPECT_EQ(xce1, c.xce1) << c.name;
        EXPECT_EQ(yce1, c.yce1) << c.name;
        if (c.two_corners) {
            EXPECT_EQ(xce2, c.xce2) << c.name;
            EXPECT_EQ(yce2, c.yce2) << c.name;
        } else {
            // The locals were never passed in these rows, so they must still hold their seed.
            EXPECT_TRUE(std::isnan(xce2) && std::isnan(yce2)) << c.name;
        }
    }
}

// A far end is the vertex plus the length along the side plus the side's own offset. Side 1: (0,
// 0) + 10 * (-1, 0) + 1 * (0, -1) = (-10, -1). Side 2: 10 * (0, 1) + 1 * (1, 0) = (1, 10).
TEST(WidenSides, FarEnds) {
    double xce1, yce1, x1e = kNaN, y1e = kNaN, x2e = kNaN, y2e = kNaN;
    mt_ensancha_lados_dir(0, 0, 10, -1, 0, 1, 10, 0, 1, 1, &xce1, &yce1, nullptr, nullptr, &x1e,
                          &y1e, &x2e, &y2e);
    EXPECT_EQ(x1e, -10);
    EXPECT_EQ(y1e, -1);
    EXPECT_EQ(x2e, 1);
    EXPECT_EQ(y2e, 10);
    EXPECT_EQ(reports(), Texts{});

    // A zero length is reported and still used.
    mt_ensancha_lados_dir(3, 4, 0, -1, 0, 1, 0, 0, 1, 1, &xce1, &yce1, nullptr, nullptr, &x1e,
                          &y1e, &x2e, &y2e);
    // With length 0 only the offset remains: (3, 4) + (0, -1) for side 1 and (3, 4) + (1, 0) for
    // side 2.
    EXPECT_EQ(x1e, 3);
    EXPECT_EQ(y1e, 3);
    EXPECT_EQ(x2e, 4);
    EXPECT_EQ(y2e, 4);
    // The extra parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments.
    EXPECT_EQ(reports(), (Texts{"l1 != 0.", "l2 != 0."}));
}

TEST(WidenSides, CornerLiesOnBothOffsetLines) {
    struct Case {
        double x, y, a1, a2, sep1, sep2;
    };
    // Two rows have offsets of opposite sign. Their sides cross, so the corner is well defined and
    // the empty report list at the end holds for them as well.
    const Case cases[] = {
        {1, 2, 0.3, 2.0, 0.5, 0.75}, {-4, 7, 3.5, 1.2, -1, 2},
        {0, 0, 5.9, 0.1, 2, 2},     {10, -3, 1.0, 4.0, 0.25, -0.5},
    };
    for (const auto &c : cases) {
        // Building the directions from angles keeps them at unit length, which lado needs to
        // return a distance.
        const double c1 = std::cos(c.a1), s1 = std::sin(c.a1), c2 = std::cos(c.a2),
                     s2 = std::sin(c.a2);
        double xce1, yce1, xce2, yce2;
        mt_ensancha_lados_dir(c.x, c.y, 5, c1, s1, c.sep1, 5, c2, s2, c.sep2, &xce1, &yce1, &xce2,
                              &yce2, nullptr, nullptr, nullptr, nullptr);
        // Side 1 is offset to its left, side 2 to its right.
        EXPECT_NEAR(lado(xce1, yce1, c.x, c.y, c1, s1), c.sep1, 1e-12) << c.a1 << " " << c.a2;
        EXPECT_NEAR(lado(xce1, yce1, c.x, c.y, c2, s2), -c.sep2, 1e-12) << c.a1 << " " << c.a2;
        // On crossing sides the second corner is the same intersection, so it must match exactly
        // and not just within the tolerance.
        EXPECT_EQ(xce2, xce1);
        EXPECT_EQ(yce2, yce1);
    }
    EXPECT_EQ(reports(), Texts{});
}

TEST(WidenSides, ParallelSidesOffTheOriginGiveTwoCorners) {
    // Vertex (3, 4): side 1 runs back along -x, side 2 on along +x.  Side 1's
    // corner is 1 to its left, side 2's is 2 to its right: both below.
    double xce1 = 0, yce1 = 0, xce2 = 0, yce2 = 0;
    mt_ensancha_lados_dir(3, 4, 5, -1, 0, 1, 5, 1, 0, 2, &xce1, &yce1, &xce2, &yce2, nullptr,
                          nullptr, nullptr, nullptr);
    EXPECT_EQ(xce1, 3);
    EXPECT_EQ(yce1, 3);
    EXPECT_EQ(xce2, 3);
    EXPECT_EQ(yce2, 2);
    EXPECT_EQ(reports(), Texts{});
}

TEST(WidenSides, UnpairedPointersAreReportedInOrder) {
    // Distinct seeds, so that an output left alone can be told from one written with a computed
    // value.
    double a = 100, b = 200, c = 300, d = 400, e = 500;

    // Required corner missing; the other half of every pair reported; zero length; opposite
    // offsets on parallel sides.
    mt_ensancha_lados_dir(0, 0, 0, -1, 0, 1, 10, 1, 0, -2, nullptr, &a, nullptr, &b, &c, nullptr,
                          nullptr, &d);
    // The text shows which half is missing: the bare name, as in "y1e", when x came without y, and
    // "== NULL" when y came without x. The ends of the sides are checked before the second corner,
    // and the sign of the offsets comes last.
    EXPECT_EQ(reports(), (Texts{"xce1 && yce1", "y1e", "l1 != 0.", "y2e == NULL", "yce2 == NULL",
                                "sep1 * sep2 >= 0."}));
    EXPECT_EQ(a, 2);   // yce1 still written: sep2 (larger) along side 1's left normal
    // An optional y without its x is reported and not written; an optional x without its y is
    // reported but still written, as with c below. The first corner differs: its y is written even
    // without the x.
    EXPECT_EQ(b, 200);
    EXPECT_EQ(c, 0);   // x1e still written
    EXPECT_EQ(d, 400);

    // Crossing sides with a half-given second corner, both ways.
    mt_ensancha_lados_dir(0, 0, 10, -1, 0, 1, 10, 0, 1, 1, &a, &b, &c, nullptr, nullptr, nullptr,
                          &d, nullptr);
    EXPECT_EQ(reports(), (Texts{"y2e", "yce2"}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(d, 1);
    mt_ensancha_lados_dir(0, 0, 10, -1, 0, 1, 10, 0, 1, 1, &a, &b, nullptr, &e, nullptr, nullptr,
                          nullptr, nullptr);
    EXPECT_EQ(reports(), Texts{"yce2 == NULL"});
    EXPECT_EQ(e, 500);
    // Only the second half of side 1's far end.
    mt_ensancha_lados_dir(0, 0, 10, -1, 0, 1, 10, 0, 1, 1, &a, &b, nullptr, nullptr, nullptr, &e,
                          nullptr, nullptr);
    EXPECT_EQ(reports(), Texts{"y1e == NULL"});
    EXPECT_EQ(e, 500);

    // Parallel sides with xce2 but no yce2.
    mt_ensancha_lados_dir(0, 0, 10, -1, 0, 1, 10, 1, 0, 2, &a, &b, &c, nullptr, nullptr, nullptr,
                          nullptr, nullptr);
    EXPECT_EQ(reports(), Texts{"yce2"});
    // The value -1 is side 1's own offset, not the larger 2: xce2 alone is enough to select two
    // corners.
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, 0);
}

TEST(WidenSides, GivenByPoints) {
    double xce1 = kNaN, yce1 = kNaN, xce2 = kNaN, yce2 = kNaN, x1e = kNaN, y1e = kNaN, x2e = kNaN,
           y2e = kNaN;
    // Takes the vertex, then the far point and offset of each side. These points and offsets
    // describe the right angle of the tests above, so the results must agree with the version that
    // takes directions.
    mt_ensancha_lados(0, 0, -10, 0, 1, 0, 10, 1, &xce1, &yce1, &xce2, &yce2, &x1e, &y1e, &x2e,
                      &y2e);
    EXPECT_EQ(xce1, 1);
    EXPECT_EQ(yce1, -1);
    EXPECT_EQ(xce2, 1);
    EXPECT_EQ(yce2, -1);
    EXPECT_EQ(x1e, -10);
    EXPECT_EQ(y1e, -1);
    EXPECT_EQ(x2e, 1);
    EXPECT_EQ(y2e, 10);

    // A 3-4-5 corner at (1, 1): the far ends keep the segment lengths.
    mt_ensancha_lados(1, 1, 4, 5, 0, 1, -4, 0, &xce1, &yce1, nullptr, nullptr, &x1e, &y1e, &x2e,
                      &y2e);
    // Both sides are 5 long, (3, 4) and (0, -5) from the vertex. Offsets of 0 move nothing, so the
    // far ends are the given points and the corner is the vertex itself.
    EXPECT_DOUBLE_EQ(x1e, 4);
    EXPECT_DOUBLE_EQ(y1e, 5);
    EXPECT_DOUBLE_EQ(x2e, 1);
    EXPECT_DOUBLE_EQ(y2e, -4);
    EXPECT_DOUBLE_EQ(xce1, 1);
    EXPECT_DOUBLE_EQ(yce1, 1);

    // The same right corner at (2, 3), where x and y of the vertex differ.
    mt_ensancha_lados(2, 3, 5, 7, 0, 6, 0, 0, &xce1, &yce1, &xce2, &yce2, &x1e, &y1e, &x2e, &y2e);
    EXPECT_DOUBLE_EQ(x1e, 5);
    EXPECT_DOUBLE_EQ(y1e, 7);
    EXPECT_DOUBLE_EQ(x2e, 6);
    EXPECT_DOUBLE_EQ(y2e, 0);
    EXPECT_DOUBLE_EQ(xce1, 2);
    EXPECT_DOUBLE_EQ(yce1, 3);
    EXPECT_EQ(reports(), Texts{});
}

TEST(WidenSides, ZeroLengthSideGivenByPointsIsReportedHere) {
    double xce1, yce1, x1e, y1e;
    mt_ensancha_lados(2, 3, 2, 3, 1, 12, 3, 1, &xce1, &yce1, nullptr, nullptr, &x1e, &y1e, nullptr,
                      nullptr);
    // Takes the whole reports instead of calling reports(), because the formatted flag is checked
    // too.
    const auto reps = vvtest::take_reports();
    // ASSERT and not EXPECT: the lines below index both entries.
    ASSERT_EQ(reps.size(), 2u);
    EXPECT_TRUE(reps[0].formatted);
    EXPECT_EQ(reps[0].label, vvtest::kVovavavi);
    EXPECT_GT(reps[0].line, 0);
    // The first report comes from deriving the direction out of two equal points, the second from
    // the zero length found afterwards.
    EXPECT_EQ(reps[0].text, "dy != 0. (mt_parametros_segmento): (2.000000, 3.000000)");
    EXPECT_FALSE(reps[1].formatted);
    EXPECT_EQ(reps[1].text, "l1 != 0.");
    // Direction (0, -1), offset to its left: the far end is the vertex moved by +1 in x.
    EXPECT_EQ(x1e, 3);
    EXPECT_EQ(y1e, 3);
}

TEST(ParallelSidesOffTheAxes, TheSingleCornerIsTheVertexMovedLeftByTheLargerOffset) {
    // Both sides along (0.6, 0.8) from (2, 3); offsets 1 and 2 (or 2 and 1).
    for (const bool segundo_mayor : {true, false}) {
        // Starts away from both expected coordinates, 0.4 and 4.2, so an unwritten corner fails.
        double xc = -7, yc = -7;
        mt_ensancha_lados_dir(2, 3, 5, 0.6, 0.8, segundo_mayor ? 1 : 2, 5, 0.6, 0.8,
                              segundo_mayor ? 2 : 1, &xc, &yc, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr);
        EXPECT_NEAR(xc, 2 - 2 * 0.8, 1e-15) << segundo_mayor;
        EXPECT_NEAR(yc, 3 + 2 * 0.6, 1e-15) << segundo_mayor;
        EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{}) << segundo_mayor;
    }
}

// ---- a single widened segment ------------------------------------------------------------

TEST(WidenSegment, FourCornersInOrder) {
    // Holds the corners as x, y pairs: right of the end point, right of the start, left of the
    // start, left of the end.
    double p[8];
    mt_ensancha_extremo(0, 0, 10, 0, 1, 2, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6], &p[7]);
    EXPECT_EQ(std::vector<double>(p, p + 8), (std::vector<double>{10, -1, 0, -1, 0, 2, 10, 2}));

    // Pointing down, the right-hand side is -x: the offset 1 gives x = -1 and the offset 2 gives x
    // = 2. This catches left and right being taken from the axes instead of from the direction.
    mt_ensancha_extremo(0, 10, 0, 0, 1, 2, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6], &p[7]);
    EXPECT_EQ(std::vector<double>(p, p + 8), (std::vector<double>{-1, 0, -1, 10, 2, 10, 2, 0}));

    // Direction (0.6, 0.8) has the right normal (0.8, -0.6); times 5 that is (4, -3), and the end
    // (3, 4) moves to (7, 1).
    mt_ensancha_extremo(0, 0, 3, 4, 5, 5, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6], &p[7]);
    const double expected[8] = {7, 1, 4, -3, -4, 3, -1, 7};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(p[i], expected[i], 1e-14) << i;

    // Clockwise: negative signed area.
    double area = 0;
    // Shoelace sum, twice the signed area. The rectangle is 5 long and 5 + 5 wide, hence 50, with
    // the minus sign for clockwise order.
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        area += p[2 * i] * p[2 * j + 1] - p[2 * j] * p[2 * i + 1];
    }
    EXPECT_NEAR(area / 2, -50, 1e-12);
    EXPECT_EQ(reports(), Texts{});
}

TEST(WidenSegment, MissingCornerReportedOthersWritten) {
    double p[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    mt_ensancha_extremo(0, 0, 10, 0, 1, 2, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6],
                        nullptr);
    // One text covers all eight pointers, so it does not tell which one is missing.
    EXPECT_EQ(reports(), Texts{"x1e && y1e && x2e && y2e && x3e && y3e && x4e && y4e"});
    EXPECT_EQ(std::vector<double>(p, p + 7), (std::vector<double>{10, -1, 0, -1, 0, 2, 10}));

    // A zero-length segment is reported by the line parameters, under this module.
    mt_ensancha_extremo(1, 1, 1, 1, 1, 2, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6], &p[7]);
    const auto reps = vvtest::take_reports();
    // Exactly one report: unlike the widening of two sides, no separate complaint about the length
    // follows.
    ASSERT_EQ(reps.size(), 1u);
    EXPECT_TRUE(reps[0].formatted);
    EXPECT_EQ(reps[0].label, vvtest::kVovavavi);
}

using vvtest::Pt;

TEST(WideningOffTheOrigin, FourCornersOfAnObliqueSegment) {
    // (1, 2)-(4, 6): direction (0.6, 0.8); a = 5 to the right, b = 10 to the left.
    double x[4], y[4];
    mt_ensancha_extremo(1, 2, 4, 6, 5, 10, &x[0], &y[0], &x[1], &y[1], &x[2], &y[2], &x[3], &y[3]);
    // The right offset is 5 * (0.8, -0.6) = (4, -3) and the left one 10 * (-0.8, 0.6) = (-8, 6),
    // each added to the end and to the start.
    const Pt expected[4] = {{8, 3}, {5, -1}, {-7, 8}, {-4, 12}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(x[i], expected[i].x, 1e-14) << i;
        EXPECT_NEAR(y[i], expected[i].y, 1e-14) << i;
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

// ---- fillets -----------------------------------------------------------------------------

struct Acuerdo {
    // A point and the direction of the second line; the first is the x axis, travelled towards +x,
    // in every row.
    double x2, y2, c2, s2;
    // The centre, then the tangent points on the first and on the second line.
    double xc, yc, xp1, yp1, xp2, yp2;
    vantbool sentido;
};

// The direction of the turn chooses the radius: 2 to the left, 3 to the right. Turning left into x
// = 10, the centre lies 2 above the first line and 2 before the second, at (8, 2), and touches
// them at (8, 0) and (10, 2). Turning right, it is (7, -3).
TEST(Fillet, LeftAndRightTurns) {
    const Acuerdo cases[] = {
        {10, 0, 0, 1, 8, 2, 8, 0, 10, 2, CIERTO},
        {10, 0, 0, -1, 7, -3, 7, 0, 10, -3, FALSO},
        {10, 5, 0, 1, 8, 2, 8, 0, 10, 2, CIERTO},  // another point of the same line 2
    };
    for (const auto &c : cases) {
        double xc = kNaN, yc = kNaN, xp1 = kNaN, yp1 = kNaN, xp2 = kNaN, yp2 = kNaN;
        vantbool sentido = 7;
        mt_puntos_acuerdo_dir(0, 0, 1, 0, c.x2, c.y2, c.c2, c.s2, 2, 3, &xc, &yc, &xp1, &yp1, &xp2,
                              &yp2, &sentido);
        EXPECT_EQ(xc, c.xc);
        EXPECT_EQ(yc, c.yc);
        EXPECT_EQ(xp1, c.xp1);
        EXPECT_EQ(yp1, c.yp1);
        EXPECT_EQ(xp2, c.xp2);
        EXPECT_EQ(yp2, c.yp2);
        EXPECT_EQ(sentido, c.sentido);
    }
    EXPECT_EQ(reports(), Texts{});
}

TEST(Fillet, TangentToBothLinesAtAnyAngle) {
    struct Case {
        double a1, a2;
    };
    // Two left turns and two right turns; the sign of sin(a2 - a1) decides.
    const Case cases[] = {{0.3, 2.0}, {0.3, -1.0}, {4.0, 5.5}, {2.5, 0.2}};
    const double x1 = 1, y1 = 2, x2 = -3, y2 = 5, rizq = 1.5, rder = 0.5;
    for (const auto &c : cases) {
        const double c1 = std::cos(c.a1), s1 = std::sin(c.a1), c2 = std::cos(c.a2),
                     s2 = std::sin(c.a2);
        double xc, yc, xp1, yp1, xp2, yp2;
        vantbool sentido;
        mt_puntos_acuerdo_dir(x1, y1, c1, s1, x2, y2, c2, s2, rizq, rder, &xc, &yc, &xp1, &yp1,
                              &xp2, &yp2, &sentido);
        // The cross product of the two directions, positive when the second turns left from the
        // first.
        const bool left = c1 * s2 - s1 * c2 > 0;
        EXPECT_EQ(sentido, left ? CIERTO : FALSO) << c.a1 << " " << c.a2;
        const double r = left ? rizq : rder;
        // The centre is on the inner side of both lines, at the radius.
        EXPECT_NEAR(lado(xc, yc, x1, y1, c1, s1), left ? r : -r, 1e-12);
        EXPECT_NEAR(lado(xc, yc, x2, y2, c2, s2), left ? r : -r, 1e-12);
        // The tangent points are on the lines and the feet of the centre.
        EXPECT_NEAR(lado(xp1, yp1, x1, y1, c1, s1), 0, 1e-12);
        EXPECT_NEAR(lado(xp2, yp2, x2, y2, c2, s2), 0, 1e-12);
        // The centre is at distance r from each line, so a point of the line that is also r away
        // from it can only be the foot of the perpendicular.
        EXPECT_NEAR(std::hypot(xp1 - xc, yp1 - yc), r, 1e-12);
        EXPECT_NEAR(std::hypot(xp2 - xc, yp2 - yc), r, 1e-12);
    }
    EXPECT_EQ(reports(), Texts{});
}

TEST(Fillet, OptionalOutputs) {
    // Nothing asked for: nothing reported.
    mt_puntos_acuerdo_dir(0, 0, 1, 0, 10, 0, 0, 1, 2, 3, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr);
    EXPECT_EQ(reports(), Texts{});

    // Only a tangent point: computed from the centre all the same.
    double xp2 = kNaN, yp2 = kNaN;
    mt_puntos_acuerdo_dir(0, 0, 1, 0, 10, 0, 0, 1, 2, 3, nullptr, nullptr, nullptr, nullptr, &xp2,
                          &yp2, nullptr);
    EXPECT_EQ(xp2, 10);
    EXPECT_EQ(yp2, 2);
    EXPECT_EQ(reports(), Texts{});

    // Half pairs, in the order of the outputs.
    double a = kNaN, b = 50, c = kNaN, d = 60;
    mt_puntos_acuerdo_dir(0, 0, 1, 0, 10, 0, 0, 1, 2, 3, &a, nullptr, nullptr, &b, &c, nullptr,
                          nullptr);
    // Same convention as for the optional outputs of the sides: an x without its y is reported and
    // written, a y without its x is reported and left alone. The second call swaps the halves, so
    // each pair is tried both ways.
    EXPECT_EQ(reports(), (Texts{"yc != NULL", "yp1 == NULL", "yp2 != NULL"}));
    EXPECT_EQ(a, 8);
    EXPECT_EQ(b, 50);
    EXPECT_EQ(c, 10);
    mt_puntos_acuerdo_dir(0, 0, 1, 0, 10, 0, 0, 1, 2, 3, nullptr, &d, &a, nullptr, nullptr, &b,
                          nullptr);
    EXPECT_EQ(reports(), (Texts{"yc == NULL", "yp1 != NULL", "yp2 == NULL"}));
    EXPECT_EQ(d, 60);
    EXPECT_EQ(a, 8);
    EXPECT_EQ(b, 50);
}

TEST(Fillet, ParallelLinesReportAndWriteNothing) {
    // Same and opposite directions: both are parallel, and neither has an intersection to place
    // the fillet at.
    for (double c2 : {1.0, -1.0}) {
        double xc = 1, yc = 2, xp1 = 3, yp1 = 4, xp2 = 5, yp2 = 6;
        vantbool sentido = 7;
        mt_puntos_acuerdo_dir(0, 0, 1, 0, 0, 5, c2, 0, 2, 3, &xc, &yc, &xp1, &yp1, &xp2, &yp2,
                              &sentido);
        EXPECT_EQ(reports(), Texts{""});
        // Each output still holds its own seed, so the function returns before writing any of
        // them.
        EXPECT_EQ(std::vector<double>({xc, yc, xp1, yp1, xp2, yp2}),
                  (std::vector<double>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(sentido, 7);
    }
}

}  // namespace
