// The tests of src/vovavavi/rayos.cpp: rays and reference lines, one section
// ("// ---- ...") per behaviour.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;
const double kPi = 3.141592653589793;
const double kUnset = 12345.678;
enum Kind { RAY, LINE, LINE_SC };

const char *name(Kind k) {
    switch (k) {
        case RAY: return "ray";
        case LINE: return "line";
        default: return "line by sine and cosine";
    }
}

struct Case {
    const char *what;
    Kind kind;
    double x0, y0;
    double a;       // angle, or the sine for LINE_SC
    double coseno;  // LINE_SC only
    double x1, y1, x2, y2;
    vantbool result;
    bool written;
    double x, y;
    double tol;  // 0: bit-exact
};

vantbool call(const Case &c, double *x, double *y) {
    switch (c.kind) {
        case RAY:
            return mt_interseccion_rayo_segmento(c.x0, c.y0, c.a, c.x1, c.y1, c.x2, c.y2, x, y);
        case LINE:
            return mt_interseccion_linea_referencia_segmento(c.x0, c.y0, c.a, c.x1, c.y1, c.x2,
                                                             c.y2, x, y);
        default:
            return mt_interseccion_lref_segmento_seno_coseno(c.x0, c.y0, c.a, c.coseno, c.x1, c.y1,
                                                             c.x2, c.y2, x, y);
    }
}

void check(const Case &c) {
    double x = kUnset, y = kUnset;
    const vantbool r = call(c, &x, &y);
    const std::string where = std::string(name(c.kind)) + ": " + c.what;
    EXPECT_EQ(r, c.result) << where;
    if (!c.written) {
        EXPECT_EQ(x, kUnset) << where;
        EXPECT_EQ(y, kUnset) << where;
    } else if (c.tol == 0) {
        EXPECT_EQ(x, c.x) << where;
        EXPECT_EQ(y, c.y) << where;
    } else {
        EXPECT_NEAR(x, c.x, c.tol) << where;
        EXPECT_NEAR(y, c.y, c.tol) << where;
    }
    EXPECT_EQ(vvtest::take_texts(), Texts{}) << where;
}

// ---- rays and lines ---------------------------------------------------------

TEST(RaysAndLines, CutsAndRejections) {
    const Case cases[] = {
        // Vertical segment: x is the segment's own x.
        {"ahead, vertical segment", RAY, 0, 0, 0, 0, 1, -1, 1, 1, CIERTO, true, 1, 0, 0},
        {"behind, point still written", RAY, 0, 0, kPi, 0, 1, -1, 1, 1, FALSO, true, 1, 0, 1e-15},
        {"a line takes either way", LINE, 0, 0, kPi, 0, 1, -1, 1, 1, CIERTO, true, 1, 0, 1e-15},
        // Vertical direction: x is the origin's own x.
        {"vertical ray", RAY, 0, 0, kPi / 2, 0, -1, 2, 1, 2, CIERTO, true, 0, 2, 0},
        {"vertical ray off the axis", RAY, 0.3, 0, kPi / 2, 0, -1, 2, 1, 2, CIERTO, true, 0.3, 2,
         0},
        {"vertical ray pointing away", RAY, 0.3, 0, 3 * kPi / 2, 0, -1, 2, 1, 2, FALSO, true, 0.3,
         2, 0},
        {"vertical line", LINE, 0.3, 0, 3 * kPi / 2, 0, -1, 2, 1, 2, CIERTO, true, 0.3, 2, 0},
        {"vertical ray, sloped segment", RAY, 0.5, 0, kPi / 2, 0, 0, 0, 2, 4, CIERTO, true, 0.5, 1,
         0},
        {"slanted", RAY, 0, 0, kPi / 4, 0, 0, 3, 3, 0, CIERTO, true, 1.5, 1.5, 1e-15},
        // Parallel: nothing written.
        {"vertical ray, vertical segment", RAY, 0, 0, kPi / 2, 0, 1, -1, 1, 1, FALSO, false, 0, 0,
         0},
        {"vertical line, vertical segment", LINE, 0, 0, kPi / 2, 0, 1, -1, 1, 1, FALSO, false, 0,
         0, 0},
        {"parallel slopes", RAY, 0, 0, kPi / 4, 0, 0, 1, 1, 2, FALSO, false, 0, 0, 0},
        {"parallel slopes, line", LINE, 0, 0, kPi / 4, 0, 0, 1, 1, 2, FALSO, false, 0, 0, 0},
        {"parallel, opposite way", RAY, 0, 0, 5 * kPi / 4, 0, 0, 1, 1, 2, FALSO, false, 0, 0, 0},
        // The ends of the segment belong to it.
        {"cut at the start", RAY, 0, 0, 0, 0, 1, 0, 1, 5, CIERTO, true, 1, 0, 0},
        {"cut at the end", RAY, 0, 0, 0, 0, 1, -5, 1, 0, CIERTO, true, 1, 0, 0},
        {"cut before the start", RAY, 0, 0, 0, 0, 1, 0.5, 1, 5, FALSO, true, 1, 0, 0},
        {"cut beyond the end", LINE, 0, 0, 0, 0, 1, -5, 1, -0.5, FALSO, true, 1, 0, 0},
        // A point, not a segment.
        {"ends equal within 5e-5", RAY, 0, 0, 0, 0, 1, 1, 1 + 4e-5, 1 - 4e-5, FALSO, false, 0, 0,
         0},
        {"ends equal, line", LINE, 0, 0, 0.5, 0, 1, 1, 1, 1, FALSO, false, 0, 0, 0},
        // A cut within 1e-11 of the origin lies in every direction.
        {"cut at the origin", RAY, 1, 0, 2.0, 0, 1, -1, 1, 1, CIERTO, true, 1, 0, 1e-15},
        {"cut 5e-12 behind", RAY, 1 - 5e-12, 0, kPi, 0, 1, -1, 1, 1, CIERTO, true, 1, 0, 1e-15},
        {"cut 2e-11 behind", RAY, 1 - 2e-11, 0, kPi, 0, 1, -1, 1, 1, FALSO, true, 1, 0, 1e-15},
        // The pair is compared with the direction of the cut as given, not normalised.
        {"pair not of unit length", LINE_SC, 0, 0, 2, 2, 1, 0, 0, 1, FALSO, true, 0.5, 0.5, 0},
        {"pair off by 3e-4", LINE_SC, 0, 0, 0.6, 0.8005, 4, -10, 4, 10, CIERTO, true, 4,
         4 * (0.6 / 0.8005), 1e-14},
        {"pair off by 2e-3", LINE_SC, 0, 0, 0.6, 0.803, 4, -10, 4, 10, FALSO, true, 4,
         4 * (0.6 / 0.803), 1e-14},
        {"pair reversed", LINE_SC, 0, 0, -0.6, -0.8, 4, -10, 4, 10, CIERTO, true, 4, 3, 1e-14},
    };
    for (const auto &c : cases) check(c);
}

