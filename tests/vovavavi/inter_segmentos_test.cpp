// The tests of src/vovavavi/inter_segmentos.cpp: the segment intersection
// engine, one section ("// ---- ...") per behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support/puntos.h"
#include "support/reports.h"
#include "support/segmentos.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;
using vvtest::Pt;
using Pts = std::vector<Pt>;

mt_segmento seg(double x1, double y1, double x2, double y2) {
    mt_segmento s;
    std::memset(&s, 0x5A, sizeof s);
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    return s;
}

// The valid cuts of a record.
Pts cortes(const mt_segmento &s) {
    const int32_t n = s.numcortes;
    if (n < 0 || n > 2) {
        ADD_FAILURE() << "numcortes " << n;
        return {};
    }
    Pts out;
    for (int i = 0; i < n; ++i) out.push_back({s.cortes[i].x, s.cortes[i].y});
    return out;
}

bool es_multiplo_de_1e8(double v) {
    const double n = v * 1e8;
    return std::fabs(n - std::nearbyint(n)) < 1e-4;
}

enum class Llamada { Calcula, Inter, ConExtremos };

void llama(Llamada f, mt_segmento *a, mt_segmento *b) {
    switch (f) {
        case Llamada::Calcula: mt_calcula_inter_segmentos(a, b); break;
        case Llamada::Inter: mt_inter_segmentos(a, b); break;
        case Llamada::ConExtremos: mt_inter_segmentos_con_extremos(a, b); break;
    }
}

struct Caso {
    const char *nombre;
    Llamada f;
    double a[4];
    double b[4];
    Pts cortes1;
    Pts cortes2;
};

// ---- inter segmentos --------------------------------------------------------

