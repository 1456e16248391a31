// Pseudo-angle, angles, filters, sine/cosine algebra, bisector, comparisons,
// ranges and angles between vectors.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDosPi = 6.283185307179586;
using Texts = std::vector<std::string>;
std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// ---- mt_lpDistancia -------------------------------------------------------

struct Landmark {
    double u, v;
    double lp;
    double angulo;
};

// The eight axis and diagonal directions; their pseudo-angles are exact.
const Landmark kLandmarks[] = {
    {1, 0, 3, 0},
    {1, 1, 4, kPi / 4},
    {0, 1, 5, kPi / 2},
    {-1, 1, 6, 3 * kPi / 4},
    {-1, 0, 7, kPi},
    {-1, -1, 0, 5 * kPi / 4},
    {0, -1, 1, 3 * kPi / 2},
    {1, -1, 2, 7 * kPi / 4},
};

TEST(LpDistancia, LandmarksAreExact) {
    for (const Landmark &c : kLandmarks) {
        SCOPED_TRACE(testing::Message() << "(" << c.u << ", " << c.v << ")");
        EXPECT_EQ(bits(mt_lpDistancia(0, 0, c.u, c.v)), bits(c.lp));
        // Offset points and longer vectors give the same value.
        EXPECT_EQ(bits(mt_lpDistancia(10, -20, 10 + 4 * c.u, -20 + 4 * c.v)), bits(c.lp));
        EXPECT_DOUBLE_EQ(mt_angulo(0, 0, c.u, c.v), c.angulo);
    }
    // The axis directions and the first diagonal come back as exact angles.
    EXPECT_EQ(bits(mt_angulo(0, 0, 1, 0)), bits(0.0));
    EXPECT_EQ(mt_angulo(0, 0, 1, 1), kPi / 4);
    EXPECT_EQ(mt_angulo(0, 0, 0, 1), kPi / 2);
    EXPECT_EQ(mt_angulo(0, 0, -1, 0), kPi);
    EXPECT_TRUE(vvtest::take_reports().empty());
}

// Walks the boundary of the square [-1, 1]^2 counter-clockwise from (-1, -1):
// exact inputs through all four quarters and every tie at the diagonals.
TEST(LpDistancia, GrowsStrictlyAroundTheSquare) {
    const int n = 400;  // steps per side
    std::vector<std::pair<double, double>> dirs;
    for (int i = 0; i < n; ++i) dirs.push_back({-1 + 2.0 * i / n, -1});
    for (int i = 0; i < n; ++i) dirs.push_back({1, -1 + 2.0 * i / n});
    for (int i = 0; i < n; ++i) dirs.push_back({1 - 2.0 * i / n, 1});
    for (int i = 0; i < n; ++i) dirs.push_back({-1, 1 - 2.0 * i / n});

    double prev_lp = -1, prev_ang = -1;
    for (std::size_t i = 0; i < dirs.size(); ++i) {
        auto [u, v] = dirs[i];
        SCOPED_TRACE(testing::Message() << "(" << u << ", " << v << ")");
        double lp = mt_lpDistancia(0, 0, u, v);
        double ang = mt_angulo(0, 0, u, v);
        EXPECT_GT(lp, prev_lp);
        EXPECT_LT(lp, 8.0);
        EXPECT_GE(ang, 0.0);
        EXPECT_LT(ang, kDosPi);
        // The angle starts again at 0 on the direction (1, 0).
        if (i >= n + n / 2) ang += kDosPi;
        EXPECT_GT(ang, prev_ang);
        prev_lp = lp;
        prev_ang = ang;
    }
    EXPECT_TRUE(vvtest::take_reports().empty());
}

