/*
 * Every error report made during the tests is stored in gReports under gMutex, and TakeReports
 * hands the stored reports out. After each test a listener fails that test once for each report
 * still held. Beeps are dropped.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "platform/seams.h"
#include "tests/support/reports.h"

namespace {

std::mutex gMutex;
std::vector<std::string> gReports;

class UnreadReports : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const auto& text : testsupport::TakeReports()) {
            ADD_FAILURE() << "unexpected error report: " << text;
        }
    }
};

}  // namespace

namespace testsupport {

std::vector<std::string> TakeReports() {
    std::lock_guard lock(gMutex);
    // Swaps and clears under one lock, so each report is handed out only once.
    return std::exchange(gReports, {});
}

}  // namespace testsupport

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::SetReportSink([](const std::string& text) {
        std::lock_guard lock(gMutex);
        gReports.push_back(text);
    });
    platform::SetBeepSink([](std::uint32_t, std::uint32_t) {});
    testing::UnitTest::GetInstance()->listeners().Append(new UnreadReports);
    return RUN_ALL_TESTS();
}