TEST(InterSegmentos, CasesOfContact) {
    const double tercio = 10.0 / 3.0;
    const Caso casos[] = {
        {"crossing", Llamada::Inter, {0, 0, 10, 0}, {5, -5, 5, 5}, {{5, 0}}, {{5, 0}}},
        {"T: seg2 starts inside seg1", Llamada::Inter, {0, 0, 10, 0}, {5, 0, 5, 5}, {{5, 0}}, {}},
        {"T at a point off the 1e-8 grid is the end itself", Llamada::Inter, {0, 0, 10, 0},
         {tercio, 0, tercio, 5}, {{tercio, 0}}, {}},
        {"T: seg1 ends inside seg2", Llamada::Inter, {5, 5, 5, 0}, {0, 0, 10, 0}, {}, {{5, 0}}},
        {"T: seg1 starts inside seg2, off the grid", Llamada::Inter, {tercio, 0, tercio, 5},
         {0, 0, 10, 0}, {}, {{tercio, 0}}},
        {"T: seg1 ends inside seg2, off the grid", Llamada::Inter, {tercio, 5, tercio, 0},
         {0, 0, 10, 0}, {}, {{tercio, 0}}},
        {"end to end", Llamada::Inter, {0, 0, 10, 0}, {10, 0, 10, 5}, {}, {}},
        {"end to end, with ends", Llamada::ConExtremos, {0, 0, 10, 0}, {10, 0, 10, 5},
         {{10, 0}}, {{10, 0}}},
        {"lines cross beyond seg2", Llamada::Inter, {0, 0, 10, 0}, {5, 1, 6, 5}, {}, {}},
        {"lines cross beyond both", Llamada::Inter, {0, 0, 10, 0}, {12, 1, 13, 5}, {}, {}},
        {"collinear inside, reversed", Llamada::Inter, {0, 0, 10, 0}, {7, 0, 3, 0},
         {{3, 0}, {7, 0}}, {}},
        {"collinear inside, vertical", Llamada::Inter, {0, 0, 0, 10}, {0, 3, 0, 7},
         {{0, 3}, {0, 7}}, {}},
        {"seg1 inside seg2", Llamada::Inter, {7, 0, 3, 0}, {0, 0, 10, 0}, {},
         {{3, 0}, {7, 0}}},
        {"seg1 inside seg2, off the origin", Llamada::Inter, {3, 2, 7, 2}, {0, 2, 10, 2}, {},
         {{3, 2}, {7, 2}}},
        // On a slanted line of direction (0.8, 0.6).
        {"partial overlap, slanted", Llamada::Inter, {1, 2, 9, 8}, {5, 5, 13, 11}, {{5, 5}},
         {{9, 8}}},
        {"partial overlap", Llamada::Inter, {0, 0, 10, 0}, {5, 0, 15, 0}, {{5, 0}}, {{10, 0}}},
        {"partial overlap, seg2 reversed", Llamada::Inter, {0, 0, 10, 0}, {15, 0, 5, 0},
         {{5, 0}}, {{10, 0}}},
        {"partial overlap, seg1 reversed", Llamada::Inter, {10, 0, 0, 0}, {-5, 0, 5, 0},
         {{5, 0}}, {{0, 0}}},
        {"partial overlap of 0.5, off the origin", Llamada::Inter, {2, 3, 12, 3},
         {-3, 3, 2.5, 3}, {{2.5, 3}}, {{2, 3}}},
        {"partial overlap of 0.5, seg2 reversed", Llamada::Inter, {2, 3, 12, 3},
         {2.5, 3, -3, 3}, {{2.5, 3}}, {{2, 3}}},
        {"collinear, seg2 ends 5e-8 short of seg1's end", Llamada::Inter, {0, 0, 10, 0},
         {5, 0, 9.99999995, 0}, {{5, 0}}, {}},
        {"collinear, seg2 starts 5e-8 after seg1's start", Llamada::Inter, {0, 0, 10, 0},
         {5e-8, 0, 5, 0}, {{5, 0}}, {}},
        {"shallow crossing, sine 1e-10", Llamada::Inter, {0, 0, 10, 0}, {-5, -1e-9, 15, 1e-9},
         {{5, 0}}, {{5, 0}}},
        {"shallow crossing, sine 5e-12", Llamada::Inter, {0, 0, 10, 0}, {-5, -5e-11, 15, 5e-11},
         {{5, 0}}, {{5, 0}}},
        // Lines too close to parallel to cross: seg2 runs along seg1's line.
        {"nearly parallel across seg1's line", Llamada::Inter, {0, 0, 10, 0},
         {2, -2e-12, 8, 2e-12}, {{2, -2e-12}, {8, 2e-12}}, {}},
        {"collinear apart", Llamada::Inter, {0, 0, 10, 0}, {12, 0, 15, 0}, {}, {}},
        {"collinear end to end", Llamada::Inter, {0, 0, 10, 0}, {10, 0, 15, 0}, {}, {}},
        {"parallel lines", Llamada::Inter, {0, 0, 10, 0}, {0, 1, 10, 1}, {}, {}},
        {"parallel slanted lines", Llamada::Inter, {0, 0, 3, 4}, {1, 0, 4, 4}, {}, {}},
        {"identical", Llamada::Inter, {0, 0, 10, 0}, {0, 0, 10, 0}, {}, {}},
        {"identical, reversed", Llamada::Inter, {0, 0, 10, 0}, {10, 0, 0, 0}, {}, {}},
        {"identical, with ends", Llamada::ConExtremos, {0, 0, 10, 0}, {0, 0, 10, 0}, {{0, 0}},
         {{0, 0}}},
        {"overlap cut replaced by the shared end", Llamada::ConExtremos, {10, 0, 5, 0},
         {0, 0, 10, 0}, {{10, 0}}, {{10, 0}}},
        {"seg1 end on seg2 start, with ends", Llamada::ConExtremos, {5, 5, 0, 0}, {0, 0, 10, 0},
         {{0, 0}}, {{0, 0}}},
        {"seg1 end on seg2 end, with ends", Llamada::ConExtremos, {5, 5, 10, 0}, {0, 0, 10, 0},
         {{10, 0}}, {{10, 0}}},
        {"with ends keeps an overlap at a shared end", Llamada::ConExtremos, {0, 0, 10, 0},
         {10, 0, 5, 0}, {{5, 0}}, {}},
        {"with ends keeps a crossing", Llamada::ConExtremos, {0, 0, 10, 0}, {5, -5, 5, 5},
         {{5, 0}}, {{5, 0}}},
        {"with ends: no contact", Llamada::ConExtremos, {0, 0, 10, 0}, {10, 1e-7, 10, 5}, {},
         {}},
        // Within min(1e-7, 0.0001 * 10) of seg1's end: the end itself.
        {"crossing at 9.99999999", Llamada::Inter, {0, 0, 10, 0},
         {9.99999999, -5, 9.99999999, 5}, {}, {{10, 0}}},
        {"crossing at 9.9999", Llamada::Inter, {0, 0, 10, 0}, {9.9999, -5, 9.9999, 5},
         {{9.9999, 0}}, {{9.9999, 0}}},
        // Exactly EPS from seg1's start is not within it.
        {"crossing exactly 1e-7 from seg1's start", Llamada::Inter, {0, 0, 10, 0},
         {1e-7, -5, 1e-7, 5}, {{1e-7, 0}}, {{1e-7, 0}}},
        {"crossing 1e-8 from seg2's start", Llamada::Inter, {0, 0, 10, 0}, {5, -1e-8, 5, 5},
         {{5, -1e-8}}, {}},
        // The snap is also bounded by a ten-thousandth of the length (1e-8 here).
        {"short seg1, crossing 5e-8 from its end", Llamada::Inter, {0, 0, 0.0001, 0},
         {0.00009995, -1, 0.00009995, 1}, {{0.00009995, 0}}, {{0.00009995, 0}}},
        {"short seg1, crossing 5e-9 from its end", Llamada::Inter, {0, 0, 0.0001, 0},
         {0.000099995, -1, 0.000099995, 1}, {}, {{0.0001, 0}}},
        {"short seg1, crossing 5e-8 from its start", Llamada::Inter, {0, 0, 0.0001, 0},
         {5e-8, -1, 5e-8, 1}, {{5e-8, 0}}, {{5e-8, 0}}},
        {"short seg1, crossing 5e-9 from its start", Llamada::Inter, {0, 0, 0.0001, 0},
         {5e-9, -1, 5e-9, 1}, {}, {{0, 0}}},
        // Not snapped (bound 1e-9), but the rounded cut is an end point: that end.
        {"rounded cut on seg1's start", Llamada::Calcula, {0, 0, 0.00001, 0},
         {3e-9, -1, 3e-9, 1}, {}, {{0, 0}}},
        {"rounded cut on seg1's end", Llamada::Calcula, {0, 0, 0.00001, 0},
         {0.000009997, -1, 0.000009997, 1}, {}, {{0.00001, 0}}},
        {"rounded cut on seg2's start", Llamada::Calcula, {0, -3e-9, 10, -3e-9},
         {5, 0, 5, 0.00001}, {{5, 0}}, {}},
        {"rounded cut on seg2's end", Llamada::Calcula, {0, -3e-9, 10, -3e-9},
         {5, -0.00001, 5, 0}, {{5, 0}}, {}},
        // Far from the origin the first estimate misses the touching end by
        // more than the tolerance; solving again from that end finds it.
        {"long seg2 ending on seg1", Llamada::Inter, {0, 0, 10, 0}, {5 - 7.3e8, -7.7e8, 5, 0},
         {{5, 0}}, {}},
        {"long seg1 ending on seg2", Llamada::Inter, {5 - 7.3e8, -7.7e8, 5, 0}, {0, 0, 10, 0}, {},
         {{5, 0}}},
        // An estimate near a segment's start is kept: solving again from the
        // far end would lose the exact contact.
        {"long seg2 starting on seg1", Llamada::Inter, {0, 0, 10, 0}, {5, 0, 5 + 7.3e8, 7.7e8},
         {{5, 0}}, {}},
        {"long seg1 starting on seg2", Llamada::Inter, {5, 0, 5 + 7.3e8, 7.7e8}, {0, 0, 10, 0}, {},
         {{5, 0}}},
        // Offsets from seg1's line of -inf at both ends: on one side, no cut.
        {"seg2 on a line at infinity", Llamada::Inter, {0, 0, 10, 0}, {2, INFINITY, 7, INFINITY},
         {}, {}},
        // The crossing is taken along seg1; along seg2 it rounds to the
        // neighbouring multiple of 1e-8 in x.
        {"crossing taken along seg1, with ends", Llamada::ConExtremos,
         {-266446.5, 152906, 232689.25, -208797}, {126644, 103521.5, -195600.25, -93803.75},
         {{-49474.882819370003, -4324.3423449100001}}, {{-49474.882819370003, -4324.3423449100001}}},
        {"crossing taken along seg1", Llamada::Inter, {126644, 103521.5, -195600.25, -93803.75},
         {-266446.5, 152906, 232689.25, -208797}, {{-49474.88281938, -4324.3423449100001}},
         {{-49474.88281938, -4324.3423449100001}}},
        {"partial overlap, raw engine", Llamada::Calcula, {0, 0, 10, 0}, {5, 0, 15, 0}, {{5, 0}}, {{10, 0}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        mt_segmento a = seg(c.a[0], c.a[1], c.a[2], c.a[3]);
        mt_segmento b = seg(c.b[0], c.b[1], c.b[2], c.b[3]);
        llama(c.f, &a, &b);
        EXPECT_EQ(cortes(a), c.cortes1);
        EXPECT_EQ(cortes(b), c.cortes2);
        EXPECT_EQ(vvtest::take_texts(), Texts{});
    }
}

TEST(InterSegmentos, FailedRefinementChecksKeepTheRecomputedValues) {
    // At 1e13 the two estimates of a crossing at seg2's far end disagree by
    // more than the checks allow: both are reported, the estimates from that
    // end are kept, and the cut is seg2's end itself.
    mt_segmento a = seg(1, 2, 11, 5);
    mt_segmento b = seg(-7.3e12, -7.7e12, 6, 3.5);
    mt_inter_segmentos(&a, &b);
    EXPECT_EQ(cortes(a), (Pts{{6, 3.5}}));
    EXPECT_EQ(cortes(b), Pts{});
    EXPECT_EQ(vvtest::take_texts(), (Texts{"fabs((alfa - alfa2) * det) < 1e-6",
                                           "fabs((beta - beta2) * det) < 1e-6"}));
}

TEST(InterSegmentos, GeneralCrossingIsTheSameRoundedPointOnBoth) {
    const double a[4] = {0.1, 0.2, 10.3, 7.7};
    const double b[4] = {3.3, -5.1, 8.9, 12.2};
    mt_segmento s1 = seg(a[0], a[1], a[2], a[3]);
    mt_segmento s2 = seg(b[0], b[1], b[2], b[3]);
    mt_inter_segmentos(&s1, &s2);
    ASSERT_EQ(cortes(s1).size(), 1u);
    EXPECT_EQ(cortes(s1), cortes(s2));

    // The crossing in long double, as a reference.
    const long double ux = a[2] - a[0], uy = a[3] - a[1], vx = b[2] - b[0], vy = b[3] - b[1];
    const long double t = ((b[0] - a[0]) * vy - (b[1] - a[1]) * vx) / (ux * vy - uy * vx);
    const Pt p = cortes(s1)[0];
    EXPECT_NEAR(p.x, static_cast<double>(a[0] + t * ux), 5.1e-9);
    EXPECT_NEAR(p.y, static_cast<double>(a[1] + t * uy), 5.1e-9);
    EXPECT_TRUE(es_multiplo_de_1e8(p.x)) << p;
    EXPECT_TRUE(es_multiplo_de_1e8(p.y)) << p;
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(InterSegmentos, StaleCutsAreEmptied) {
    mt_segmento a = seg(0, 0, 10, 0);
    mt_segmento b = seg(0, 1, 10, 1);
    a.numcortes = 2;
    b.numcortes = 7;
    mt_calcula_inter_segmentos(&a, &b);
    EXPECT_EQ(int32_t{a.numcortes}, 0);
    EXPECT_EQ(int32_t{b.numcortes}, 0);
}

TEST(InterSegmentos, ToleranceIsCheckedAndUsedUnchanged) {
    mt_segmento a = seg(0, 0, 10, 0);
    mt_segmento b = seg(5, -5, 5, 5);
    mt_calcula_inter_segmentos_con_tolerancia(&a, &b, 0.0);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"EPS > 0."}));
    EXPECT_EQ(cortes(a), (Pts{{5, 0}}));
    EXPECT_EQ(cortes(b), (Pts{{5, 0}}));

    // A wider tolerance snaps a crossing 0.0005 from seg1's end; 0.0001 * 10
    // still bounds it, so 0.0015 is not snapped.
    a = seg(0, 0, 10, 0);
    b = seg(9.9995, -5, 9.9995, 5);
    mt_inter_segmentos_con_precision_dada(&a, &b, 0.01);
    EXPECT_EQ(cortes(a), Pts{});
    EXPECT_EQ(cortes(b), (Pts{{10, 0}}));
    b = seg(9.9985, -5, 9.9985, 5);
    mt_inter_segmentos_con_precision_dada(&a, &b, 0.01);
    EXPECT_EQ(cortes(a), (Pts{{9.9985, 0}}));
    EXPECT_EQ(cortes(b), (Pts{{9.9985, 0}}));
    EXPECT_EQ(vvtest::take_texts(), Texts{});

    // A negative tolerance is reported and still used: ends no longer snap,
    // and the sanity check of the touching collinear pair fails.
    a = seg(0, 0, 10, 0);
    b = seg(10, 0, 15, 0);
    mt_inter_segmentos_con_precision_dada(&a, &b, -1.0);
    EXPECT_EQ(vvtest::take_texts(),
              (Texts{"EPS > 0.", "(beta1 <= 2*EPS && beta2 <= 2*EPS) || (beta1 >= l2 - 2*EPS && "
                                 "beta2 >= l2 - 2*EPS)"}));
    EXPECT_EQ(cortes(a), Pts{});
    EXPECT_EQ(cortes(b), Pts{});

    // The same pair the other way round.
    mt_calcula_inter_segmentos_con_tolerancia(&b, &a, -1.0);
    EXPECT_EQ(vvtest::take_texts(),
              (Texts{"EPS > 0.", "(beta1 <= 2*EPS && beta2 <= 2*EPS) || (beta1 >= l2 - 2*EPS && "
                                 "beta2 >= l2 - 2*EPS)"}));

    // Collinear and apart: with EPS = -1 the sanity check allows the other
    // segment's positions up to -2 before its start, or from 2 past its end,
    // both bounds included.
    const struct {
        double a[4], b[4];
    } apartes[] = {
        {{3, 7, 3.4, 7}, {5.5, 7, 8, 7}},  // A1 2.5, A2 2.1 before seg2
        {{2.5, 7, 3, 7}, {5, 7, 8, 7}},  // A2 exactly 2 before seg2
        {{3, 7, 2.5, 7}, {5, 7, 8, 7}},
        {{5.5, 7, 6.2, 7}, {3, 7, 3.4, 7}},  // A1 2.1, A2 2.8 past seg2's end
        {{5.5, 7, 6, 7}, {3, 7, 3.5, 7}},    // A1 exactly 2 past it
        {{6, 7, 5.5, 7}, {3, 7, 3.5, 7}},
    };
    for (const auto &k : apartes) {
        SCOPED_TRACE(::testing::Message() << k.a[0] << " " << k.a[2] << " / " << k.b[0] << " "
                                          << k.b[2]);
        mt_segmento p = seg(k.a[0], k.a[1], k.a[2], k.a[3]);
        mt_segmento q = seg(k.b[0], k.b[1], k.b[2], k.b[3]);
        mt_calcula_inter_segmentos_con_tolerancia(&p, &q, -1.0);
        EXPECT_EQ(vvtest::take_texts(), (Texts{"EPS > 0."}));
        EXPECT_EQ(cortes(p), Pts{});
        EXPECT_EQ(cortes(q), Pts{});
    }

    mt_segmento p = seg(0, 0, 10, 0);
    mt_segmento q = seg(5, -5, 5, 5);
    mt_inter_segmentos_con_precision_dada(&p, &q, 0.0);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"EPS > 0."}));
    EXPECT_EQ(cortes(p), (Pts{{5, 0}}));

    // The variant with ends does not check its tolerance.
    mt_inter_segmentos_con_extremos_con_precision_dada(&a, &b, 0.0);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
    EXPECT_EQ(cortes(a), (Pts{{10, 0}}));
}

