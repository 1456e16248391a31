// Subtraction on a slanted line away from the origin: every remnant end is a
// copy of an input end, so the mapped cases compare bit for bit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/puntos.h"
#include "support/reports.h"
#include "vovavavi.h"

namespace {

using vvtest::Pt;

struct Tramo {
    Pt p1, p2;
};

bool operator==(const Tramo &a, const Tramo &b) { return a.p1 == b.p1 && a.p2 == b.p2; }
std::ostream &operator<<(std::ostream &os, const Tramo &t) { return os << t.p1 << "-" << t.p2; }

using Tramos = std::vector<Tramo>;

Tramos resta(double tol, Tramo A, Tramo B) {
    double o[8] = {-999, -999, -999, -999, -999, -999, -999, -999};
    const int16_t r = mt_resta_segmentos(tol, A.p1.x, A.p1.y, A.p2.x, A.p2.y, B.p1.x, B.p1.y,
                                         B.p2.x, B.p2.y, &o[0], &o[1], &o[2], &o[3], &o[4],
                                         &o[5], &o[6], &o[7]);
    Tramos out;
    if (r >= 1) out.push_back({{o[0], o[1]}, {o[2], o[3]}});
    if (r >= 2) out.push_back({{o[4], o[5]}, {o[6], o[7]}});
    return out;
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