// A fine sweep of a full turn on the unit circle starting at 225 degrees; the
// angle recovered from the pseudo-angle follows atan2.
TEST(LpDistancia, GrowsStrictlyOverAFullTurnFrom225Degrees) {
    const int n = 7200;
    double prev = mt_lpDistancia(0, 0, -1, -1);
    EXPECT_EQ(bits(prev), bits(0.0));
    for (int i = 1; i < n; ++i) {
        double theta = 5 * kPi / 4 + kDosPi * i / n;
        double u = std::cos(theta), v = std::sin(theta);
        SCOPED_TRACE(testing::Message() << "step " << i);
        double lp = mt_lpDistancia(0, 0, u, v);
        EXPECT_GT(lp, prev);
        EXPECT_LT(lp, 8.0);
        prev = lp;

        double ang = mt_angulo(0, 0, u, v);
        EXPECT_GE(ang, 0.0);
        EXPECT_LT(ang, kDosPi);
        EXPECT_NEAR(std::remainder(ang - std::atan2(v, u), kDosPi), 0.0, 1e-14);
    }
    EXPECT_TRUE(vvtest::take_reports().empty());
}

TEST(LpDistancia, NextToAFullTurnSnapsToZero) {
    struct Case {
        double eps;
        bool snaps;
    };
    // Direction (-1, -1 + eps), just below 225 degrees.
    const Case cases[] = {
        {1e-16, true},   // 7 + t rounds to 8 exactly
        {1e-13, true},   // within 1e-12 of 8
        {5e-13, true},
        {2e-12, false},  // stays just below 8
        {1e-11, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.eps);
        double lp = mt_lpDistancia(0, 0, -1, -1 + c.eps);
        if (c.snaps) {
            EXPECT_EQ(bits(lp), bits(0.0));
        } else {
            EXPECT_GT(lp, 7.99999);
            EXPECT_LT(lp, 8.0);
        }
    }
    EXPECT_TRUE(vvtest::take_reports().empty());
}

TEST(LpDistancia, EqualPointsReportAndGiveZero) {
    EXPECT_EQ(bits(mt_lpDistancia(3, 4, 3, 4)), bits(0.0));
    std::vector<vvtest::Report> reports = vvtest::take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "u != 0. || v != 0.");
    EXPECT_EQ(reports[0].label, vvtest::kVovavavi);
    EXPECT_GT(reports[0].line, 0);
    EXPECT_FALSE(reports[0].formatted);

    EXPECT_DOUBLE_EQ(mt_angulo(1, 1, 1, 1), 5 * kPi / 4);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"u != 0. || v != 0."}));
}

TEST(LpDistancia, NonFiniteDirectionsGiveAValueInRange) {
    const double inf = INFINITY;
    struct Case {
        double u, v, lp;
    };
    const Case cases[] = {
        {inf, 1, 3},    // along +x
        {1, inf, 5},    // along +y
        {-inf, 0, 7},   // along -x
        {inf, inf, 0},  // inf / inf is NaN, snapped
        {NAN, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.u << ", " << c.v << ")");
        EXPECT_EQ(bits(mt_lpDistancia(0, 0, c.u, c.v)), bits(c.lp));
    }
    EXPECT_TRUE(vvtest::take_reports().empty());
}

// ---- mt_filtra_lpDistancia -----------------------------------------------

TEST(FiltraLpDistancia, AddsOneSpanToNegatives) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {
        {-8, 0}, {-0.5, 7.5}, {-1e-17, 0},  // the sum rounds to 8
        {-9, -1},                          // only one span is added
        {0, 0},  {7.5, 7.5},  {9, 9},      // 8 or more stays
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        double d = c.in;
        mt_filtra_lpDistancia(&d);
        EXPECT_EQ(bits(d), bits(c.out));
    }
    EXPECT_TRUE(vvtest::take_reports().empty());

    mt_filtra_lpDistancia(nullptr);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"d != NULL"}));
}

// ---- mt_angulo_antihorario_con_signo --------------------------------------

