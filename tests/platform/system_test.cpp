/*
 * Checks the system seams. A manual clock replaces GetTickCount's source and is then restored,
 * TicksSince measures elapsed ticks across unsigned wrap, and the real clock advances over a
 * sleep. AfxMessageBox text is recorded for TakeReports, and a replaced display source feeds the
 * screen metrics and display depth. Each test that swaps a source puts the previous one back.
 */
#include "platform/system.h"

#include <gtest/gtest.h>

#include "platform/seams.h"
#include "tests/support/reports.h"

namespace {

TEST(TickClock, ManualClockDrivesGetTickCount) {
    platform::ManualClock clock(1000);
    auto previous = platform::SetTickSource(clock.Source());
    EXPECT_EQ(GetTickCount(), 1000u);
    clock.Advance(250);
    EXPECT_EQ(GetTickCount(), 1250u);
    platform::SetTickSource(previous);
}

TEST(TickClock, ElapsedSurvivesWrap) {
    // From 0xFFFFFF00 to 0x100 is 0x100 ticks up to the wrap plus 0x100 after it, 0x200 in all.
    EXPECT_EQ(platform::TicksSince(0xFFFFFF00u, 0x00000100u), 0x200u);
    EXPECT_EQ(platform::TicksSince(5u, 5u), 0u);
}

TEST(TickClock, RealClockMoves) {
    const DWORD start = GetTickCount();
    Sleep(20);
    EXPECT_GE(platform::TicksSince(start, GetTickCount()), 15u);
}

TEST(ErrorReport, IsRecordedNotShown) {
    AfxMessageBox("CAnalyze::GetBestChessPos(),switch(JU)，出错 !");
    const auto reports = testsupport::TakeReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "CAnalyze::GetBestChessPos(),switch(JU)，出错 !");
}

TEST(Display, ReplaceableScreenAndDepth) {
    auto previous = platform::SetDisplaySource([](platform::DisplayInfo& info) {
        info = {1920, 1080, 32};
        return true;
    });
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    DEVMODEW mode;
    ASSERT_TRUE(EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode));
    EXPECT_EQ(mode.dmBitsPerPel, 32u);
    platform::SetDisplaySource(previous);
}

}  // namespace
