// The board half of the window's drawing: layout and drawing objects from
// the screen size, the paint of board, grid, star points, labels, panel and
// title, the display-depth warning, and the restriction notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/draw_objects.h"
#include "app/image.h"
#include "platform/dialog.h"
#include "platform/screen_surface.h"
#include "tests/app/screen_fixture.h"

namespace {

using apptest::CountColour;
using apptest::CountPixels;
using apptest::kUntouched;
using apptest::Pixel;

constexpr COLORREF kGrid = RGB(100, 100, 100);
constexpr COLORREF kTitle = RGB(130, 100, 0);
constexpr COLORREF kLabel = RGB(250, 250, 250);

int Grey(COLORREF c) {
    return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c) ? GetRValue(c) : -1;
}

int CreatedPens(const CPen (&pens)[kRingPens]) {
    int n = 0;
    for (const CPen& pen : pens) {
        n += pen.IsCreated() ? 1 : 0;
    }
    return n;
}

using Layout = apptest::ScreenTest;

TEST_F(Layout, FollowsTheScreenSize) {
    struct Case {
        int width, height;
        int cellSize, sunRadius, boardLeft, panelLeft, panelCenterX, titleHeight;
    };
    const Case cases[] = {
        {1920, 1080, 69, 23, 43, 1042, 1481, 58},
        {1366, 768, 49, 16, 36, 748, 1057, 57},
        {1400, 999, 64, 21, 41, 968, 1184, 57},
        {1400, 1000, 64, 21, 41, 968, 1184, 58},
        // The tallest screen whose stones fit the 50 ring pens, and one more.
        {4000, 2371, 152, 50, 70, 2258, 3129, 58},
        {4000, 2372, 153, 51, 71, 2274, 3137, 58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        apptest::UseScreen(c.width, c.height);
        const BoardGeometry& g = UIGeometry;
        EXPECT_EQ(g.ScreenCX, c.width);
        EXPECT_EQ(g.ScreenCY, c.height);
        EXPECT_EQ(g.CellSize, c.cellSize);
        EXPECT_EQ(g.SunRadius, c.sunRadius);
        EXPECT_EQ(g.BoardLeft, c.boardLeft);
        EXPECT_EQ(g.BoardTop, c.boardLeft);
        EXPECT_EQ(PanelLeft(g), c.panelLeft);
        EXPECT_EQ(g.PanelCenterX, c.panelCenterX);
        EXPECT_EQ(TitleFont.CellHeight(), c.titleHeight);
        EXPECT_EQ(WarningFont.CellHeight(), 56);
        EXPECT_EQ(LabelFont.CellHeight(), 18);
        // One pen per ring, never more than the arrays hold.
        const int rings = std::min(c.sunRadius, kRingPens);
        EXPECT_EQ(CreatedPens(DarkStonePens), rings);
        EXPECT_EQ(CreatedPens(LightStonePens), rings);
    }
}

TEST_F(Layout, RingGreysRunFromTheEdgeToTheCentre) {
    apptest::UseScreen(1920, 1080);
    for (int i = 0; i < 23; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Grey(DarkStonePens[i].Color()), 100 + 4 * i);
        EXPECT_EQ(Grey(LightStonePens[i].Color()), 186 + 3 * i);
        EXPECT_EQ(DarkStonePens[i].Width(), 2);
    }
    EXPECT_EQ(GridPen.Color(), kGrid);
    EXPECT_EQ(WhiteMarkPen.Color(), RGB(0, 0, 200));
    EXPECT_EQ(BlackMarkPen.Color(), RGB(255, 0, 0));
    EXPECT_EQ(BlackMarkPen.Width(), 2);
    EXPECT_EQ(StarBrush.Color(), kGrid);
}

// A painted 1920 x 1080 board: CellSize 69, lines from 43 to 1009.
class BoardPaint : public apptest::ScreenTest {
protected:
    void SetUp() override {
        apptest::UseScreen(1920, 1080);
        CImage::DrawChessBoard(&window_);
    }
    static int Line(int i) { return 43 + 69 * i; }

    CDialogEx window_{102};
};

TEST_F(BoardPaint, FillsTheBoardAreaAndThePanelTop) {
    EXPECT_EQ(Pixel(0, 0), BoardColor);
    EXPECT_EQ(Pixel(1041, 1079), BoardColor);
    EXPECT_EQ(Pixel(1042, 0), PanelColor);
    EXPECT_EQ(Pixel(1919, 647), PanelColor);
    // The panel below 60 % keeps the dialog's background.
    EXPECT_EQ(Pixel(1042, 648), kUntouched);
    EXPECT_EQ(Pixel(1919, 1079), kUntouched);
}

TEST_F(BoardPaint, DrawsFifteenLinesEachWayWithoutTheirLastPixel) {
    const int between = Line(0) + 30;  // off every line and label
    for (int i = 0; i <= 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Pixel(Line(i), between), kGrid);
        EXPECT_EQ(Pixel(Line(i) - 1, between), BoardColor);
        EXPECT_EQ(Pixel(Line(i) + 1, between), BoardColor);
        EXPECT_EQ(Pixel(between, Line(i)), kGrid);
        EXPECT_EQ(Pixel(between, Line(i) - 1), BoardColor);
        EXPECT_EQ(Pixel(between, Line(i) + 1), BoardColor);
    }
    EXPECT_EQ(Pixel(Line(0), Line(14) - 1), kGrid);
    EXPECT_EQ(Pixel(Line(0), Line(14) + 1), BoardColor);
    EXPECT_EQ(Pixel(Line(14) - 1, Line(0)), kGrid);
    EXPECT_EQ(Pixel(Line(14) + 1, Line(0)), BoardColor);
    EXPECT_EQ(Pixel(Line(14), Line(14)), BoardColor);  // the end of both last lines
}