TEST(AnguloAntihorarioConSigno, AxisDirections) {
    EXPECT_EQ(bits(mt_angulo_antihorario_con_signo(0, 0, 1, 0)), bits(0.0));
    EXPECT_EQ(mt_angulo_antihorario_con_signo(0, 0, -1, 0), kPi);  // pi, not -pi
    EXPECT_DOUBLE_EQ(mt_angulo_antihorario_con_signo(0, 0, 0, -1), kPi / 2);
    EXPECT_DOUBLE_EQ(mt_angulo_antihorario_con_signo(0, 0, 0, 1), -kPi / 2);
    EXPECT_DOUBLE_EQ(mt_angulo_antihorario_con_signo(5, 5, 6, 6), -kPi / 4);
    EXPECT_DOUBLE_EQ(mt_angulo_antihorario_con_signo(5, 5, 4, 4), 3 * kPi / 4);
    // A first point off the diagonal: (2, 1) -> (2, 3) is straight up.
    EXPECT_DOUBLE_EQ(mt_angulo_antihorario_con_signo(2, 1, 2, 3), -kPi / 2);
    // Just above the -x axis the value is just above -pi.
    double r = mt_angulo_antihorario_con_signo(0, 0, -1, 1e-9);
    EXPECT_GT(r, -kPi);
    EXPECT_NEAR(r, -kPi + 1e-9, 4e-15);
    EXPECT_TRUE(vvtest::take_reports().empty());
}

// ---- mt_filtra_angulo / mt_filtra_angulo_mayor_que_cero -------------------

struct FiltroCase {
    double in, out;
    Texts reports;
};

TEST(FiltraAngulo, AddsOneTurnToNegatives) {
    const FiltroCase cases[] = {
        {-kDosPi, 0, {}},
        {-0.5, kDosPi - 0.5, {}},
        {-1e-17, 0, {}},  // the sum rounds to 2 pi
        {-7, -7 + kDosPi, {"*d >= 0."}},
        {0, 0, {}},
        {-0.0, -0.0, {}},  // not below 0
        {7, 7, {}},        // 2 pi or more is not touched
        {1, 1, {}},
    };
    for (const FiltroCase &c : cases) {
        SCOPED_TRACE(c.in);
        double d = c.in;
        mt_filtra_angulo(&d);
        EXPECT_EQ(bits(d), bits(c.out));
        EXPECT_EQ(vvtest::take_texts(), c.reports);
    }
    mt_filtra_angulo(nullptr);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"d != NULL"}));
}

TEST(FiltraAnguloMayorQueCero, GivesValuesInZeroExclusiveToTwoPi) {
    const FiltroCase cases[] = {
        {0, kDosPi, {}},
        {-0.0, kDosPi, {}},
        {-kDosPi, kDosPi, {}},
        {-1e-17, kDosPi, {}},
        {-0.5, kDosPi - 0.5, {}},
        {-7, -7 + kDosPi, {"*d > 0."}},
        {0.5, 0.5, {}},
        {7, 7, {}},
    };
    for (const FiltroCase &c : cases) {
        SCOPED_TRACE(c.in);
        double d = c.in;
        mt_filtra_angulo_mayor_que_cero(&d);
        EXPECT_EQ(bits(d), bits(c.out));
        EXPECT_EQ(vvtest::take_texts(), c.reports);
    }
    mt_filtra_angulo_mayor_que_cero(nullptr);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"d != NULL"}));
}

// ---- mt_angulo_a_partir_de_seno_y_coseno ----------------------------------

TEST(AnguloAPartirDeSenoYCoseno, Cases) {
    struct Case {
        double seno, coseno, angulo;
        Texts reports;
    };
    const Case cases[] = {
        {0, 1, 0, {}},
        {1, 0, kPi / 2, {}},
        {0, -1, kPi, {}},
        {-1, 0, 3 * kPi / 2, {}},
        {-0.0, 1, 0, {}},  // atan2(-0, 1) is -0, not below 0
        {-1e-300, 1, kDosPi, {}},
        {3, 4, std::atan2(3.0, 4.0), {"fabs(seno) < 1.000000001", "fabs(coseno) < 1.000000001"}},
        {1.1, 0, kPi / 2, {"fabs(seno) < 1.000000001"}},
        {0, -1.000000001, kPi, {"fabs(coseno) < 1.000000001"}},
        {0, 1.0000000009, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.seno << ", " << c.coseno);
        EXPECT_DOUBLE_EQ(mt_angulo_a_partir_de_seno_y_coseno(c.seno, c.coseno), c.angulo);
        EXPECT_EQ(vvtest::take_texts(), c.reports);
    }
    EXPECT_EQ(bits(mt_angulo_a_partir_de_seno_y_coseno(-0.0, 1)), bits(-0.0));
    EXPECT_EQ(bits(mt_angulo_a_partir_de_seno_y_coseno(-1e-300, 1)), bits(kDosPi));
}

