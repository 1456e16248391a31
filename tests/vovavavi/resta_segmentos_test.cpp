// The tests of src/vovavavi/resta_segmentos.cpp: the segment subtraction, one
// section ("// ---- ...") per behaviour.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "support/puntos.h"
#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;

using vvtest::Pt;

struct Tramo {
    Pt p1, p2;
};

bool operator==(const Tramo &a, const Tramo &b) { return a.p1 == b.p1 && a.p2 == b.p2; }

std::ostream &operator<<(std::ostream &os, const Tramo &t) { return os << t.p1 << "-" << t.p2; }

// The remnants the result says are valid.
std::vector<Tramo> resta(double tol, Tramo A, Tramo B, int16_t *n = nullptr) {
    const double nada = -999.0;
    double o[8] = {nada, nada, nada, nada, nada, nada, nada, nada};
    const int16_t r = mt_resta_segmentos(tol, A.p1.x, A.p1.y, A.p2.x, A.p2.y, B.p1.x, B.p1.y,
                                         B.p2.x, B.p2.y, &o[0], &o[1], &o[2], &o[3], &o[4],
                                         &o[5], &o[6], &o[7]);
    if (n != nullptr) *n = r;
    std::vector<Tramo> out;
    if (r >= 1) out.push_back({{o[0], o[1]}, {o[2], o[3]}});
    if (r >= 2) out.push_back({{o[4], o[5]}, {o[6], o[7]}});
    if (r < 0 || r > 2) ADD_FAILURE() << "result " << r;
    return out;
}

using Tramos = std::vector<Tramo>;

struct Caso {
    const char *nombre;
    double tol;
    Tramo A, B;
    Tramos restos;
};

// ---- resta segmentos --------------------------------------------------------

