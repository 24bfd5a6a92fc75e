// The stone half of the window's drawing: which point a pixel places on,
// the rings of a plain and a marked stone, the mark passing to the newest
// stone, refusals, the beep, and the redraw after a paint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/draw_objects.h"
#include "app/image.h"
#include "engine/layer/game_state.h"
#include "engine/layer/sun.h"
#include "platform/dialog.h"
#include "platform/seams.h"
#include "tests/app/screen_fixture.h"
#include "tests/support/reports.h"

namespace {

using apptest::Pixel;

constexpr COLORREF kBlackMark = RGB(255, 0, 0);
constexpr COLORREF kWhiteMark = RGB(0, 0, 200);

// A new game on a painted 1920 x 1080 board (CellSize 69, SunRadius 23,
// BoardLeft 43), with every beep counted.
class Stones : public apptest::ScreenTest {
protected:
    void SetUp() override {
        apptest::UseScreen(1920, 1080);
        DemoMode = 0;
        CSun::NewGame();
        CImage::DrawChessBoard(&window_);
        platform::SetBeepSink([this](std::uint32_t frequency, std::uint32_t duration) {
            beeps_.push_back({frequency, duration});
        });
    }
    void TearDown() override {
        platform::SetBeepSink([](std::uint32_t, std::uint32_t) {});
        apptest::ScreenTest::TearDown();
    }

    static int Centre(int i) { return 43 + 69 * i; }
    int Place(int X, int Y) { return CImage::PlaceSun(&window_, Centre(X), Centre(Y)); }

    // Colour k pixels right of a stone's centre: ring r - k of its pens for
    // 1 <= k < r, its edge at k = r.
    static COLORREF RightOfCentre(int X, int Y, int k) { return Pixel(Centre(X) + k, Centre(Y)); }

    static void ExpectStone(int X, int Y, int color, bool marked) {
        SCOPED_TRACE("stone at " + std::to_string(X) + "," + std::to_string(Y));
        const CPen* rings = color == 1 ? DarkStonePens : LightStonePens;
        for (int k = 1; k < 23; ++k) {
            EXPECT_EQ(RightOfCentre(X, Y, k), rings[23 - k].Color()) << k;
        }
        const COLORREF mark = color == 1 ? kBlackMark : kWhiteMark;
        EXPECT_EQ(RightOfCentre(X, Y, 23), marked ? mark : rings[0].Color());
        // Off the grid lines just beyond the edge lies the board.
        EXPECT_EQ(Pixel(Centre(X) + 25, Centre(Y) - 2), BoardColor);
    }

    static void ExpectEmpty(int X, int Y) {
        EXPECT_EQ(Pixel(Centre(X) + 10, Centre(Y) - 10), BoardColor) << X << "," << Y;
    }