// ---- sine/cosine algebra --------------------------------------------------

const char kUnidadA[] = "fabs(seno_a * seno_a + coseno_a * coseno_a - 1.) < .0001";
const char kUnidadB[] = "fabs(seno_b * seno_b + coseno_b * coseno_b - 1.) < .0001";

TEST(SenoCosenoAlgebra, SumAndDifferenceOfUnitPairs) {
    const double a = 0.7, b = -2.1;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    double c = 0, s = 0;

    mt_cos_y_sen_a_mas_b(ca, sa, cb, sb, &c, &s);
    EXPECT_EQ(c, ca * cb - sa * sb);
    EXPECT_EQ(s, sa * cb + ca * sb);
    EXPECT_NEAR(c, std::cos(a + b), 1e-15);
    EXPECT_NEAR(s, std::sin(a + b), 1e-15);

    mt_suma_angulos(ca, sa, cb, sb, &c, &s);
    EXPECT_EQ(c, ca * cb - sa * sb);
    EXPECT_EQ(s, ca * sb + sa * cb);

    mt_cos_y_sen_a_menos_b(ca, sa, cb, sb, &c, &s);
    EXPECT_EQ(c, ca * cb + sa * sb);
    EXPECT_EQ(s, sa * cb - ca * sb);
    EXPECT_NEAR(c, std::cos(a - b), 1e-15);
    EXPECT_NEAR(s, std::sin(a - b), 1e-15);
    EXPECT_TRUE(vvtest::take_reports().empty());
}

TEST(SenoCosenoAlgebra, UnitChecksReportAndGoOn) {
    struct Case {
        double ca, sa, cb, sb;
        Texts reports;
    };
    const Case cases[] = {
        {1, 0, 0, 1, {}},
        {1.00004, 0, 0, 1, {}},  // square off by 8e-5
        {2, 0, 0, 1, {kUnidadA}},
        {1, 0, 0, 0.5, {kUnidadB}},
        {0, 0, 0, 0, {kUnidadA, kUnidadB}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ca << " " << c.sa << " " << c.cb << " " << c.sb);
        double cos_r = 9, sen_r = 9;
        mt_cos_y_sen_a_mas_b(c.ca, c.sa, c.cb, c.sb, &cos_r, &sen_r);
        EXPECT_EQ(cos_r, c.ca * c.cb - c.sa * c.sb);
        EXPECT_EQ(sen_r, c.sa * c.cb + c.ca * c.sb);
        EXPECT_EQ(vvtest::take_texts(), c.reports);

        mt_cos_y_sen_a_menos_b(c.ca, c.sa, c.cb, c.sb, &cos_r, &sen_r);
        EXPECT_EQ(cos_r, c.ca * c.cb + c.sa * c.sb);
        EXPECT_EQ(sen_r, c.sa * c.cb - c.ca * c.sb);
        EXPECT_EQ(vvtest::take_texts(), c.reports);

        // No unit checks here.
        mt_suma_angulos(c.ca, c.sa, c.cb, c.sb, &cos_r, &sen_r);
        EXPECT_TRUE(vvtest::take_reports().empty());
    }
}