TEST(RaysAndLines, ThresholdsAtExactly1eMinus6) {
    const Case cases[] = {
        // |coseno| = 1e-6 is a vertical direction against a sloped segment: x = x0 exactly.
        {"cosine 1e-6 is vertical", LINE_SC, 0.25, 0, 1, 1e-6, -1, 2, 1, 2, CIERTO, true, 0.25, 2,
         0},
        // ... and not parallel to a vertical segment: the cut is computed (and is off it).
        {"cosine 1e-6 meets a vertical segment", LINE_SC, 0, 0, 1, 1e-6, 1, -1, 1, 1, FALSO, true,
         1, 1.0 / 1e-6, 0},
        {"cosine below 1e-6, vertical segment", LINE_SC, 0, 0, 1, 9e-7, 1, -1, 1, 1, FALSO, false,
         0, 0, 0},
        // |x2 - x1| = 1e-6 is a vertical segment: x = x1 exactly.
        {"segment 1e-6 wide is vertical", RAY, -5, 0, 0, 0, 0, -1, 1e-6, 1, CIERTO, true, 0, 0, 0},
        {"segment 2e-6 wide is sloped", RAY, -5, 0, 0, 0, 0, -1, 2e-6, 1, CIERTO, true, 1e-6, 0,
         1e-18},
        // Slopes exactly 1e-6 apart (the segment's 1e-6 / 1, the line's 0) are not parallel.
        {"slopes exactly 1e-6 apart", LINE_SC, 0, 0, 0, 1, 0, 0, 1, 1e-6, CIERTO, true, 0, 0, 0},
    };
    for (const auto &c : cases) check(c);
}

