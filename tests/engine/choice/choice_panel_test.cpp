// The side panel: the blinking winner message that ends the game and the
// mark of an attacking reply, read back from the screen surface.
#include <gtest/gtest.h>

#include "platform/screen_surface.h"
#include "tests/engine/choice/choice_fixture.h"

namespace choicetest {
namespace {

// Pixels of `colour` in a rectangle of the screen.
int CountPixels(int left, int top, int right, int bottom, COLORREF colour) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            n += platform::ScreenPixel(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

class PanelTest : public ChoiceTest {
protected:
    CClientDC dc_{nullptr};
    const BoardGeometry& g_ = EngineGeometry;

    int PanelLeft() const { return g_.BoardLeft + 14 * g_.CellSize + g_.SunRadius + 10; }
};

TEST_F(PanelTest, WinnerTextBlinksForTwoSecondsAndEndsTheGame) {
    struct Case {
        int winner;
        COLORREF last;
    };
    for (const Case c : {Case{1, RGB(255, 0, 0)}, Case{2, RGB(0, 0, 255)}}) {
        CSun::NewGame();
        CClientDC(nullptr).FillSolidRect(0, 0, g_.ScreenCX, g_.ScreenCY, RGB(239, 235, 213));
        const std::uint32_t start = gNow;
        EXPECT_EQ(CAnalyze::ShowWinner(&dc_, c.winner), 0);
        EXPECT_EQ(CurrentColor, 0);
        EXPECT_GE(gNow - start, 2000u);
        const int top = g_.ScreenCY / 4;
        const int left = g_.PanelCenterX - 60;
        EXPECT_GT(CountPixels(left, top, left + 200, top + 60, c.last), 20) << c.winner;
        EXPECT_EQ(CountPixels(left, top, left + 200, top + 60, RGB(0, 200, 0)), 0) << c.winner;
    }
}

TEST_F(PanelTest, OtherWinnerCodesDrawNothing) {
    CSun::NewGame();
    CClientDC(nullptr).FillSolidRect(0, 0, g_.ScreenCX, g_.ScreenCY, RGB(1, 2, 3));
    EXPECT_EQ(CAnalyze::ShowWinner(&dc_, 0), 1);
    EXPECT_EQ(CAnalyze::ShowWinner(&dc_, 3), 1);
    EXPECT_EQ(CurrentColor, 2);
    EXPECT_EQ(CountPixels(PanelLeft(), 0, g_.ScreenCX, g_.ScreenCY, RGB(1, 2, 3)),
              (g_.ScreenCX - PanelLeft()) * g_.ScreenCY);
}

TEST_F(PanelTest, MarkShowsForWhitesThreatsOnly) {
    // White 5, 6 on row 7: (7, 7) makes an open three (10), (12, 12) nothing.
    StartGame({{12, 13, 1}, {5, 7, 2}, {13, 1, 1}, {6, 7, 2}, {1, 13, 1}});
    const COLORREF mark = RGB(200, 170, 0);
    const int top = g_.ScreenCY / 5;
    const int bottom = top + g_.ScreenCY / 3;
    for (const auto& [p, shown] : {std::pair{Point{7, 7}, true}, std::pair{Point{12, 12}, false}}) {
        CClientDC(nullptr).FillSolidRect(0, 0, g_.ScreenCX, g_.ScreenCY, mark);
        SetReplyPoint(p.x, p.y);
        CAnalyze::ShowMoveMark(&dc_);
        const int marked = CountPixels(PanelLeft(), top, g_.ScreenCX, bottom, mark);
        if (shown) {
            EXPECT_GT(marked, 10);
        } else {
            EXPECT_EQ(marked, 0);  // the strip is cleared all the same
        }
        // Outside the strip nothing changes.
        EXPECT_EQ(CountPixels(PanelLeft(), bottom, PanelLeft() + 50, bottom + 10, mark), 500);
    }
}

TEST_F(PanelTest, MarkFollowsWhitesGradeAtTheReplyPoint) {
    // Open threes to open fours get the mark; a five (15) and anything
    // below an open three do not.
    struct Case {
        int grade;
        bool shown;
    };
    const COLORREF mark = RGB(200, 170, 0);
    const int top = g_.ScreenCY / 5;
    const int bottom = top + g_.ScreenCY / 3;
    CSun::NewGame();
    for (const Case c : {Case{9, false}, Case{10, true}, Case{14, true}, Case{15, false}}) {
        SCOPED_TRACE(c.grade);
        SL.BGS[7][7] = c.grade;
        CClientDC(nullptr).FillSolidRect(0, 0, g_.ScreenCX, g_.ScreenCY, RGB(239, 235, 213));
        SetReplyPoint(7, 7);
        CAnalyze::ShowMoveMark(&dc_);
        EXPECT_EQ(CountPixels(PanelLeft(), top, g_.ScreenCX, bottom, mark) > 10, c.shown);
    }
}

}  // namespace
}  // namespace choicetest
