// The unsigned roundings below zero: each reports its lower bound, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;

TEST(UnsignedRoundingBelowZero, EachReportsItsLowerBound) {
    struct Case {
        const char *name;
        double (*call)(double);
    } const cases[] = {
        {"roundtul", [](double x) { return static_cast<double>(roundtul(x)); }},
        {"roundu", [](double x) { return static_cast<double>(roundu(x)); }},
        {"roundus", [](double x) { return static_cast<double>(roundus(x)); }},
    };
    for (const auto &k : cases) {
        k.call(-2e-4);
        EXPECT_EQ(vvtest::take_texts(), Texts{"f >= -__PREC"}) << k.name;
        // Within the allowance: no report.
        EXPECT_EQ(k.call(-4e-5), 0.) << k.name;
        EXPECT_EQ(vvtest::take_texts(), Texts{}) << k.name;
    }
}

}  // namespace