TEST(InterSegmentos, Seg2InsideWhoseStartSnapsOnlyAlongItselfIsReported) {
    // seg2 starts exactly EPS = 0.5 along seg1 (direction (0.8, 0.6)), not within EPS of seg1's
    // start; seg2 is a hair less steep, so seg1's start, measured along seg2, lies just under 0.5
    // behind seg2's start and snaps onto it.  seg2 is still recorded inside seg1, and the check
    // that seg1's ends lie beyond seg2's is reported.
    mt_segmento a = seg(0, 0, 80, 60), b = seg(0.4, 0.3, 40.4, 30.299999999999);
    mt_calcula_inter_segmentos_con_tolerancia(&a, &b, 0.5);
    EXPECT_EQ(cortes(a), (Pts{{0.4, 0.3}, {40.4, 30.299999999999}}));
    EXPECT_EQ(cortes(b), Pts{});
    EXPECT_EQ(vvtest::take_texts(), Texts{"(beta1 < 0. && beta2 > l2) || (beta2 < 0. && beta1 > l2)"});
}

TEST(InterSegmentos, PositionsAlongASegmentAt45DegreesAreMeasuredWithItsY) {
    // (0, 0) to (1, 1), whose components are equal, inside a segment that starts 1e-13
    // right of and below it: measured with y, that start lies before the inner one's, as
    // one inside the other needs (with x, after it, which would be reported).  Either
    // segment first.
    const Pts inner = {{0, 0}, {1, 1}};
    for (const bool inner_first : {false, true}) {
        SCOPED_TRACE(inner_first ? "inner segment first" : "inner segment second");
        mt_segmento outer = seg(1e-13, -1e-13, 2, 2), in = seg(0, 0, 1, 1);
        mt_segmento *a = inner_first ? &in : &outer, *b = inner_first ? &outer : &in;
        mt_calcula_inter_segmentos_con_tolerancia(a, b, 1e-20);
        EXPECT_EQ(cortes(outer), inner);
        EXPECT_EQ(cortes(in), Pts{});
        EXPECT_EQ(vvtest::take_texts(), Texts{});
    }
}