TEST(RestaSegmentos, Cases) {
    const Tramo A{{0, 0}, {10, 0}};
    const Caso casos[] = {
        {"B in the middle", 0.01, A, {{3, 0}, {6, 0}}, {{{0, 0}, {3, 0}}, {{6, 0}, {10, 0}}}},
        {"A reversed", 0.01, {{10, 0}, {0, 0}}, {{3, 0}, {6, 0}},
         {{{3, 0}, {0, 0}}, {{10, 0}, {6, 0}}}},
        {"B reversed", 0.01, A, {{6, 0}, {3, 0}}, {{{6, 0}, {10, 0}}, {{0, 0}, {3, 0}}}},
        {"B ends within tol of A's end", 0.01, A, {{3, 0}, {9.995, 0}}, {{{0, 0}, {3, 0}}}},
        {"a short remnant still counts", 0.01, A, {{0.02, 0}, {9.995, 0}},
         {{{0, 0}, {0.02, 0}}}},
        {"B covers A's start", 0.01, A, {{0, 0}, {4, 0}}, {{{4, 0}, {10, 0}}}},
        {"B covers A's start, A reversed", 0.01, {{10, 0}, {0, 0}}, {{0, 0}, {4, 0}},
         {{{10, 0}, {4, 0}}}},
        {"B covers A's end: the remnant runs against A", 0.01, A, {{5, 0}, {15, 0}},
         {{{5, 0}, {0, 0}}}},
        {"B covers A's start from before it: against A", 0.01, A, {{-5, 0}, {5, 0}},
         {{{10, 0}, {5, 0}}}},
        {"B covers A's end, A reversed", 0.01, {{10, 0}, {0, 0}}, {{5, 0}, {15, 0}},
         {{{0, 0}, {5, 0}}}},
        {"B covers A's start from before, A reversed", 0.01, {{10, 0}, {0, 0}}, {{-5, 0}, {5, 0}},
         {{{5, 0}, {10, 0}}}},
        {"B covers A", 0.01, A, {{-5, 0}, {15, 0}}, {}},
        {"B equals A", 0.01, A, A, {}},
        {"B equals A within tol", 0.01, A, {{0.005, 0.005}, {9.995, -0.005}}, {}},
        {"B on a parallel line", 0.01, A, {{0, 1}, {10, 1}}, {A}},
        {"A's start exactly tol aside", 1, {{2, 1}, {5, 0.5}}, A, {{{2, 1}, {5, 0.5}}}},
        {"B crossing A", 0.01, A, {{5, -5}, {5, 5}}, {A}},
        {"B after A, within tol", 0.01, A, {{10.005, 0}, {20, 0}}, {A}},
        {"B starts within tol before A's end", 0.01, A, {{9.995, 0}, {20, 0}}, {A}},
        {"B ends within tol after A's start", 0.01, A, {{-10, 0}, {0.005, 0}}, {A}},
        {"A reversed, B ends at A's start", 0.01, {{10, 0}, {0, 0}}, {{3, 0}, {10, 0}},
         {{{3, 0}, {0, 0}}}},
        {"A ends on B's line, starting off it", 0.01, {{5, 5}, {5, 0}}, {{3, 0}, {6, 0}},
         {{{5, 5}, {5, 0}}}},
        {"A starts on B's line, ending off it", 0.01, {{5, 0}, {5, 5}}, {{3, 0}, {6, 0}},
         {{{5, 0}, {5, 5}}}},
        {"B before A", 0.01, A, {{-20, 0}, {-0.005, 0}}, {A}},
        {"B against A after it", 0.01, A, {{20, 0}, {10.005, 0}}, {A}},
        {"A no longer than tol", 0.01, {{0, 0}, {0.01, 0}}, {{3, 0}, {6, 0}}, {}},
        {"slanted", 0.01, {{1, 1}, {7, 9}}, {{2.5, 3}, {4, 5}},
         {{{1, 1}, {2.5, 3}}, {{4, 5}, {7, 9}}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(resta(c.tol, c.A, c.B), c.restos);
        EXPECT_EQ(vvtest::take_texts(), Texts{});
    }
}

TEST(RestaSegmentos, ShortANotOverlappingIsWrittenAndNotCounted) {
    double o[8] = {};
    EXPECT_EQ(mt_resta_segmentos(0.01, 0, 0, 0.005, 0, 3, 0, 6, 0, &o[0], &o[1], &o[2], &o[3],
                                 &o[4], &o[5], &o[6], &o[7]),
              0);
    EXPECT_EQ((Pt{o[0], o[1]}), (Pt{0, 0}));
    EXPECT_EQ((Pt{o[2], o[3]}), (Pt{0.005, 0}));
}

TEST(RestaSegmentos, PositionOnTheWidenedBoundIsUnreachable) {
    // t1 equals -tn exactly: no case of the table applies.
    int16_t n = -1;
    EXPECT_EQ(resta(0.5, {{-0.5, 0}, {5, 0}}, {{0, 0}, {10, 0}}, &n), Tramos{});
    EXPECT_EQ(n, 0);
    auto reps = vvtest::take_reports();
    ASSERT_EQ(reps.size(), 1u);
    EXPECT_EQ(reps[0].text, "");
    EXPECT_EQ(reps[0].label, vvtest::kVovavavi);
    EXPECT_GT(reps[0].line, 0);
}

TEST(RestaSegmentos, ChecksAreReportedAndTheWorkGoesOn) {
    // Null outputs: each reported in order, and the result is still computed.
    EXPECT_EQ(mt_resta_segmentos(0.01, 0, 0, 10, 0, 3, 0, 6, 0, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr),
              2);
    EXPECT_EQ(vvtest::take_texts(),
              (Texts{"(a1x) != NULL", "(a1y) != NULL", "(a2x) != NULL", "(a2y) != NULL",
                     "(b1x) != NULL", "(b1y) != NULL", "(b2x) != NULL", "(b2y) != NULL"}));
    double a1x = 0, b2y = 0;
    EXPECT_EQ(mt_resta_segmentos(0.01, 0, 0, 10, 0, 3, 0, 6, 0, &a1x, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, &b2y),
              2);
    EXPECT_EQ(a1x, 0.0);
    EXPECT_EQ(b2y, 0.0);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(a1y) != NULL", "(a2x) != NULL", "(a2y) != NULL",
                                           "(b1x) != NULL", "(b1y) != NULL", "(b2x) != NULL"}));

    // A zero-length B: reported here and by the position of each end of A.
    EXPECT_EQ(resta(0.01, {{0, 0}, {10, 0}}, {{5, 0}, {5, 0}}), (Tramos{{{0, 0}, {10, 0}}}));
    EXPECT_EQ(vvtest::take_texts(), (Texts{"daux > 1e-8",
                                           "dy != 0. (mt_parametros_segmento): (5.000000, 0.000000)",
                                           "dy != 0. (mt_parametros_segmento): (5.000000, 0.000000)"}));
}

