// A segment record with only its ends set, every other byte zero.
#pragma once

#include "vovavavi.h"

namespace vvtest {

inline mt_segmento seg(double x1, double y1, double x2, double y2) {
    mt_segmento s{};
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    return s;
}

}  // namespace vvtest