TEST(InterSegmentos, ToleranceLongerThanTheSegments) {
    // Collinear on y = 3, with EPS longer than seg2: every position snaps to
    // an end, and seg1 lies at seg2's end.  The sanity check of that case
    // allows seg2's ends within 2 EPS of seg1's ends only.
    mt_segmento a = seg(-2, 3, 0.25, 3);
    mt_segmento b = seg(-1.25, 3, -0.5, 3);
    mt_calcula_inter_segmentos_con_tolerancia(&a, &b, 1.0);
    EXPECT_EQ(vvtest::take_texts(),
              (Texts{"(alfa1 <= 2*EPS && alfa2 <= 2*EPS) || (alfa1 >= l1 - 2*EPS && alfa2 >= "
                     "l1 - 2*EPS)"}));
    EXPECT_EQ(cortes(a), Pts{});
    EXPECT_EQ(cortes(b), Pts{});

    // seg2 snaps to seg1's start; seg1's ends, 0.25 and 4.25 along seg2, are
    // no more than 2 EPS = 4 short of seg2's end: no report.
    a = seg(-2.75, 3, 1.25, 3);
    b = seg(-3, 3, -1, 3);
    mt_calcula_inter_segmentos_con_tolerancia(&a, &b, 2.0);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
    EXPECT_EQ(cortes(a), Pts{});
    EXPECT_EQ(cortes(b), Pts{});

    // seg2's end 2.25 from seg1's start, within 2 EPS = 4: no report.
    a = seg(-2, 3, 2.25, 3);
    b = seg(-1.75, 3, 0, 3);
    mt_calcula_inter_segmentos_con_tolerancia(&a, &b, 2.0);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
    EXPECT_EQ(cortes(a), Pts{});
    EXPECT_EQ(cortes(b), Pts{});
}

TEST(InterSegmentos, DegenerateSegmentsReportOnceAndTakePart) {
    // A point on seg1 is a zero-length segment with direction (0, -1).
    mt_segmento a = seg(0, 0, 10, 0);
    mt_segmento b = seg(5, 0, 5, 0);
    mt_inter_segmentos(&a, &b);
    auto reps = vvtest::take_reports();
    ASSERT_EQ(reps.size(), 1u);
    EXPECT_TRUE(reps[0].formatted);
    EXPECT_EQ(reps[0].text, "dy != 0. (mt_parametros_segmento): (5.000000, 0.000000)");
    EXPECT_EQ(reps[0].label, vvtest::kVovavavi);
    EXPECT_GT(reps[0].line, 0);
    EXPECT_EQ(cortes(a), (Pts{{5, 0}}));
    EXPECT_EQ(cortes(b), Pts{});

    // A point on a vertical segment runs along it: the collinear cases apply
    // and their sanity checks see two equal positions.
    a = seg(0, 0, 0, 10);
    b = seg(0, 5, 0, 5);
    mt_calcula_inter_segmentos(&a, &b);
    EXPECT_EQ(vvtest::take_texts(),
              (Texts{"dy != 0. (mt_parametros_segmento): (0.000000, 5.000000)", "alfa1 != alfa2"}));
    EXPECT_EQ(cortes(a), (Pts{{0, 5}, {0, 5}}));
    EXPECT_EQ(cortes(b), Pts{});

    mt_calcula_inter_segmentos(&b, &a);
    EXPECT_EQ(vvtest::take_texts(),
              (Texts{"dy != 0. (mt_parametros_segmento): (0.000000, 5.000000)", "beta1 != beta2"}));
    EXPECT_EQ(cortes(b), Pts{});
    EXPECT_EQ(cortes(a), (Pts{{0, 5}, {0, 5}}));

    // Two equal points: one report each, and with ends they touch.
    a = seg(1, 2, 1, 2);
    b = seg(1, 2, 1, 2);
    mt_inter_segmentos_con_extremos(&a, &b);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"dy != 0. (mt_parametros_segmento): (1.000000, 2.000000)",
                                           "dy != 0. (mt_parametros_segmento): (1.000000, 2.000000)"}));
    EXPECT_EQ(cortes(a), (Pts{{1, 2}}));
    EXPECT_EQ(cortes(b), (Pts{{1, 2}}));
}

TEST(InterSegmentos, NullRecordsAreReported) {
    mt_segmento a = seg(0, 0, 10, 0);
    a.numcortes = 2;
    mt_inter_segmentos(&a, nullptr);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"seg1 != NULL && seg2 != NULL"}));
    EXPECT_EQ(int32_t{a.numcortes}, 0);
    mt_inter_segmentos_con_extremos(nullptr, &a);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"seg1 != NULL && seg2 != NULL"}));
    mt_calcula_inter_segmentos(nullptr, nullptr);
    auto reps = vvtest::take_reports();
    ASSERT_EQ(reps.size(), 1u);
    EXPECT_EQ(reps[0].text, "seg1 != NULL && seg2 != NULL");
    EXPECT_EQ(reps[0].label, vvtest::kVovavavi);
    mt_elimina_cortes_en_extremos(nullptr);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"seg != NULL"}));
}

TEST(CollinearOverlapFarOut, ACutOnTheRecordsOwnEndIsRemovedFromEachRecord) {
    // seg1 from (0, 0) to (D, D) and seg2 back from (D, D) to (-D, -D), on
    // the diagonal 1.4e10 out: D / (D / l) falls two units of the last place
    // short of l, more than the tolerance, so the engine cuts seg1 at its own
    // end (seg2's start) and seg2 at seg1's start.
    const double D = 10000000002.0;
    struct Case {
        const char *name;
        void (*call)(mt_segmento *, mt_segmento *);
        int32_t propios;  // the cut on the record's own end, kept or not
    };
    const Case cases[] = {
        {"engine only", mt_calcula_inter_segmentos, 1},
        {"ends removed", mt_inter_segmentos, 0},
        {"ends removed, tolerance given",
         [](mt_segmento *a, mt_segmento *b) { mt_inter_segmentos_con_precision_dada(a, b, 1e-7); },
         0},
    };
    for (const auto &k : cases) {
        for (const bool al_reves : {false, true}) {
            SCOPED_TRACE(::testing::Message() << k.name << (al_reves ? ", swapped" : ""));
            mt_segmento corto = vvtest::seg(0, 0, D, D), largo = vvtest::seg(D, D, -D, -D);
            al_reves ? k.call(&largo, &corto) : k.call(&corto, &largo);
            ASSERT_EQ(int32_t{corto.numcortes}, k.propios);
            if (k.propios == 1) {
                EXPECT_EQ(double{corto.cortes[0].x}, D);
                EXPECT_EQ(double{corto.cortes[0].y}, D);
            }
            ASSERT_EQ(int32_t{largo.numcortes}, 1);
            EXPECT_EQ(double{largo.cortes[0].x}, 0.);
            EXPECT_EQ(double{largo.cortes[0].y}, 0.);
            EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{});
        }
    }
}