TEST(SenoCosenoAlgebra, NullOutputs) {
    double keep = 42;
    // a + b: each null output is reported, before the unit checks.
    mt_cos_y_sen_a_mas_b(1, 0, 0, 2, nullptr, &keep);
    EXPECT_EQ(keep, 2);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(cos_a_mas_b) != NULL", kUnidadB}));
    keep = 42;
    mt_cos_y_sen_a_mas_b(0, 1, 0, 1, &keep, nullptr);
    EXPECT_EQ(keep, -1);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(sen_a_mas_b) != NULL"}));
    mt_cos_y_sen_a_mas_b(1, 0, 1, 0, nullptr, nullptr);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(cos_a_mas_b) != NULL", "(sen_a_mas_b) != NULL"}));

    // a - b: outputs are optional.
    keep = 42;
    mt_cos_y_sen_a_menos_b(0, 1, 1, 0, nullptr, &keep);
    EXPECT_EQ(keep, 1);
    mt_cos_y_sen_a_menos_b(0, 1, 1, 0, &keep, nullptr);
    EXPECT_EQ(keep, 0);
    mt_cos_y_sen_a_menos_b(0, 1, 1, 0, nullptr, nullptr);
    EXPECT_TRUE(vvtest::take_reports().empty());

    // Sum: one report for either null output; the other is still written.
    keep = 42;
    mt_suma_angulos(0, 1, 0, 1, &keep, nullptr);
    EXPECT_EQ(keep, -1);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"c_suma != NULL && s_suma != NULL"}));
    keep = 42;
    mt_suma_angulos(0, 1, 1, 0, nullptr, &keep);
    EXPECT_EQ(keep, 1);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"c_suma != NULL && s_suma != NULL"}));
    mt_suma_angulos(0, 1, 1, 0, nullptr, nullptr);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"c_suma != NULL && s_suma != NULL"}));
}

// ---- mt_angulo_mayor ------------------------------------------------------