TEST(RestaSegmentos, AnAAcrossBWhosePositionsRoundOutOfOrderIsReported) {
    // A, 0.0084 long, crosses B (direction (10, 3)) at a right angle: the rounded product of
    // their directions takes it reversed, and its ends' positions along B then come out one
    // unit of the last place in the wrong order (0.07 before 0.06999999999999999).  The order
    // is reported, and A lies within B: nothing is left.
    EXPECT_EQ(resta(0.01, {{1.6988, 2.214}, {1.7012, 2.206}}, {{1, 2}, {11, 5}}), Tramos{});
    EXPECT_EQ(vvtest::take_texts(), Texts{"n1t <= n2t"});

    // The same A and B with tol = |B| * n1t: the start's position is exactly tn and the end's
    // just below it.  Still an overlap (not both before tn): the order reported, nothing
    // written.
    double o[8] = {-999, -999, -999, -999, -999, -999, -999, -999};
    EXPECT_EQ(mt_resta_segmentos(0x1.762e3ad63cf71p-1, 1.6988, 2.214, 1.7012, 2.206, 1, 2, 11, 5,
                                 &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7]),
              0);
    for (const double v : o) EXPECT_EQ(v, -999);
    EXPECT_EQ(vvtest::take_texts(), Texts{"n1t <= n2t"});
}

// The result and all eight outputs of a subtraction given by its eight coordinates.
struct Resta {
    int16_t n;
    double o[8];
};

Resta resta_de_coordenadas(double tol, const double (&c)[8]) {
    Resta r{};
    for (double &v : r.o) v = -999;
    r.n = mt_resta_segmentos(tol, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], &r.o[0],
                             &r.o[1], &r.o[2], &r.o[3], &r.o[4], &r.o[5], &r.o[6], &r.o[7]);
    return r;
}

TEST(SubtractionAtTheWidenedBounds, StartExactlyTnBeforeBAndEndOnBsEnd) {
    // B from (2, 3) to (6, 3), tol 0.5: tn = 0.125, and A's start at x = 1.5
    // is exactly at -tn, with pd1 exactly tol^2; A ends on B's end.  No case
    // applies: the empty check, result 0, nothing written.
    const Resta r = resta_de_coordenadas(0.5, {1.5, 3, 6, 3, 2, 3, 6, 3});
    EXPECT_EQ(r.n, 0);
    for (const double v : r.o) EXPECT_EQ(v, -999);
    EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{""});
}

// Along s and across u of the line through (2, -3) in the direction (0.6, 0.8).
Pt en_linea(double s, double u = 0) { return {2 + 0.6 * s - 0.8 * u, -3 + 0.8 * s + 0.6 * u}; }