TEST(CrossingSnap, ExactlyATenThousandthOfTheLengthFromTheEndIsACut) {
    // seg1 from (0, 3) to (625, 3), seg2 upright at x = 624.9375: the crossing
    // is 0.0625 short of seg1's end, exactly l / 10000 and under the tolerance
    // 1: the snap takes only a distance below l / 10000, so both are cut at
    // the crossing itself.  In both orders (the snap of beta as well).
    for (const bool al_reves : {false, true}) {
        SCOPED_TRACE(al_reves ? "swapped" : "as given");
        mt_segmento a = vvtest::seg(0, 3, 625, 3), b = vvtest::seg(624.9375, -1, 624.9375, 9);
        al_reves ? mt_calcula_inter_segmentos_con_tolerancia(&b, &a, 1.)
                 : mt_calcula_inter_segmentos_con_tolerancia(&a, &b, 1.);
        for (const mt_segmento *r : {&a, &b}) {
            ASSERT_EQ(int32_t{r->numcortes}, 1);
            EXPECT_EQ(double{r->cortes[0].x}, 624.9375);
            EXPECT_EQ(double{r->cortes[0].y}, 3.);
        }
        EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{});
    }
}

TEST(CollinearSnap, AnEndWithinTheToleranceOfTheOthersStartSnapsToIt) {
    // seg2 from (1, 3) to (11, 3); seg1 back from (6, 3) to (1.01, 3), with
    // tolerance 0.05: seg1's end lies 0.01 along seg2, snapped to seg2's start,
    // and seg2's start 0.01 beyond seg1's end, snapped to it.  Only seg1's
    // start is inside seg2: one cut of seg2 there, none of seg1.
    mt_segmento a = vvtest::seg(6, 3, 1.01, 3), b = vvtest::seg(1, 3, 11, 3);
    mt_calcula_inter_segmentos_con_tolerancia(&a, &b, 0.05);
    EXPECT_EQ(int32_t{a.numcortes}, 0);
    ASSERT_EQ(int32_t{b.numcortes}, 1);
    EXPECT_EQ(double{b.cortes[0].x}, 6.);
    EXPECT_EQ(double{b.cortes[0].y}, 3.);
    EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{});
}

TEST(InterSegmentos, AStartMeasuredAcrossTheDiagonalBeyondTwiceTheTolerance) {
    // Nearly parallel lines 1.5e-13 apart either side of the diagonal: seg1
    // measures along x and finds seg2's start 2.47 EPS inside it, seg2
    // measures along y and finds seg1's start 0.49 EPS before its own, and
    // snaps it there.  Seg1 then lies before seg2 with seg2's start more
    // than 2 EPS from seg1's ends: reported.
    mt_segmento a = seg(0, 0, 1, 1 - 0x1p-45);
    mt_segmento b = seg(1.75e-13, -3.5e-14, -1, -1 - 0x1p-41);
    mt_calcula_inter_segmentos_con_tolerancia(&a, &b, 1e-13);
    EXPECT_EQ(vvtest::take_texts(),
              (Texts{"(alfa1 <= 2*EPS && alfa2 <= 2*EPS) || (alfa1 >= l1 - 2*EPS && alfa2 >= "
                     "l1 - 2*EPS)"}));
    EXPECT_EQ(cortes(a), Pts{});
    EXPECT_EQ(cortes(b), Pts{});
}

TEST(CollinearTouchFarOut, TheEndCheckAllowsTwiceTheTolerance) {
    // Segments on the diagonal some 1e10 out, touching at one end, with the
    // default tolerance: the far end's position comes out a few units of the
    // last place (several 1e-7) off the other's length.  Within 2 EPS the
    // check holds; farther, it is reported.  Nothing is cut either way.  In
    // both orders: the check of seg2's ends on seg1 is the same with beta.
    const std::string alfa =
        "(alfa1 <= 2*EPS && alfa2 <= 2*EPS) || (alfa1 >= l1 - 2*EPS && alfa2 >= l1 - 2*EPS)";
    const std::string beta =
        "(beta1 <= 2*EPS && beta2 <= 2*EPS) || (beta1 >= l2 - 2*EPS && beta2 >= l2 - 2*EPS)";
    struct Case {
        const char *name;
        double p, q, r, s;  // seg1 from (p, p) to (q, q), seg2 from (r, r) to (s, s)
        bool reported;
    };
    const Case cases[] = {
        {"seg2 on from seg1's end", 1059691338, 2336730489, 2336730489, 5308265777, false},
        {"seg2 back onto seg1's end", 4087528168, 6758494093, 19627429650, 6758494093, true},
    };
    for (const auto &k : cases) {
        for (const bool al_reves : {false, true}) {
            SCOPED_TRACE(::testing::Message() << k.name << (al_reves ? ", swapped" : ""));
            mt_segmento a = vvtest::seg(k.p, k.p, k.q, k.q), b = vvtest::seg(k.r, k.r, k.s, k.s);
            al_reves ? mt_calcula_inter_segmentos(&b, &a) : mt_calcula_inter_segmentos(&a, &b);
            EXPECT_EQ(int32_t{a.numcortes}, 0);
            EXPECT_EQ(int32_t{b.numcortes}, 0);
            std::vector<std::string> texts;
            if (k.reported) texts.push_back(al_reves ? beta : alfa);
            EXPECT_EQ(vvtest::take_texts(), texts);
        }
    }
}

TEST(CollinearOverlapOffTheAxes, EachRecordIsCutAtTheOthersEndsInsideIt) {
    // Positions along the other segment are taken by dividing by the
    // direction's larger component, which is not 1 on a slanted line; and
    // an end less than 1 along the other segment is still inside it.
    struct Case {
        const char *name;
        double c[8];
        int32_t n1;
        double p1[4];
        int32_t n2;
        double p2[4];
    };
    const Case cases[] = {
        // On the 3-4-5 line: seg2's start lies 1 beyond seg1's end.
        {"partial overlap, slanted", {0, 0, 4, 3, 4.8, 3.6, 2, 1.5}, 1, {2, 1.5}, 1, {4, 3}},
        // seg1 inside seg2, its second end 0.5 from seg2's start.
        {"inside, an end 0.5 along", {6, 2, 1.5, 2, 1, 2, 11, 2}, 0, {}, 2, {1.5, 2, 6, 2}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        const double *c = k.c;
        mt_segmento a = vvtest::seg(c[0], c[1], c[2], c[3]), b = vvtest::seg(c[4], c[5], c[6], c[7]);
        mt_inter_segmentos_con_precision_dada(&a, &b, 1e-7);
        ASSERT_EQ(int32_t{a.numcortes}, k.n1);
        for (int32_t i = 0; i < k.n1; ++i) {
            EXPECT_EQ(double{a.cortes[i].x}, k.p1[2 * i]);
            EXPECT_EQ(double{a.cortes[i].y}, k.p1[2 * i + 1]);
        }
        ASSERT_EQ(int32_t{b.numcortes}, k.n2);
        for (int32_t i = 0; i < k.n2; ++i) {
            EXPECT_EQ(double{b.cortes[i].x}, k.p2[2 * i]);
            EXPECT_EQ(double{b.cortes[i].y}, k.p2[2 * i + 1]);
        }
        EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{});
    }
}