TEST(AnguloMayor, ComparesCounterClockwiseFromTheReference) {
    struct Case {
        const char *name;
        double x0, y0, x1, y1, x2, y2, x3, y3;
        int expected;
    };
    const Case cases[] = {
        {"same ray", 1, 1, 2, 1, 1, 3, 1, 7, 0},
        {"quarter vs half", 0, 0, 1, 0, 0, 1, -1, 0, -1},
        {"half vs quarter", 0, 0, 1, 0, -1, 0, 0, 1, 1},
        // P2 just clockwise of the reference is almost a full turn away.
        {"clockwise wraps", 0, 0, 1, 0, 1, -0.01, 0, 1, 1},
        // The reference itself is at 0, ahead of everything else.
        {"on the reference", 0, 0, 0, 1, 0, 2, -1, 0, -1},
        {"reference below x", 0, 0, 0, -1, 1, 0, -1, 0, -1},
        // Off the origin: reference at 315 degrees, P2 at 300 (just clockwise
        // of it, almost a full turn on), P3 at 90.
        {"both below x, P2 just clockwise", 2, 3, 3, 2, 2.5, 3 - 0.8660254037844386, 2, 4, 1},
        // Vertex (2, 1), reference straight up: P2 along (-1, 4) is 0.245 rad
        // counter-clockwise of it, P3 along (1, 4) 0.245 rad clockwise.
        {"vertical reference off the origin", 2, 1, 2, 4, 1, 5, 3, 5, -1},
        // Vertex (2, 1), reference along +x: P3 along (-1, -3) is at about
        // 251.6 degrees, further round than P2 straight up.
        {"P3 below x off the origin", 2, 1, 5, 1, 2, 3, 1, -2, -1},
        // Vertex (0, 2): P3 along (1, -1) is at 315 degrees, past P2 straight
        // up; measured from the origin instead it would come before P2.
        {"P3 below the vertex", 0, 2, 1, 2, 0, 3, 1, 1, -1},
        {"within tolerance", 0, 0, 1, 0, 1, 1, 1, 1 + 2e-5, 0},
        {"beyond tolerance", 0, 0, 1, 0, 1, 1, 1, 1 + 5e-5, -1},
        {"beyond tolerance the other way", 0, 0, 1, 0, 1, 1 + 5e-5, 1, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mt_angulo_mayor(c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.expected);
    }
    EXPECT_TRUE(vvtest::take_reports().empty());
}

TEST(AnglesOfSignedZeros, NegativeZeroDifferenceIsTheZeroDirection) {
    // atan2(-0, x > 0) is -0, which is not negative: the direction stays at
    // 0, not a full turn.
    struct Case {
        const char *name;
        double x0, y0, x1, y1, x2, y2, x3, y3;
        int expected;
    } const cases[] = {
        {"P2 on the reference", 2, 0, 5, 0, 7, -0.0, 2, 4, -1},
        {"P3 on the reference", 2, 0, 5, 0, 2, 4, 7, -0.0, 1},
        {"reference at -0", 2, 0, 5, -0.0, 2, 4, 7, 0, 1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(mt_angulo_mayor(c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.expected) << c.name;
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

// ---- mt_angulo_dentro_de_rango -------------------------------------------

TEST(AnguloDentroDeRango, Cases) {
    struct Case {
        const char *name;
        double a, b, c;
        vantbool expected;
    };
    const Case cases[] = {
        {"through 0", 3 * kPi / 2, kPi / 2, 0, CIERTO},
        {"through 0, outside", 3 * kPi / 2, kPi / 2, kPi, FALSO},
        {"ordinary, outside", kPi / 2, 3 * kPi / 2, 0, FALSO},
        {"ordinary, inside", kPi / 2, 3 * kPi / 2, kPi, CIERTO},
        {"at start", 1, 2, 1, CIERTO},
        {"near start, outside", 1, 2, 1 - 0.9e-5, CIERTO},
        {"near end, outside", 1, 2, 2 + 0.9e-5, CIERTO},
        {"off end", 1, 2, 2 + 1.1e-5, FALSO},
        {"off start", 1, 2, 1 - 1.1e-5, FALSO},
        // Exactly the tolerance away (2e-5 - 1e-5 is exact) is outside.
        {"exactly the tolerance before the start", 2e-5, 1, 1e-5, FALSO},
        {"exactly the tolerance past the end", 0, 1e-5, 2e-5, FALSO},
        {"full turn", 0, kDosPi, 17, CIERTO},
        {"full turn backwards", 7, 0.5, 3, CIERTO},
        {"exactly one turn, below 0", -kDosPi, 0, 1, CIERTO},
        {"negative not folded", 0.5, 1, -0.1, FALSO},
        {"above a turn folded", 0.5, 1, kDosPi + 0.7, CIERTO},
        {"end above a turn", 6, kDosPi + 0.5, 0.2, CIERTO},
        {"end above a turn, outside", 6, kDosPi + 0.5, 1, FALSO},
        // A remainder next to 0 counts as a full turn.
        {"multiple of a turn", 6.25, 6.3, 2 * kDosPi, CIERTO},
        {"just above a multiple", 6.25, 6.3, 2 * kDosPi + 1e-6, CIERTO},
        {"short range, outside", 1, 1 + 1e-3, 3, FALSO},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mt_angulo_dentro_de_rango(c.a, c.b, c.c), c.expected);
    }
    EXPECT_TRUE(vvtest::take_reports().empty());
}

// ---- mt_bisectriz -----------------------------------------------------------

TEST(Bisectriz, Cases) {
    const double r = std::sqrt(2.0) / 2;
    struct Case {
        const char *name;
        double x1, y1, x2, y2, coseno, seno;
    };
    const Case cases[] = {
        {"quarter apart", 1, 0, 0, 1, r, r},
        {"across -y", 1, 0, 0, -1, r, -r},
        {"opposite", 1, 0, -1, 0, 0, 1},
        {"opposite, vertical", 0, 1, 0, -1, -1, 0},
        {"opposite, diagonal", r, r, -r, -r, -r, r},
        {"equal", 0, -1, 0, -1, 0, -1},
        {"not unit", 2, 0, 0, 2, r, r},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        double coseno = 9, seno = 9;
        mt_bisectriz(c.x1, c.y1, c.x2, c.y2, &coseno, &seno);
        EXPECT_NEAR(coseno, c.coseno, 1e-15);
        EXPECT_NEAR(seno, c.seno, 1e-15);
    }
    EXPECT_TRUE(vvtest::take_reports().empty());

    // Along an axis and for opposite directions the result is exact.
    double coseno = 9, seno = 9;
    mt_bisectriz(1, 0, -1, 0, &coseno, &seno);
    EXPECT_EQ(coseno, 0.0);
    EXPECT_EQ(seno, 1.0);
    mt_bisectriz(0.6, 0.8, 0.6, -0.8, &coseno, &seno);
    EXPECT_EQ(coseno, 1.0);
    EXPECT_EQ(seno, 0.0);

    // Bisects general unit directions.
    const double a = 0.3, b = 2.5;
    mt_bisectriz(std::cos(a), std::sin(a), std::cos(b), std::sin(b), &coseno, &seno);
    EXPECT_NEAR(coseno, std::cos((a + b) / 2), 1e-15);
    EXPECT_NEAR(seno, std::sin((a + b) / 2), 1e-15);
    EXPECT_TRUE(vvtest::take_reports().empty());
}

TEST(Bisectriz, DegenerateMidpointIsReportedAtThisModule) {
    // The squares of the half-sum underflow: the length comes out 0.
    double coseno = 9, seno = 9;
    mt_bisectriz(1e-200, 1e-200, 0, 0, &coseno, &seno);
    std::vector<vvtest::Report> reports = vvtest::take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].formatted);
    EXPECT_EQ(reports[0].text, "dbl_long != 0. (mt_parametros_segmento): (0.000000, 0.000000)");
    EXPECT_EQ(reports[0].label, vvtest::kVovavavi);
    EXPECT_GT(reports[0].line, 0);
    EXPECT_TRUE(std::isinf(coseno));
    EXPECT_TRUE(std::isinf(seno));
}

TEST(Bisectriz, NullOutputsAreNotWritten) {
    double seno = 9;
    mt_bisectriz(1, 0, -1, 0, nullptr, &seno);
    EXPECT_EQ(seno, 1.0);
    mt_bisectriz(1, 0, -1, 0, nullptr, nullptr);
    mt_bisectriz(1, 0, 0, 1, nullptr, nullptr);
    EXPECT_TRUE(vvtest::take_reports().empty());
}

// ---- angles between vectors and segments ----------------------------------

TEST(AnguloEntreVectores, Cases) {
    struct Case {
        const char *name;
        double ux, uy, vx, vy, angulo;
    };
    const Case cases[] = {
        {"opposite", 1, 0, -2, 0, kPi},
        {"same", 3, 4, 6, 8, 0},
        {"perpendicular", 0, 2, 5, 0, kPi / 2},
        {"order does not matter", 5, 0, 0, 2, kPi / 2},
        {"unsigned", 1, 0, 1, -1, kPi / 4},
        {"obtuse", 1, 0, -1, 1, 3 * kPi / 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cosine is rounded to 14 decimals first.
        EXPECT_NEAR(vovavavi_angulo_rad_entre_dos_vectores_2D(c.ux, c.uy, c.vx, c.vy), c.angulo, 1e-13);
    }
    EXPECT_EQ(vovavavi_angulo_rad_entre_dos_vectores_2D(1, 0, -2, 0), kPi);
    EXPECT_EQ(bits(vovavavi_angulo_rad_entre_dos_vectores_2D(3, 4, 6, 8)), bits(0.0));
    EXPECT_TRUE(vvtest::take_reports().empty());
}

TEST(AnguloEntreVectores, OvershootingCosineGivesExactEnds) {
    const double ux = 0.1, uy = 0.6, vx = 0.1 * 0.7, vy = 0.6 * 0.7;
    // The plain quotient leaves [-1, 1] here.
    const double p = std::sqrt(vx * vx + vy * vy) * std::sqrt(ux * ux + uy * uy);
    ASSERT_GT((ux * vx + uy * vy) / p, 1.0);
    ASSERT_LT((ux * -vx + uy * -vy) / p, -1.0);

    EXPECT_EQ(bits(vovavavi_angulo_rad_entre_dos_vectores_2D(ux, uy, vx, vy)), bits(0.0));
    EXPECT_EQ(vovavavi_angulo_rad_entre_dos_vectores_2D(ux, uy, -vx, -vy), kPi);
    EXPECT_TRUE(vvtest::take_reports().empty());
}

TEST(AnguloEntreVectores, ShortVectorsReport) {
    // The product of the moduli is 1e-5: reported, the angle still computed.
    EXPECT_DOUBLE_EQ(vovavavi_angulo_rad_entre_dos_vectores_2D(1e-5, 0, 0, 1), kPi / 2);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"producto_modulos > 0.00001"}));
    EXPECT_DOUBLE_EQ(vovavavi_angulo_rad_entre_dos_vectores_2D(2e-5, 0, 0, 1), kPi / 2);
    EXPECT_TRUE(vvtest::take_reports().empty());

    EXPECT_TRUE(std::isnan(vovavavi_angulo_rad_entre_dos_vectores_2D(0, 0, 1, 0)));
    std::vector<vvtest::Report> reports = vvtest::take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "producto_modulos > 0.00001");
    EXPECT_EQ(reports[0].label, vvtest::kVovavavi);
    EXPECT_GT(reports[0].line, 0);
}

