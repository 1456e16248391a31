// A plane point compared bit for bit, printed so that it reads back exactly.
#pragma once

#include <bit>
#include <cstdint>
#include <ostream>

#include "texto.h"

namespace vvtest {

struct Pt {
    double x, y;
};

inline bool operator==(Pt a, Pt b) {
    return std::bit_cast<uint64_t>(a.x) == std::bit_cast<uint64_t>(b.x) &&
           std::bit_cast<uint64_t>(a.y) == std::bit_cast<uint64_t>(b.y);
}

inline std::ostream &operator<<(std::ostream &os, Pt p) {
    return os << "(" << texto(p.x) << ", " << texto(p.y) << ")";
}

}  // namespace vvtest