TEST(CrossingFarOut, EveryEntryPointKeepsTheEnginesDigitsForEachRecord) {
    // Two segments crossing 8.6e9 out, where the rounding to 1e-8 no longer
    // hides the last place: the cut taken along seg1 and the one taken along
    // seg2 differ by a unit, so each record's cut must come from the engine
    // run with the records in the order given.
    const double c[8] = {8585872150.399477,  8597267094.0114727, 8586228153.6516514,
                         8585660168.7918167, 8594881187.7166977, 8592717487.5683651,
                         8584092409.1987724, 8588090603.7374754};
    mt_segmento e1 = vvtest::seg(c[0], c[1], c[2], c[3]), e2 = vvtest::seg(c[4], c[5], c[6], c[7]);
    mt_calcula_inter_segmentos(&e1, &e2);
    ASSERT_EQ(int32_t{e1.numcortes}, 1);
    ASSERT_EQ(int32_t{e2.numcortes}, 1);
    struct Case {
        const char *name;
        void (*call)(mt_segmento *, mt_segmento *);
    };
    const Case cases[] = {
        {"default", mt_inter_segmentos},
        {"tolerance given",
         [](mt_segmento *a, mt_segmento *b) { mt_inter_segmentos_con_precision_dada(a, b, 1e-7); }},
        {"engine, tolerance given",
         [](mt_segmento *a, mt_segmento *b) {
             mt_calcula_inter_segmentos_con_tolerancia(a, b, 1e-7);
         }},
        {"with ends, tolerance given",
         [](mt_segmento *a, mt_segmento *b) {
             mt_inter_segmentos_con_extremos_con_precision_dada(a, b, 1e-7);
         }},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        mt_segmento a = vvtest::seg(c[0], c[1], c[2], c[3]), b = vvtest::seg(c[4], c[5], c[6], c[7]);
        k.call(&a, &b);
        ASSERT_EQ(int32_t{a.numcortes}, 1);
        ASSERT_EQ(int32_t{b.numcortes}, 1);
        EXPECT_EQ(double{a.cortes[0].x}, double{e1.cortes[0].x});
        EXPECT_EQ(double{a.cortes[0].y}, double{e1.cortes[0].y});
        EXPECT_EQ(double{b.cortes[0].x}, double{e2.cortes[0].x});
        EXPECT_EQ(double{b.cortes[0].y}, double{e2.cortes[0].y});
    }
    EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{});
}

TEST(CollinearInsideAtTheTolerance, AnEndSnappedOnOneSegmentOnlyIsReported) {
    // seg1 inside seg2 on the 3-4-5 line, its start 0.029 from seg2's start,
    // with the tolerance set to that position along seg2: the same distance
    // measured along seg1 rounds just below it and snaps to seg1's start,
    // so seg2's start no longer lies before seg1.  The cuts still come out.
    const double EPS = 0.029000000000000137;
    mt_segmento a = vvtest::seg(1.0174000000000001, 2.0232000000000001, 4, 6), b = vvtest::seg(1, 2, 7, 10);
    mt_inter_segmentos_con_precision_dada(&a, &b, EPS);
    EXPECT_EQ(vvtest::take_texts(),
              std::vector<std::string>{"(alfa1 < 0. && alfa2 > l1) || (alfa2 < 0. && alfa1 > l1)"});
    EXPECT_EQ(int32_t{a.numcortes}, 0);
    ASSERT_EQ(int32_t{b.numcortes}, 2);
    EXPECT_EQ(double{b.cortes[0].x}, 1.0174000000000001);
    EXPECT_EQ(double{b.cortes[0].y}, 2.0232000000000001);
    EXPECT_EQ(double{b.cortes[1].x}, 4.);
    EXPECT_EQ(double{b.cortes[1].y}, 6.);
}

TEST(EndContact, CloserThan1eMinus8InEachPairOfEnds) {
    // seg1 runs up x = 0 from (0, 2) to (0, 5); seg2 leaves from a point a
    // gap to the left of one of seg1's ends, away from seg1.
    for (const double gap : {1e-8, 5e-9, 5e-8}) {
        const bool touches = gap < 1e-8;
        for (int caso = 0; caso < 4; ++caso) {
            SCOPED_TRACE(::testing::Message() << "gap " << gap << ", case " << caso);
            const bool en_inicio = caso < 2;  // at seg1's first end
            const double y = en_inicio ? 2 : 5;
            const double sentido = en_inicio ? -1 : 1;
            mt_segmento a = vvtest::seg(0, 2, 0, 5);
            const double bx = -gap, by = y, fx = -3, fy = y + 3 * sentido;
            mt_segmento b = caso % 2 == 0 ? vvtest::seg(bx, by, fx, fy) : vvtest::seg(fx, fy, bx, by);
            mt_inter_segmentos_con_extremos(&a, &b);
            ASSERT_EQ(int32_t{a.numcortes}, touches ? 1 : 0);
            ASSERT_EQ(int32_t{b.numcortes}, touches ? 1 : 0);
            if (touches) {
                EXPECT_EQ(double{a.cortes[0].x}, 0.0);
                EXPECT_EQ(double{a.cortes[0].y}, y);
                EXPECT_EQ(double{b.cortes[0].x}, 0.0);
                EXPECT_EQ(double{b.cortes[0].y}, y);
            }
            EXPECT_TRUE(vvtest::take_texts().empty());
        }
    }
}

TEST(CrossingNearFarEnds, TheTwoSolutionsDisagreeingAreReportedInOrder) {
    // Crossings 1e9 to 1e10 out near the far ends, where the solution from
    // the nearer ends moves the positions by more than the check allows
    // (times det, between 1e-6 and 2e-6 in the first row).
    const std::string alfa = "fabs((alfa - alfa2) * det) < 1e-6";
    const std::string beta = "fabs((beta - beta2) * det) < 1e-6";
    struct Case {
        const char *name;
        double c[8];
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"beta only",
         {-196543330.3203125, 2180865410.6484375, 57786402.203125, 2420416539.28125,
          1140168039.9140625, -4252726180.4375, -1267888222.46875, 1696506554.421875},
         {beta}},
        {"alfa, then beta",
         {3048642737.875, 7658371934.671875, -6123669793.546875, 8029420531.625, -4699008714.078125,
          -2153228893.40625, -6127858711.40625, 8320147842.53125},
         {alfa, beta}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        const double *c = k.c;
        mt_segmento a = vvtest::seg(c[0], c[1], c[2], c[3]), b = vvtest::seg(c[4], c[5], c[6], c[7]);
        mt_calcula_inter_segmentos(&a, &b);
        EXPECT_EQ(vvtest::take_texts(), k.texts);
    }
}

// ---- elimina cortes en extremos ---------------------------------------------

struct CasoElimina {
    int32_t n;
    Pt c0, c1;
    Pts quedan;
    Texts reportes;
};

TEST(EliminaCortesEnExtremos, RemovesCutsOnTheRecordsOwnEnds) {
    const CasoElimina casos[] = {
        {2, {0, 0}, {10, 0}, {}, {}},
        {2, {10, 0}, {0, 0}, {{0, 0}}, {}},  // the start is tested before the end only
        {2, {0, 0}, {0, 0}, {}, {}},
        {2, {10, 0}, {10, 0}, {}, {}},
        {2, {4, 0}, {0, 0}, {{4, 0}}, {}},
        {2, {4, 0}, {10, 0}, {{4, 0}}, {}},
        {2, {4, 0}, {6, 0}, {{4, 0}, {6, 0}}, {}},
        {2, {0, 0}, {4, 1e-300}, {{4, 1e-300}}, {}},  // the kept cut moves whole
        {1, {10, 0}, {4, 0}, {}, {}},
        {1, {4, 0}, {0, 0}, {{4, 0}}, {}},
        {1, {10, 1e-300}, {0, 0}, {{10, 1e-300}}, {}},  // exact comparison
        {0, {0, 0}, {0, 0}, {}, {}},
        {3, {0, 0}, {4, 0}, {{4, 0}}, {"seg->numcortes == 2"}},
        {-1, {0, 0}, {4, 0}, {{4, 0}}, {"seg->numcortes == 2"}},
    };
    for (const CasoElimina &c : casos) {
        mt_segmento s = seg(0, 0, 10, 0);
        s.numcortes = c.n;
        s.cortes[0].x = c.c0.x;
        s.cortes[0].y = c.c0.y;
        s.cortes[1].x = c.c1.x;
        s.cortes[1].y = c.c1.y;
        mt_elimina_cortes_en_extremos(&s);
        SCOPED_TRACE(testing::Message() << c.n << " " << c.c0 << " " << c.c1);
        EXPECT_EQ(cortes(s), c.quedan);
        EXPECT_EQ(vvtest::take_texts(), c.reportes);
    }
}

