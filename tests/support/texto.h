// A value as a failure message shows it: a double in 17 significant digits
// (it reads back exactly), a float in 9, an integer as it is.  GoogleTest's
// own printer gives a double 6 digits ("Which is: 0.3" for
// 0.30000000000000004); here EXPECT_EQ and the others print it as texto()
// does.  The test support target includes this header ahead of every test
// source, so that all of them print alike.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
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

namespace testing::internal {

template <>
class UniversalPrinter<double> {
public:
    static void Print(const double &v, std::ostream *os) { *os << vvtest::texto(v); }
};

template <>
class UniversalPrinter<float> {
public:
    static void Print(const float &v, std::ostream *os) { *os << vvtest::texto(v); }
};

}  // namespace testing::internal