TEST(AnguloEntreSegmentos, Cases) {
    struct Case {
        const char *name;
        double x1, y1, x2, y2, x3, y3, x4, y4, angulo;
    };
    const Case cases[] = {
        {"perpendicular", 0, 0, 1, 0, 5, 5, 5, 7, kPi / 2},
        {"reversed", 0, 0, 1, 1, 3, 3, 1, 1, kPi},
        {"parallel", 1, 2, 4, 6, -3, 0, 0, 4, 0},
        {"sixty degrees", 0, 0, 2, 0, 1, 1, 1.5, 1 + std::sqrt(3.0) / 2, kPi / 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(vovavavi_angulo_rad_entre_dos_segmentos_2D(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4,
                                                               c.y4),
                    c.angulo, 1e-13);
    }
    EXPECT_EQ(bits(vovavavi_angulo_rad_entre_dos_segmentos_2D(1, 2, 4, 6, -3, 0, 0, 4)), bits(0.0));
    EXPECT_TRUE(vvtest::take_reports().empty());

    // A zero-length segment: its direction is NaN and so is the angle.
    EXPECT_TRUE(std::isnan(vovavavi_angulo_rad_entre_dos_segmentos_2D(1, 1, 1, 1, 0, 0, 1, 0)));
    Texts texts = vvtest::take_texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "modulo > .0000000000000001");
    EXPECT_EQ(texts.back(), "producto_modulos > 0.00001");
}

