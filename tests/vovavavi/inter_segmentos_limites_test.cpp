// End-to-end contact at exactly its distance, for each pair of ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/reports.h"
#include "support/segmentos.h"
#include "vovavavi.h"

namespace {

using vvtest::seg;

TEST(EndContact, CloserThan1e8InEachPairOfEnds) {
    // seg1 runs up x = 0 from (0, 2) to (0, 5); seg2 leaves from a point a
    // gap to the left of one of seg1's ends, away from seg1.
    for (const double gap : {1e-8, 5e-9, 5e-8}) {
        const bool touches = gap < 1e-8;
        for (int caso = 0; caso < 4; ++caso) {
            SCOPED_TRACE(::testing::Message() << "gap " << gap << ", case " << caso);
            const bool en_inicio = caso < 2;  // at seg1's first end
            const double y = en_inicio ? 2 : 5;
            const double sentido = en_inicio ? -1 : 1;
            mt_segmento a = seg(0, 2, 0, 5);
            const double bx = -gap, by = y, fx = -3, fy = y + 3 * sentido;
            mt_segmento b = caso % 2 == 0 ? seg(bx, by, fx, fy) : seg(fx, fy, bx, by);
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

}  // namespace
