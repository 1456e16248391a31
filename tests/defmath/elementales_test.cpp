#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct Case {
    const char *name;
    double (*fn)(double);
    double x;
    double expected;  // NaN: the result must be NaN
    Texts reports;
};

void check(const Case &c) {
    const double r = c.fn(c.x);
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(r)) << c.name << "(" << c.x << ") = " << r;
    } else {
        EXPECT_EQ(r, c.expected) << c.name << "(" << c.x << ")";
    }
    const auto reports = vvtest::take_reports();
    Texts texts;
    for (const auto &rep : reports) {
        texts.push_back(rep.text);
        EXPECT_EQ(rep.label, c.fn == mt_exp ? vvtest::kVovavavi : vvtest::kDefmath) << c.name;
    }
    EXPECT_EQ(texts, c.reports) << c.name << "(" << c.x << ")";
}

TEST(Elementary, ResultsAndReportsInOrder) {
    const Case cases[] = {
        {"CUAD", CUAD, -3.0, 9.0, {}},
        {"CUAD", CUAD, 1e200, kInf, {}},
        {"CUAD", CUAD, kNaN, kNaN, {"_isnan(x) == 0", "_isnan(cuad) == 0"}},
        {"CUBO", CUBO, -2.0, -8.0, {}},
        {"CUBO", CUBO, kNaN, kNaN, {"_isnan(x) == 0", "_isnan(cubo) == 0"}},
        {"RAIZ", RAIZ, 0.0, 0.0, {}},
        {"RAIZ", RAIZ, 16.0, 4.0, {}},
        {"RAIZ", RAIZ, -4.0, kNaN, {"x >= 0.", "_isnan(raiz) == 0"}},
        {"RAIZ", RAIZ, kNaN, kNaN, {"x >= 0.", "_isnan(x) == 0", "_isnan(raiz) == 0"}},
        {"LOG", LOG, 1.0, 0.0, {}},
        {"LOG", LOG, 0.0, -kInf, {"x > 0."}},
        {"LOG", LOG, -1.0, kNaN, {"x > 0.", "_isnan(logaritmo) == 0"}},
        {"LOG", LOG, kNaN, kNaN, {"x > 0.", "_isnan(x) == 0", "_isnan(logaritmo) == 0"}},
        {"LOG10", LOG10, 1000.0, 3.0, {}},
        {"LOG10", LOG10, 0.0, -kInf, {"x > 0."}},
        {"LOG10", LOG10, 0.5, -0.3010299956639812, {}},
        {"LOG10", LOG10, -10.0, kNaN, {"x > 0.", "_isnan(logaritmo) == 0"}},
        {"defmath_raiz_cubica", defmath_raiz_cubica, kNaN, kNaN,
         {"_isnan(x) == 0", "_isnan(raiz_cubica) == 0"}},
        {"defmath_raiz_cubica", defmath_raiz_cubica, 0.0, 0.0, {}},
        {"mt_exp", mt_exp, 0.0, 1.0, {}},
        {"mt_exp", mt_exp, 200.0, std::exp(200.0), {"fabs(x) < 200."}},
        {"mt_exp", mt_exp, -200.0, std::exp(-200.0), {"fabs(x) < 200."}},
        {"mt_exp", mt_exp, -199.9, std::exp(-199.9), {}},
        {"mt_exp", mt_exp, 1000.0, kInf, {"fabs(x) < 200."}},
        {"mt_exp", mt_exp, kNaN, kNaN, {}},
    };
    for (const auto &c : cases) {
        check(c);
    }
}

TEST(Elementary, NegativeZeroPassesTheRootCheck) {
    const double r = RAIZ(-0.0);
    EXPECT_EQ(r, 0.0);
    EXPECT_TRUE(std::signbit(r));
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(Elementary, CubeRootOfEitherSign) {
    EXPECT_NEAR(defmath_raiz_cubica(-27.0), -3.0, 1e-15);
    EXPECT_NEAR(defmath_raiz_cubica(8.0), 2.0, 1e-15);
    EXPECT_EQ(defmath_raiz_cubica(-8.0), -defmath_raiz_cubica(8.0));
    EXPECT_EQ(defmath_raiz_cubica(8.0), std::pow(8.0, 0.3333333333333333));
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace
