// A value as a failure message shows it: a double in 17 significant digits
// (it reads back exactly), a float in 9, an integer as it is.
#pragma once

#include <cstdio>
#include <string>
#include <type_traits>

namespace vvtest {

template <class T>
std::string texto(T v) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, long double>);
    if constexpr (std::is_floating_point_v<T>) {
        char buf[32];
        std::snprintf(buf, sizeof buf, std::is_same_v<T, float> ? "%.9g" : "%.17g",
                      static_cast<double>(v));
        return buf;
    } else {
        return std::to_string(v);
    }
}

}  // namespace vvtest