TEST(RaysAndLines, AngleFormIsTheSineCosineForm) {
    const double angles[] = {0.0, 0.7, kPi / 2, 2.5, kPi, 4.0, 3 * kPi / 2, 6.0, -1.0};
    const double segs[][4] = {{1, -3, 1, 3}, {-2, 1, 4, 2}, {-3, -3, 3, 3}, {5, 5, 6, -7}};
    for (double a : angles) {
        for (const auto &s : segs) {
            double x1 = kUnset, y1 = kUnset, x2 = kUnset, y2 = kUnset;
            const vantbool r1 =
                mt_interseccion_linea_referencia_segmento(0.5, 0.25, a, s[0], s[1], s[2], s[3], &x1,
                                                          &y1);
            const vantbool r2 = mt_interseccion_lref_segmento_seno_coseno(
                0.5, 0.25, std::sin(a), std::cos(a), s[0], s[1], s[2], s[3], &x2, &y2);
            EXPECT_EQ(r1, r2) << a;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(x1), std::bit_cast<std::uint64_t>(x2)) << a;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(y1), std::bit_cast<std::uint64_t>(y2)) << a;

            // A ray cuts only where the line does, and the line where the ray or its opposite does.
            double xr, yr;
            const vantbool ray = mt_interseccion_rayo_segmento(0.5, 0.25, a, s[0], s[1], s[2],
                                                               s[3], &xr, &yr);
            const vantbool back = mt_interseccion_rayo_segmento(0.5, 0.25, a + kPi, s[0], s[1],
                                                                s[2], s[3], &xr, &yr);
            EXPECT_EQ(r1, (ray == CIERTO || back == CIERTO) ? CIERTO : FALSO) << a;
        }
    }
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(RaysAndLines, NullOutputsReportedFirst) {
    // The cut is still found in local storage.
    EXPECT_EQ(mt_interseccion_rayo_segmento(0, 0, 0, 1, -1, 1, 1, nullptr, nullptr), CIERTO);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(x) != NULL", "(y) != NULL"}));

    double v = kUnset;
    EXPECT_EQ(mt_interseccion_linea_referencia_segmento(0, 0, kPi, 1, -1, 1, 1, &v, nullptr),
              CIERTO);
    EXPECT_EQ(vvtest::take_texts(), Texts{"(y) != NULL"});
    EXPECT_EQ(v, 1);

    // Reported before the segment is looked at.
    v = kUnset;
    EXPECT_EQ(mt_interseccion_lref_segmento_seno_coseno(0, 0, 0, 1, 1, 1, 1, 1, nullptr, &v),
              FALSO);
    const auto reps = vvtest::take_reports();
    ASSERT_EQ(reps.size(), 1u);
    EXPECT_EQ(reps[0].text, "(x) != NULL");
    EXPECT_EQ(reps[0].label, vvtest::kVovavavi);
    EXPECT_GT(reps[0].line, 0);
    EXPECT_EQ(v, kUnset);
}

TEST(RayOriginTolerance, ACutExactly1eMinus11BehindTheOriginIsNotOnTheRay) {
    // The vertical segment x = 0 is cut at (0, 0), 1e-11 behind an origin at
    // (1e-11, 0) looking along +x: not within the tolerance, and behind.
    double x = 7, y = 7;
    EXPECT_EQ(mt_interseccion_rayo_segmento(1e-11, 0, 0, 0, -1, 0, 1, &x, &y), FALSO);
    // Looking along -x the same cut is ahead.
    EXPECT_EQ(mt_interseccion_rayo_segmento(1e-11, 0, 3.141592653589793, 0, -1, 0, 1, &x, &y),
              CIERTO);
    EXPECT_EQ(x, 0.0);
    // Half as far behind, the cut counts as the origin itself.
    x = 7;
    EXPECT_EQ(mt_interseccion_rayo_segmento(5e-12, 0, 0, 0, -1, 0, 1, &x, &y), CIERTO);
    EXPECT_EQ(x, 0.0);
    // The same in y, for a vertical ray.
    EXPECT_EQ(mt_interseccion_rayo_segmento(0, 1e-11, 1.5707963267948966, -1, 0, 1, 0, &x, &y),
              FALSO);
    EXPECT_EQ(mt_interseccion_rayo_segmento(0, 5e-12, 1.5707963267948966, -1, 0, 1, 0, &x, &y),
              CIERTO);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(ReferenceLineParallelTolerance, SlopesApartBy4eMinus6StillCut) {
    // The horizontal line through (2, 3) against segments from x = 4 to
    // x = 6 centred on (5, 3): slopes 4e-6 apart cut at (5, 3); 5e-7 apart
    // the lines count as parallel.
    struct Case {
        const char *name;
        double pendiente;
        vantbool corta;
    } const cases[] = {
        {"slope 4e-6", 4e-6, CIERTO},
        {"slope 5e-7", 5e-7, FALSO},
    };
    for (const auto &k : cases) {
        double x = 7, y = 7;
        EXPECT_EQ(mt_interseccion_lref_segmento_seno_coseno(2, 3, 0, 1, 4, 3 - k.pendiente, 6,
                                                            3 + k.pendiente, &x, &y),
                  k.corta)
            << k.name;
        if (k.corta == CIERTO) {
            EXPECT_NEAR(x, 5, 1e-9) << k.name;
            EXPECT_EQ(y, 3.0) << k.name;
        } else {
            EXPECT_EQ(x, 7.0) << k.name;
        }
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace
