// Test main: the service stays quiet and every test starts with an empty record.
#include <gtest/gtest.h>

#include "support/reports.h"
#include "vantassert.h"

namespace {

class ClearReports : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { vvtest::clear_reports(); }
};

}  // namespace

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    vantassert_silencio(1);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearReports);
    return RUN_ALL_TESTS();
}