// ---- existe interseccion entre segmentos ------------------------------------

struct CasoExiste {
    double a[4];
    double b[4];
    double prec;  // < 0: the variant without prec
    vantbool existe;
    Pt punto;
};

TEST(ExisteInterseccionEntreSegmentos, AnswersWithTheMeetingPoint) {
    const Pt intacto{-123.0, -456.0};
    const CasoExiste casos[] = {
        {{0, 0, 10, 0}, {5, -5, 5, 5}, -1, CIERTO, {5, 0}},
        {{0, 0, 10, 0}, {10, 0, 10, 5}, -1, CIERTO, {10, 0}},  // end contact
        {{0, 0, 10, 0}, {5, 0, 15, 0}, -1, CIERTO, {5, 0}},
        {{0, 0, 10, 0}, {3, 0, 7, 0}, -1, FALSO, intacto},  // inside, on one line
        {{0, 0, 10, 0}, {12, -1, 12, 1}, -1, FALSO, intacto},
        {{0, 0, 10, 0}, {0, 1, 10, 1}, -1, FALSO, intacto},
        // Found by the end-point fallback within prec.
        {{0, 0, 10, 0}, {5, 0.005, 5, 5}, -1, CIERTO, {5, 0.005}},
        {{0, 0, 10, 0}, {5, 0.005, 5, 5}, 0.001, FALSO, intacto},
        {{0, 0, 10, 0}, {5, 5, 5, 0.005}, -1, CIERTO, {5, 0.005}},
        // Several ends qualify: the first segment's start comes first.
        {{0, 0.005, 0, 5}, {0, 0, 10, 0}, -1, CIERTO, {0, 0.005}},
        {{0, 5, 0, 0.005}, {0, 0, 10, 0}, -1, CIERTO, {0, 0.005}},
        {{0, 0, 10, 0}, {0, 0.005, 0, 5}, -1, CIERTO, {0, 0}},
        // Both off the origin: y = x / 2 and y = 12 - 1.5 x meet at (6, 3).
        {{2, 1, 10, 5}, {4, 6, 8, 0}, -1, CIERTO, {6, 3}},
        // Collinear, apart by less than prec.
        {{0, 0, 10, 0}, {10.005, 0, 15, 0}, -1, CIERTO, {10, 0}},
    };
    for (const CasoExiste &c : casos) {
        SCOPED_TRACE(testing::Message() << c.b[0] << " " << c.b[1] << " " << c.b[2] << " "
                                        << c.b[3] << " prec " << c.prec);
        double x = intacto.x, y = intacto.y;
        const vantbool r =
            c.prec < 0 ? mt_existe_interseccion_entre_segmentos(c.a[0], c.a[1], c.a[2], c.a[3],
                                                                c.b[0], c.b[1], c.b[2], c.b[3],
                                                                &x, &y)
                       : mt_existe_interseccion_entre_segmentos_prec(
                             c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3],
                             c.prec, &x, &y);
        EXPECT_EQ(r, c.existe);
        EXPECT_EQ((Pt{x, y}), c.punto);
        EXPECT_EQ(vvtest::take_texts(), Texts{});
    }
}

TEST(ExisteInterseccionEntreSegmentos, OutputsAreOptional) {
    double x = 7;
    EXPECT_EQ(mt_existe_interseccion_entre_segmentos(0, 0, 10, 0, 5, -5, 5, 5, nullptr, nullptr),
              CIERTO);
    EXPECT_EQ(mt_existe_interseccion_entre_segmentos(0, 0, 10, 0, 5, -5, 5, 5, &x, nullptr), CIERTO);
    EXPECT_EQ(x, 5.0);
    double y = 7;
    EXPECT_EQ(mt_existe_interseccion_entre_segmentos_prec(0, 0, 10, 0, 5, 0.005, 5, 5, 0.01,
                                                          nullptr, &y),
              CIERTO);
    EXPECT_EQ(y, 0.005);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(ExistenceOffTheOrigin, EachEndOnTheOtherSegmentIsTheAnswer) {
    // Ends lying inside the other segment, with no crossing of seg1 inside:
    // the answer is that end.  b runs from (2, -1) to (6, 7) through (4, 3).
    struct Case {
        const char *name;
        double c[8];
        double x, y;
    };
    const Case cases[] = {
        {"seg1's second end", {1, 2, 4, 3, 2, -1, 6, 7}, 4, 3},
        {"seg1's first end", {4, 3, 1, 2, 2, -1, 6, 7}, 4, 3},
        {"seg2's first end", {2, -1, 6, 7, 1, 2, 4, 3}, 4, 3},
        {"seg2's second end", {2, -1, 6, 7, 4, 3, 1, 2}, 4, 3},
    };
    for (const auto &k : cases) {
        double x = -7, y = -7;
        const double *c = k.c;
        EXPECT_EQ(mt_existe_interseccion_entre_segmentos(c[0], c[1], c[2], c[3], c[4], c[5], c[6],
                                                         c[7], &x, &y),
                  CIERTO)
            << k.name;
        EXPECT_EQ(x, k.x) << k.name;
        EXPECT_EQ(y, k.y) << k.name;
        EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{}) << k.name;
    }
}

// ---- properties over many pairs --------------------------------------------

// A record with room behind it, filled with a pattern.
#pragma pack(push, 1)
struct RegistroConCola {
    mt_segmento s;
    unsigned char cola[26];
};

#pragma pack(pop)

void rellena(RegistroConCola &r, unsigned char patron, double x1, double y1, double x2, double y2) {
    std::memset(&r, patron, sizeof r);
    r.s.x1 = x1;
    r.s.y1 = y1;
    r.s.x2 = x2;
    r.s.y2 = y2;
}

// Bytes that a call may write: numcortes and the cuts it reports.
bool solo_cambian_cortes(const RegistroConCola &antes, const RegistroConCola &despues,
                         bool cortes_no_validos_intactos) {
    const auto *p = reinterpret_cast<const unsigned char *>(&antes);
    const auto *q = reinterpret_cast<const unsigned char *>(&despues);
    constexpr std::size_t kNumcortes = offsetof(mt_segmento, numcortes);
    constexpr std::size_t kFin = sizeof(mt_segmento);
    if (std::memcmp(p, q, kNumcortes) != 0) return false;
    if (std::memcmp(p + kFin, q + kFin, sizeof antes - kFin) != 0) return false;
    if (cortes_no_validos_intactos) {
        const int32_t n = despues.s.numcortes;
        for (int i = std::max(n, 0); i < 2; ++i) {
            const void *a = &antes.s.cortes[i], *b = &despues.s.cortes[i];
            if (std::memcmp(a, b, sizeof(mt_punto_corte)) != 0) return false;
        }
    }
    return true;
}

long double distancia_a_segmento(Pt p, const double s[4]) {
    const long double dx = (long double)s[2] - s[0], dy = (long double)s[3] - s[1];
    const long double px = (long double)p.x - s[0], py = (long double)p.y - s[1];
    long double t = (px * dx + py * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0L, 1.0L);
    const long double ex = px - t * dx, ey = py - t * dy;
    return std::sqrt(ex * ex + ey * ey);
}