TEST(SubtractionOffTheOrigin, CasesOnASlantedLine) {
    struct Caso {
        const char *nombre;
        double a1, a2, b1, b2;
        std::vector<std::pair<double, double>> restos;  // along positions
    } const casos[] = {
        {"B in the middle", 0, 10, 3, 6, {{0, 3}, {6, 10}}},
        {"B in the middle, A reversed", 10, 0, 3, 6, {{3, 0}, {10, 6}}},
        {"B in the middle, B reversed", 0, 10, 6, 3, {{6, 10}, {0, 3}}},
        {"B covers A's start", 0, 10, 0, 4, {{4, 10}}},
        {"B covers A's start, A reversed", 10, 0, 0, 4, {{10, 4}}},
        {"B covers A's end", 0, 10, 5, 15, {{5, 0}}},
        {"B covers A's end, A reversed", 10, 0, 5, 15, {{0, 5}}},
        {"B covers A's start from before", 0, 10, -5, 5, {{10, 5}}},
        {"B covers A's start from before, A reversed", 10, 0, -5, 5, {{5, 10}}},
        {"A begins at B's start and ends beyond", 0, 10, 0, 6, {{6, 10}}},
        {"A ends at B's end, begins before", 0, 10, 4, 10, {{0, 4}}},
        {"B covers A", 0, 10, -5, 15, {}},
        {"B after A", 0, 10, 12, 20, {{0, 10}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        Tramos esperados;
        for (const auto &r : c.restos) esperados.push_back({en_linea(r.first), en_linea(r.second)});
        EXPECT_EQ(resta(0.01, {en_linea(c.a1), en_linea(c.a2)}, {en_linea(c.b1), en_linea(c.b2)}),
                  esperados);
        EXPECT_TRUE(vvtest::take_texts().empty());
    }
    // Off the line by more than tol: A as given.
    const Tramo A{en_linea(0), en_linea(10)};
    EXPECT_EQ(resta(0.01, A, {en_linea(3, 0.5), en_linea(6, 0.5)}), Tramos{A});
}

// ---- property over many collinear pairs ------------------------------------

TEST(RestaSegmentosProperty, RemnantsAreCopiedEndsOutsideB) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    int cuentas[3] = {0, 0, 0};
    for (int iter = 0; iter < 20000; ++iter) {
        // A random line; A and B on it, up to a small offset.
        const double ang = 3.14159 * u(rng);
        const double ox = 50 * u(rng), oy = 50 * u(rng);
        const double ux = std::cos(ang), uy = std::sin(ang);
        const double tol = iter % 3 == 0 ? 0.01 : 0.001;
        auto punto = [&](double t) {
            const double ruido = 0.5 * tol * u(rng);
            return Pt{ox + t * ux - ruido * uy, oy + t * uy + ruido * ux};
        };
        const Pt a1 = punto(10 * u(rng)), a2 = punto(10 * u(rng));
        Pt b1 = punto(10 * u(rng)), b2 = punto(10 * u(rng));
        if (iter % 5 == 0) b1 = a1;  // shared ends
        if (iter % 7 == 0) b2 = a2;
        const double lb = std::hypot(b2.x - b1.x, b2.y - b1.y);
        if (lb < 0.1) continue;
        SCOPED_TRACE(testing::Message() << "A " << a1 << "-" << a2 << " B " << b1 << "-" << b2
                                        << " tol " << tol);

        int16_t n = -1;
        const Tramos restos = resta(tol, {a1, a2}, {b1, b2}, &n);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 2);
        ++cuentas[n];
        for (const Tramo &r : restos) {
            for (Pt p : {r.p1, r.p2}) {
                EXPECT_TRUE(p == a1 || p == a2 || p == b1 || p == b2) << p;
            }
            const double dx = r.p2.x - r.p1.x, dy = r.p2.y - r.p1.y;
            EXPECT_GT(dx * dx + dy * dy, tol * tol);
            if (r == Tramo{a1, a2}) continue;
            // What is left lies outside B's span.
            const double mx = (r.p1.x + r.p2.x) / 2, my = (r.p1.y + r.p2.y) / 2;
            const double t = ((mx - b1.x) * (b2.x - b1.x) + (my - b1.y) * (b2.y - b1.y)) / (lb * lb);
            EXPECT_TRUE(t < 0.0 || t > 1.0) << r << " t " << t;
        }
        if (n == 2) {
            // B inside A: both remnants run like A, one from each of its ends.
            for (const Tramo &r : restos) {
                EXPECT_GT((r.p2.x - r.p1.x) * (a2.x - a1.x) + (r.p2.y - r.p1.y) * (a2.y - a1.y), 0)
                    << r;
            }
            EXPECT_TRUE((restos[0].p1 == a1 && restos[1].p2 == a2) ||
                        (restos[0].p2 == a2 && restos[1].p1 == a1));
        }
        EXPECT_EQ(vvtest::take_texts(), Texts{});
    }
    EXPECT_GT(cuentas[0], 1000);
    EXPECT_GT(cuentas[1], 1000);
    EXPECT_GT(cuentas[2], 1000);
}

// ---- subtraction at the widened bounds --------------------------------------

TEST(SubtractionAtTheWidenedBounds, EndNearBsEndAlongButFartherThanTol) {
    // A runs 0.49 above B's line, from before B's start to 0.1 short of B's
    // end: its end is within tn of B's end along B, but farther than tol from
    // it.  A begins before B and ends inside it: a from B1 to A1 (case 5).
    const Resta r = resta_de_coordenadas(0.5, {1, 3.49, 5.9, 3.49, 2, 3, 6, 3});
    EXPECT_EQ(r.n, 1);
    const double a[4] = {2, 3, 1, 3.49};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.o[i], a[i]) << i;
    for (int i = 4; i < 8; ++i) EXPECT_EQ(r.o[i], -999) << i;
    EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{});
}

TEST(SubtractionAtTheWidenedBounds, StartInsideBAndEndExactlyTnBeyondBsEnd) {
    // B from (2, 3) to (6, 3), tol 0.5: A from inside B to x = 6.5, where its
    // end is exactly at 1 + tn with pd2 exactly tol^2.  It counts as sticking
    // out, yet no case applies: the empty check, result 0, nothing written.
    const Resta r = resta_de_coordenadas(0.5, {3, 3, 6.5, 3, 2, 3, 6, 3});
    EXPECT_EQ(r.n, 0);
    for (const double v : r.o) EXPECT_EQ(v, -999);
    EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{""});
}