TEST_F(BoardPaint, MarksTheFiveStarPoints) {
    const std::vector<std::pair<int, int>> stars = {{7, 7}, {3, 3}, {3, 11}, {11, 3}, {11, 11}};
    for (int Y = 0; Y <= 14; ++Y) {
        for (int X = 0; X <= 14; ++X) {
            const bool star = std::find(stars.begin(), stars.end(), std::pair{X, Y}) != stars.end();
            SCOPED_TRACE(std::to_string(X) + "," + std::to_string(Y));
            // Inside the disc of radius 5, off both lines.
            EXPECT_EQ(Pixel(Line(X) - 3, Line(Y) - 3), star ? kGrid : BoardColor);
            EXPECT_EQ(Pixel(Line(X) - 6, Line(Y) - 6), BoardColor);
        }
    }
}

TEST_F(BoardPaint, LabelsRowsAndColumnsAndNothingElse) {
    // Label ink, smoothed into the board: lighter than the board in red and blue.
    const auto ink = [](COLORREF c) { return GetRValue(c) >= 220 && GetBValue(c) >= 128; };
    int inBoxes = 0;
    for (int i = 0; i <= 14; ++i) {
        SCOPED_TRACE(i);
        // Row labels "15" to "10" from x = 5, "9" to "1" from x = 12.
        const int rowX = i <= 5 ? 5 : 12;
        const int rowInk = CountPixels(rowX, Line(i) - 8, rowX + 20, Line(i) + 10, ink);
        EXPECT_GT(rowInk, 0);
        EXPECT_EQ(CountPixels(rowX + 11, Line(i) - 8, rowX + 20, Line(i) + 10, ink) > 0, i <= 5);
        const int columnY = Line(14) + 23 + 5;
        const int columnInk = CountPixels(Line(i) - 4, columnY, Line(i) + 10, columnY + 18, ink);
        EXPECT_GT(columnInk, 0);
        inBoxes += rowInk + columnInk;
    }
    EXPECT_EQ(CountPixels(0, 0, 1042, 1080, ink), inBoxes);
    EXPECT_GT(CountColour(0, 0, 1042, 1080, kLabel), 0);
}

TEST_F(BoardPaint, WritesTheTitleInThePanel) {
    // Top-left corner at (PanelCenterX - 95, ScreenCY / 11), 58 pixels high.
    const int inside = CountColour(1386, 98, 1386 + 260, 98 + 58, kTitle);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(CountColour(1042, 0, 1920, 648, kTitle), inside);
}

// Records what the screen shows when the paint ends the dialog.
class WatchedDialog : public CDialogEx {
public:
    WatchedDialog() : CDialogEx(102) {}
    void OnCancel() override {
        ++cancels;
        warningInk = CountColour(200, 260, 1100, 260 + 56, RGB(220, 0, 0));
        warningBackground = Pixel(1000, 700);
        CDialogEx::OnCancel();
    }
    int cancels = 0;
    int warningInk = 0;
    COLORREF warningBackground = 0;
};

TEST_F(Layout, AShallowDisplayShowsTheWarningAndEndsTheDialog) {
    apptest::UseScreen(1920, 1080);
    apptest::SetDisplay(1920, 1080, 16);
    WatchedDialog dialog;
    CImage::DrawChessBoard(&dialog);
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_GT(dialog.warningInk, 200);
    EXPECT_EQ(dialog.warningBackground, RGB(230, 230, 230));
    // The rest of the paint still ran; the warning's background stays
    // under the panel's top.
    EXPECT_EQ(Pixel(0, 0), BoardColor);
    EXPECT_EQ(Pixel(1500, 1000), RGB(230, 230, 230));
}

TEST_F(Layout, ADisplayOfThirtyTwoBitsOrUnknownDepthIsAccepted) {
    for (bool readable : {true, false}) {
        SCOPED_TRACE(readable);
        apptest::UseScreen(1920, 1080);
        platform::SetDisplaySource([readable](platform::DisplayInfo& info) {
            info = {1920, 1080, 32};
            return readable;
        });
        WatchedDialog dialog;
        CImage::DrawChessBoard(&dialog);
        EXPECT_EQ(dialog.cancels, 0);
        EXPECT_EQ(Pixel(1500, 1000), kUntouched);
    }
}

TEST_F(BoardPaint, TheRestrictionNoticeTakesTwoLinesOfThePanel) {
    CImage::ShowRestrictRule(&window_);
    // Grey ink on the panel: lines at y = 604 and 626 from x = 1201.
    const auto ink = [](COLORREF c) { return GetRValue(c) < 200; };
    EXPECT_GT(CountPixels(1201, 604, 1920, 622, ink), 100);
    EXPECT_GT(CountPixels(1201, 626, 1920, 644, ink), 100);
    EXPECT_GT(CountColour(1201, 604, 1920, 644, kGrid), 0);
    EXPECT_EQ(CountPixels(1042, 200, 1201, 648, ink), 0);
    EXPECT_EQ(CountPixels(1042, 200, 1920, 600, ink), 0);
    EXPECT_EQ(CountColour(1042, 648, 1920, 1080, kUntouched), 878 * 432);
}

}  // namespace