bool es_extremo(Pt p, const double s[4]) { return p == Pt{s[0], s[1]} || p == Pt{s[2], s[3]}; }
enum class Tipo { Libre, Toca, ExtremoComun, Rejilla };

TEST(InterSegmentosProperty, RandomPairs) {
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> coord(-100.0, 100.0);
    std::uniform_real_distribution<double> u01(0.0, 1.0);
    std::uniform_int_distribution<int> rejilla(-4, 4);

    int n_cruces = 0, n_toques = 0, n_colineales = 0;
    for (int iter = 0; iter < 40000; ++iter) {
        const Tipo tipo = static_cast<Tipo>(iter % 4);
        double a[4], b[4];
        for (;;) {
            if (tipo == Tipo::Rejilla) {
                for (double &v : a) v = 0.5 * rejilla(rng);
                for (double &v : b) v = 0.5 * rejilla(rng);
            } else {
                for (double &v : a) v = coord(rng);
                for (double &v : b) v = coord(rng);
            }
            if (tipo == Tipo::Toca) {
                // One end of seg2 on seg1's interior, up to 1e-9.
                const double t = 0.02 + 0.96 * u01(rng);
                const int k = (iter / 4) % 2 == 0 ? 0 : 2;
                b[k] = a[0] + t * (a[2] - a[0]) + 1e-9 * (u01(rng) - 0.5);
                b[k + 1] = a[1] + t * (a[3] - a[1]) + 1e-9 * (u01(rng) - 0.5);
            } else if (tipo == Tipo::ExtremoComun) {
                const int i = (iter / 4) % 2 == 0 ? 0 : 2, k = (iter / 8) % 2 == 0 ? 0 : 2;
                b[k] = a[i];
                b[k + 1] = a[i + 1];
            }
            const double la = std::hypot(a[2] - a[0], a[3] - a[1]);
            const double lb = std::hypot(b[2] - b[0], b[3] - b[1]);
            if (la < 0.4 || lb < 0.4) continue;
            const double seno =
                ((a[2] - a[0]) * (b[3] - b[1]) - (a[3] - a[1]) * (b[2] - b[0])) / (la * lb);
            if (tipo == Tipo::Toca && std::fabs(seno) < 0.05) continue;
            break;
        }
        const double seno = ((a[2] - a[0]) * (b[3] - b[1]) - (a[3] - a[1]) * (b[2] - b[0])) /
                            (std::hypot(a[2] - a[0], a[3] - a[1]) *
                             std::hypot(b[2] - b[0], b[3] - b[1]));
        const bool secantes = std::fabs(seno) > 1e-9;
        SCOPED_TRACE(testing::Message() << "seg1 " << (Pt{a[0], a[1]}) << "-" << (Pt{a[2], a[3]})
                                        << " seg2 " << (Pt{b[0], b[1]}) << "-"
                                        << (Pt{b[2], b[3]}));

        // The raw engine: valid cuts only, nothing else touched.
        RegistroConCola r1, r2;
        rellena(r1, 0xA5, a[0], a[1], a[2], a[3]);
        rellena(r2, 0x3C, b[0], b[1], b[2], b[3]);
        RegistroConCola r1_antes = r1, r2_antes = r2;
        mt_calcula_inter_segmentos(&r1.s, &r2.s);
        ASSERT_TRUE(solo_cambian_cortes(r1_antes, r1, true));
        ASSERT_TRUE(solo_cambian_cortes(r2_antes, r2, true));

        // The removal on top of it.
        rellena(r1, 0x96, a[0], a[1], a[2], a[3]);
        rellena(r2, 0x69, b[0], b[1], b[2], b[3]);
        r1_antes = r1;
        r2_antes = r2;
        mt_inter_segmentos(&r1.s, &r2.s);
        ASSERT_TRUE(solo_cambian_cortes(r1_antes, r1, false));
        ASSERT_TRUE(solo_cambian_cortes(r2_antes, r2, false));
        const Pts c1 = cortes(r1.s), c2 = cortes(r2.s);

        for (const Pt &p : c1) {
            EXPECT_FALSE(es_extremo(p, a)) << p;
            EXPECT_LT(distancia_a_segmento(p, a), 1e-7L) << p;
            EXPECT_LT(distancia_a_segmento(p, b), 1e-7L) << p;
            // Either the other segment's end, copied, or a point of the 1e-8 grid.
            EXPECT_TRUE(es_extremo(p, b) || (es_multiplo_de_1e8(p.x) && es_multiplo_de_1e8(p.y)))
                << p;
        }
        for (const Pt &p : c2) {
            EXPECT_FALSE(es_extremo(p, b)) << p;
            EXPECT_LT(distancia_a_segmento(p, a), 1e-7L) << p;
            EXPECT_LT(distancia_a_segmento(p, b), 1e-7L) << p;
            EXPECT_TRUE(es_extremo(p, a) || (es_multiplo_de_1e8(p.x) && es_multiplo_de_1e8(p.y)))
                << p;
        }
        if (secantes) {
            EXPECT_LE(c1.size(), 1u);
            EXPECT_LE(c2.size(), 1u);
            if (!c1.empty() && !c2.empty()) {
                EXPECT_EQ(c1[0], c2[0]);  // an interior crossing: one point for both
                ++n_cruces;
            }
        } else {
            ++n_colineales;
        }
        if (tipo == Tipo::Toca) {
            // The touching end itself is seg1's cut; seg2 is touched at its end.
            const int k = (iter / 4) % 2 == 0 ? 0 : 2;
            EXPECT_EQ(c1, (Pts{{b[k], b[k + 1]}}));
            EXPECT_EQ(c2, Pts{});
            ++n_toques;
        }
        if (tipo == Tipo::ExtremoComun && secantes) {
            EXPECT_EQ(c1, Pts{});
            EXPECT_EQ(c2, Pts{});
            const int i = (iter / 4) % 2 == 0 ? 0 : 2;
            mt_inter_segmentos_con_extremos(&r1.s, &r2.s);
            EXPECT_EQ(cortes(r1.s), (Pts{{a[i], a[i + 1]}}));
            EXPECT_EQ(cortes(r2.s), (Pts{{a[i], a[i + 1]}}));
        }
        // Consistent data never trips a sanity check.
        ASSERT_EQ(vvtest::take_texts(), Texts{});
    }
    // The sample covers each kind of contact.
    EXPECT_GT(n_cruces, 1000);
    EXPECT_GT(n_toques, 1000);
    EXPECT_GT(n_colineales, 50);
}

// ---- default tolerance off the origin ---------------------------------------

TEST(DefaultToleranceOffTheOrigin, ACrossing5eMinus7FromAnEndIsACut) {
    // seg1 from (1, 2) to (11, 2); seg2 crosses it 5e-7 after its start, more
    // than the default tolerance 1e-7: a cut of both.
    for (auto *call : {mt_inter_segmentos, mt_calcula_inter_segmentos}) {
        mt_segmento a = vvtest::seg(1, 2, 11, 2), b = vvtest::seg(1.0000005, 1, 1.0000005, 3);
        call(&a, &b);
        ASSERT_EQ(int32_t{a.numcortes}, 1);
        EXPECT_EQ(double{a.cortes[0].x}, 1.0000005);
        EXPECT_EQ(double{a.cortes[0].y}, 2.);
        EXPECT_EQ(int32_t{b.numcortes}, 1);
        EXPECT_EQ(vvtest::take_texts(), std::vector<std::string>{});
    }
}

}  // namespace