    struct Tone {
        std::uint32_t frequency, duration;
        bool operator==(const Tone&) const = default;
    };
    CDialogEx window_{102};
    std::vector<Tone> beeps_;
};

TEST_F(Stones, APixelPlacesOnTheNearestLine) {
    struct Case {
        int x, X;
    };
    // Line 0 owns the pixels up to 34 past it, line 1 from 35 before it on;
    // the margin left of the board counts for line 0.
    const Case cases[] = {{77, 0}, {78, 1},  {20, 0},    {0, 0},
                          {43, 0}, {526, 7}, {1009, 14}, {1043, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        CSun::NewGame();
        ASSERT_EQ(CImage::PlaceSun(&window_, c.x, 526), 1);
        EXPECT_EQ(ChessBoard[7][c.X], 1);
        CSun::NewGame();
        ASSERT_EQ(CImage::PlaceSun(&window_, 526, c.x), 1);
        EXPECT_EQ(ChessBoard[c.X][7], 1);
    }
    // The computer's answer, a point's own pixel, maps back to that point.
    CSun::NewGame();
    for (int i = 0; i <= 14; ++i) {
        CurrentColor = 2;
        ASSERT_EQ(Place(i, 14 - i), 1);
        EXPECT_EQ(ChessBoard[14 - i][i], 1) << i;
    }
}

TEST_F(Stones, TheNewestStoneCarriesTheMarkOfItsSide) {
    ASSERT_EQ(Place(7, 7), 1);
    ExpectStone(7, 7, 1, true);
    EXPECT_EQ(CurrentColor, 1);
    EXPECT_EQ(RMoveCount, 1);
    EXPECT_EQ(LastX, 7);
    EXPECT_EQ(LastY, 7);

    ASSERT_EQ(Place(8, 6), 1);
    ExpectStone(8, 6, 2, true);
    ExpectStone(7, 7, 1, false);
    EXPECT_EQ(CurrentColor, 2);
    EXPECT_EQ(BMoveCount, 1);
    EXPECT_EQ(ChessBoard[6][8], 2);

    ASSERT_EQ(Place(6, 8), 1);
    ExpectStone(6, 8, 1, true);
    ExpectStone(8, 6, 2, false);
    ExpectStone(7, 7, 1, false);
    EXPECT_EQ(beeps_, (std::vector<Tone>{{9472, 50}, {9472, 50}, {9472, 50}}));
}

TEST_F(Stones, RefusedOrEmptyPlacementsDrawAndSoundNothing) {
    ASSERT_EQ(Place(7, 7), 1);
    beeps_.clear();
    struct Case {
        const char* name;
        int currentColor;
        int x, y;
        int result;
        const char* report;
    };
    const Case cases[] = {
        {"occupied point", 1, Centre(7), Centre(7), 0, nullptr},
        {"right of the board", 1, 1500, Centre(7), 1, nullptr},
        {"the game is over", 0, Centre(5), Centre(5), 1, nullptr},
        {"no side to move", 5, Centre(5), Centre(5), 1,
         "CImage::PlaceSun(),switch(CurrentColor)，出错 !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentColor = c.currentColor;
        EXPECT_EQ(CImage::PlaceSun(&window_, c.x, c.y), c.result);
        const auto reports = testsupport::TakeReports();
        EXPECT_EQ(reports,
                  c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{});
        EXPECT_TRUE(beeps_.empty());
        EXPECT_EQ(RMoveCount + BMoveCount, 1);
        EXPECT_EQ(ChessBoard[7][7], 1);
        ExpectStone(7, 7, 1, true);
        ExpectEmpty(5, 5);
    }
}

TEST_F(Stones, TheDemonstrationModePlaysOverAnOccupiedPoint) {
    DemoMode = 2;
    for (auto [X, Y] : {std::pair{7, 7}, {8, 8}, {6, 6}, {7, 7}}) {
        ASSERT_EQ(Place(X, Y), 1);
    }
    EXPECT_EQ(ChessBoard[7][7], 2);
    EXPECT_EQ(BMoveCount, 2);
    EXPECT_EQ(BMoves[1].X, 7);
    EXPECT_EQ(beeps_.size(), 4u);
    ExpectStone(7, 7, 2, true);
    ExpectStone(6, 6, 1, false);
    DemoMode = 0;
}

TEST_F(Stones, ARedrawShowsEveryStoneAndTheMarkWhileTheGameGoesOn) {
    const std::vector<std::pair<int, int>> moves = {{7, 7}, {6, 6}, {8, 8}, {0, 14}, {14, 0}};
    for (auto [X, Y] : moves) {
        ASSERT_EQ(Place(X, Y), 1);
    }
    struct Case {
        const char* name;
        int currentColor;
        bool marked;
    };
    const Case cases[] = {{"black moved last", 1, true}, {"game over", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentColor = c.currentColor;
        CImage::DrawChessBoard(&window_);
        CImage::RedrawSuns(&window_);
        ExpectStone(7, 7, 1, false);
        ExpectStone(6, 6, 2, false);
        ExpectStone(8, 8, 1, false);
        ExpectStone(0, 14, 2, false);
        ExpectStone(14, 0, 1, c.marked);
    }
    // After a new game a repaint shows the empty board.
    CSun::NewGame();
    CImage::DrawChessBoard(&window_);
    CImage::RedrawSuns(&window_);
    for (auto [X, Y] : moves) {
        ExpectEmpty(X, Y);
    }
}

// Every frame the window is shown while stones are placed: how many, and
// whether each stone on the board is whole in it (a disc of its ring greys,
// its edge the mark while it is the newest).
class StoneFrames : public Stones {
protected:
    void SetUp() override {
        Stones::SetUp();
        platform::SetPresenter([this](const RECT&) {
            ++frames_;
            for (int Y = 0; Y <= 14; ++Y) {
                for (int X = 0; X <= 14; ++X) {
                    if (ChessBoard[Y][X] != 0 && !StoneIsWhole(X, Y)) {
                        broken_.push_back(std::to_string(X) + "," + std::to_string(Y));
                    }
                }
            }
        });
    }
    void TearDown() override {
        platform::SetPresenter(nullptr);
        Stones::TearDown();
    }

    static bool StoneIsWhole(int X, int Y) {
        const CPen* rings = ChessBoard[Y][X] == 1 ? DarkStonePens : LightStonePens;
        const bool marked = X == LastX && Y == LastY;
        for (int k = 1; k < 23; ++k) {
            if (RightOfCentre(X, Y, k) != rings[23 - k].Color()) {
                return false;
            }
        }
        const COLORREF mark = ChessBoard[Y][X] == 1 ? kBlackMark : kWhiteMark;
        return RightOfCentre(X, Y, 23) == (marked ? mark : rings[0].Color());
    }

    int frames_ = 0;
    std::vector<std::string> broken_;
};

TEST_F(StoneFrames, EachPlacementShowsOneFrameOfWholeStones) {
    // Black's first stone; white's answer, which takes black's mark off;
    // black's next, which takes white's off.
    for (auto [X, Y] : {std::pair{7, 7}, {8, 6}, {6, 8}}) {
        SCOPED_TRACE(std::to_string(X) + "," + std::to_string(Y));
        frames_ = 0;
        ASSERT_EQ(Place(X, Y), 1);
        EXPECT_EQ(frames_, 1);
        EXPECT_EQ(broken_, std::vector<std::string>{});
    }
    // A refused click shows nothing.
    frames_ = 0;
    ASSERT_EQ(Place(7, 7), 0);
    EXPECT_EQ(frames_, 0);
}

TEST_F(Stones, ScreensTooTallForFiftyRingsReuseTheInnermostPen) {
    apptest::UseScreen(4000, 2600);  // SunRadius 55
    CSun::NewGame();
    CImage::DrawChessBoard(&window_);
    const BoardGeometry& g = UIGeometry;
    ASSERT_EQ(g.SunRadius, 55);
    ASSERT_EQ(CImage::PlaceSun(&window_, g.BoardLeft + 7 * g.CellSize, g.BoardTop + 7 * g.CellSize),
              1);
    const int cx = g.BoardLeft + 7 * g.CellSize;
    const int cy = g.BoardTop + 7 * g.CellSize;
    EXPECT_EQ(Pixel(cx + 1, cy), DarkStonePens[kRingPens - 1].Color());
    EXPECT_EQ(Pixel(cx + 55 - 49, cy), DarkStonePens[49].Color());
    EXPECT_EQ(Pixel(cx + 55 - 48, cy), DarkStonePens[48].Color());
    EXPECT_EQ(Pixel(cx + 55, cy), kBlackMark);
}

}  // namespace
