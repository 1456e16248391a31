// Subtraction at the widened bounds: a position exactly at -tn, and an end
// within tn of B's end along B but farther than tol from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

struct Resta {
    int16_t n;
    double o[8];
};

Resta resta(double tol, const double (&c)[8]) {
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
    const Resta r = resta(0.5, {1.5, 3, 6, 3, 2, 3, 6, 3});
    EXPECT_EQ(r.n, 0);
    for (const double v : r.o) EXPECT_EQ(v, -999);
    EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{""});
}

TEST(SubtractionAtTheWidenedBounds, EndNearBsEndAlongButFartherThanTol) {
    // A runs 0.49 above B's line, from before B's start to 0.1 short of B's
    // end: its end is within tn of B's end along B, but farther than tol from
    // it.  A begins before B and ends inside it: a from B1 to A1 (case 5).
    const Resta r = resta(0.5, {1, 3.49, 5.9, 3.49, 2, 3, 6, 3});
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
    const Resta r = resta(0.5, {3, 3, 6.5, 3, 2, 3, 6, 3});
    EXPECT_EQ(r.n, 0);
    for (const double v : r.o) EXPECT_EQ(v, -999);
    EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{""});
}

TEST(SubtractionAtTheWidenedBounds, StartExactlyTolFromBsStartButBeyondTn) {
    // B from (2, 3) to (7, 15), tol 0.5; A's start lies before B's start with
    // pd1 exactly tol^2 while rounding puts n1t just below -tn, and A ends
    // inside B: a from B1 to A1 (A begins before B), exactly tol long, so 0.
    const double x = 1.8076923076923079, y = 2.5384615384615383;
    const Resta r = resta(0.5, {x, y, 4.5, 9, 2, 3, 7, 15});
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
    const Resta r = resta(0.5, {2, 3, x, y, 2, 3, 3, -5});
    EXPECT_EQ(r.n, 0);
    const double a[4] = {3, -5, x, y};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.o[i], a[i]) << i;
    for (int i = 4; i < 8; ++i) EXPECT_EQ(r.o[i], -999) << i;
    EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{});
}

}  // namespace