// ---- sum of angles by cosine and sine ---------------------------------------

TEST(SumOfAnglesByCosineAndSine, EachDirectionIsCheckedForUnitLengthWithin1eMinus4) {
    const std::string ta = "fabs(seno_a * seno_a + coseno_a * coseno_a - 1.) < .0001";
    const std::string tb = "fabs(seno_b * seno_b + coseno_b * coseno_b - 1.) < .0001";
    // 0.6 and 0.8 scaled so that the squares add to 1 + 5e-4 (off) or to
    // 1 + 5e-5 (within).
    const double fuera = std::sqrt(1 + 5e-4), dentro = std::sqrt(1 + 5e-5);
    struct Case {
        const char *name;
        double ka, kb;
        Texts reports;
    } const cases[] = {
        {"a off", fuera, 1, {ta}},
        {"b off", 1, fuera, {tb}},
        {"both within", dentro, dentro, {}},
    };
    for (const auto &k : cases) {
        for (int resta = 0; resta < 2; ++resta) {
            double c = 0, s = 0;
            (resta ? mt_cos_y_sen_a_menos_b : mt_cos_y_sen_a_mas_b)(0.6 * k.ka, 0.8 * k.ka, 0.28 * k.kb,
                                                                  0.96 * k.kb, &c, &s);
            EXPECT_EQ(vvtest::take_texts(), k.reports) << k.name << (resta ? ", minus" : ", plus");
        }
    }
}

}  // namespace