TEST(SubtractionAtTheWidenedBounds, StartExactlyTolFromBsStartButBeyondTn) {
    // B from (2, 3) to (7, 15), tol 0.5; A's start lies before B's start with
    // pd1 exactly tol^2 while rounding puts n1t just below -tn, and A ends
    // inside B: a from B1 to A1 (A begins before B), exactly tol long, so 0.
    const double x = 1.8076923076923079, y = 2.5384615384615383;
    const Resta r = resta_de_coordenadas(0.5, {x, y, 4.5, 9, 2, 3, 7, 15});
    EXPECT_EQ(r.n, 0);
    const double a[4] = {2, 3, x, y};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.o[i], a[i]) << i;
    for (int i = 4; i < 8; ++i) EXPECT_EQ(r.o[i], -999) << i;
    EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{});
}

TEST(SubtractionAtTheWidenedBounds, EndExactlyTolFromBsEndButBeyondTn) {
    // B from (2, 3) to (3, -5), tol 0.5; A starts on B's start and its end
    // lies beyond B's end with pd2 exactly tol^2 while rounding puts n2t just
    // above 1 + tn: a from B2 to A2 (A ends beyond B), exactly tol long, so 0.
    const double x = 3.0620173672946014, y = -5.4961389383568342;
    const Resta r = resta_de_coordenadas(0.5, {2, 3, x, y, 2, 3, 3, -5});
    EXPECT_EQ(r.n, 0);
    const double a[4] = {3, -5, x, y};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.o[i], a[i]) << i;
    for (int i = 4; i < 8; ++i) EXPECT_EQ(r.o[i], -999) << i;
    EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{});
}

// ---- subtraction off the origin ---------------------------------------------

TEST(SubtractionOffTheOrigin, EndsWithinTheToleranceAlongButAside) {
    // B = (3, 2)-(10, 2), tol 0.01.  An end of A 0.008 along and 0.008 aside
    // from B's end is farther than tol from it, but not beyond it by tn: A
    // lies within B, nothing is left and nothing is reported.
    EXPECT_EQ(resta(0.01, {{3.008, 2.008}, {6, 2.008}}, {{3, 2}, {10, 2}}), Tramos{});
    EXPECT_EQ(resta(0.01, {{5, 2.008}, {9.992, 2.008}}, {{3, 2}, {10, 2}}), Tramos{});
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(SubtractionOffTheOrigin, StartExactlyTolBeforeB) {
    // tol 0.5: A's start is exactly tol before B's start (t1 = -tn, and
    // squared distance tol^2, not below it), so A does not begin at B's
    // start; it ends beyond B: the remnant runs from A's end back to B's end.
    EXPECT_EQ(resta(0.5, {{1.5, 3}, {17, 3}}, {{2, 3}, {12, 3}}), (Tramos{{{17, 3}, {12, 3}}}));
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(SubtractionOffTheOrigin, CoveringAWithTheStartRemnantExactlyTolLong) {
    // tol 0.5: A covers B and sticks out at both ends, but A's start lies
    // exactly tol from B's start (squared distance 0.25 to the bit; along B
    // it rounds to just beyond -tn).  That remnant is not longer than tol:
    // the one at B's end is the single remnant, written first.
    const Pt b1{2, -3}, b2{10.834782501042612, 1.6847217803484611};
    const Pt a1{1.5582608749478681, -3.2342360890174207};
    const Pt a2{14.368695501459658, 3.5586104924878454};
    ASSERT_EQ(mt_pseudoDistancia(b1.x, b1.y, a1.x, a1.y), 0.25);
    EXPECT_EQ(resta(0.5, {a1, a2}, {b1, b2}), (Tramos{{b2, a2}}));
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(SubtractionOffTheOrigin, CoveringAWithTheEndRemnantExactlyTolLong) {
    // As above at the other end: A's end lies exactly tol beyond B's end,
    // so only the remnant at B's start is left.
    const Pt b1{2, -3}, b2{-6.399359965074968, -8.4268547223134522};
    const Pt a1{5.3597439860299882, -0.82925811107461866};
    const Pt a2{-6.8193279633287167, -8.6981974584291244};
    ASSERT_EQ(mt_pseudoDistancia(b2.x, b2.y, a2.x, a2.y), 0.25);
    EXPECT_EQ(resta(0.5, {a1, a2}, {b1, b2}), (Tramos{{a1, b1}}));
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(SubtractionOffTheOrigin, RemnantOnTheDiagonal) {
    // Remnants with both ends on y = x, running against A as on any line.
    EXPECT_EQ(resta(0.01, {{-1, -1}, {3, 3}}, {{1, 1}, {5, 5}}), (Tramos{{{1, 1}, {-1, -1}}}));
    EXPECT_EQ(resta(0.01, {{3, 3}, {7, 7}}, {{1, 1}, {5, 5}}), (Tramos{{{7, 7}, {5, 5}}}));
}

}  // namespace
