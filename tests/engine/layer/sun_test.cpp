// The engine's side of the game window: board layout, new game, the click
// check with its opening rules and demonstration entry, and the board half
// of placing a stone.
#include "engine/layer/sun.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/layer/board_geometry.h"
#include "engine/layer/game_state.h"
#include "engine/layer/sun_placement.h"
#include "platform/seams.h"
#include "tables/cell/judge.h"
#include "tables/line/demo_codes.h"
#include "tests/engine/layer/layer_tables.h"
#include "tests/support/reports.h"

namespace {

void SetScreen(int width, int height) {
    platform::SetDisplaySource([=](platform::DisplayInfo& info) {
        info = {width, height, 32};
        return true;
    });
}

// A fresh program on a 1920 x 1080 screen: no refused click yet, normal play.
class SunTest : public testing::Test {
protected:
    static void SetUpTestSuite() { layertest::BuildTables(); }
    void SetUp() override {
        SetScreen(1920, 1080);
        ClickRegister = 0;
        DemoMode = 0;
        CSun::InitBoardGeometry();
        CSun::NewGame();
    }
    void TearDown() override { platform::SetDisplaySource({}); }

    static int PixelOf(int point) { return 43 + 69 * point; }
    static int Click(int X, int Y) { return CSun::CheckClick(PixelOf(X), PixelOf(Y)); }
    // Black on the centre, white on (wx, wy): black's second stone is next.
    static void OpenWith(int wx, int wy) {
        PlaceSunOnBoard(7, 7);
        PlaceSunOnBoard(wx, wy);
    }
};

TEST_F(SunTest, LayoutFollowsTheScreenSize) {
    struct Case {
        int width, height, cell, radius, left, panel;
    };
    const Case cases[] = {
        {1920, 1080, 69, 23, 43, 1481},
        {1366, 768, 49, 16, 36, 1057},
        {2560, 1440, 92, 30, 50, 1969},
        {1024, 2371, 152, 50, 70, 1641},  // the tallest screen the stone pens allow
    };
    for (const Case& c : cases) {
        SetScreen(c.width, c.height);
        CSun::InitBoardGeometry();
        const BoardGeometry& g = EngineGeometry;
        EXPECT_EQ(g.ScreenCX, c.width);
        EXPECT_EQ(g.ScreenCY, c.height);
        EXPECT_EQ(g.CellSize, c.cell) << c.height;
        EXPECT_EQ(g.SunRadius, c.radius) << c.height;
        EXPECT_EQ(g.BoardLeft, c.left) << c.height;
        EXPECT_EQ(g.BoardTop, c.left) << c.height;
        EXPECT_EQ(g.PanelCenterX, c.panel) << c.height;
        EXPECT_EQ(ClickShift, 44);
        // The computer's answer, drawn at a point's pixel, maps back to it.
        for (int p = 0; p < 15; ++p) {
            EXPECT_EQ(PointOfPixel(g.BoardLeft + p * g.CellSize, g.BoardLeft, g.CellSize), p);
        }
    }
}

TEST_F(SunTest, EachPixelBelongsToTheNearestGridLine) {
    struct Case {
        int pixel;
        int point;
    };
    // Column 7's line is at x = 526; it owns 492 to 560.
    const Case cases[] = {{0, 0},   {20, 0},  {77, 0},  {78, 1},   {491, 6},
                          {492, 7}, {560, 7}, {561, 8}, {1032, 14}};
    OpenWith(0, 14);  // black's second stone, no restriction
    for (const Case& c : cases) {
        // An occupied point refuses the click: that shows which point it hit.
        ChessBoard[3][c.point] = 2;
        EXPECT_EQ(CSun::CheckClick(c.pixel, PixelOf(3)), 1) << c.pixel;
        ChessBoard[3][c.point] = 0;
        EXPECT_EQ(CSun::CheckClick(c.pixel, PixelOf(3)), 0) << c.pixel;
        ChessBoard[c.point][3] = 2;
        EXPECT_EQ(CSun::CheckClick(PixelOf(3), c.pixel), 1) << c.pixel;
        ChessBoard[c.point][3] = 0;
    }
    // Right of and below the board: more than SunRadius beyond line 14.
    EXPECT_EQ(CSun::CheckClick(1033, PixelOf(3)), 1);
    EXPECT_EQ(CSun::CheckClick(PixelOf(3), 1033), 1);
    EXPECT_EQ(CSun::CheckClick(PixelOf(3), 1032), 0);
}

TEST_F(SunTest, BlackOpensOnTheCentreWhateverTheRestriction) {
    EXPECT_EQ(Click(7, 6), 1);
    EXPECT_EQ(Click(0, 0), 1);
    EXPECT_EQ(Click(7, 7), 0);
    RestrictRule = 1;
    EXPECT_EQ(Click(8, 8), 1);
    EXPECT_EQ(Click(7, 7), 0);
}

TEST_F(SunTest, RestrictedSecondStoneLiesThreePointsOutThroughWhitesStone) {
    struct Row {
        int wx, wy, bx, by;
    };
    const Row table[] = {{6, 6, 4, 4},  {6, 7, 4, 7},  {6, 8, 4, 10}, {7, 6, 7, 4},
                         {7, 8, 7, 10}, {8, 6, 10, 4}, {8, 7, 10, 7}, {8, 8, 10, 10}};
    for (const Row& row : table) {
        CSun::NewGame();
        OpenWith(row.wx, row.wy);
        RestrictRule = 1;
        std::vector<std::pair<int, int>> accepted;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (Click(x, y) == 0) accepted.emplace_back(x, y);
            }
        }
        ASSERT_EQ(accepted.size(), 1u) << row.wx << "," << row.wy;
        EXPECT_EQ(accepted[0], std::make_pair(row.bx, row.by));
        // Without the restriction every empty point will do.
        RestrictRule = 0;
        EXPECT_EQ(Click(5, 5), 0);
        EXPECT_EQ(Click(row.wx, row.wy), 1);  // occupied
    }
}

TEST_F(SunTest, NoOpeningRuleFromBlacksThirdStoneOn) {
    OpenWith(6, 6);
    PlaceSunOnBoard(4, 4);
    PlaceSunOnBoard(5, 5);
    RestrictRule = 1;
    EXPECT_EQ(Click(0, 14), 0);
    EXPECT_EQ(Click(6, 6), 1);  // occupied
}

TEST_F(SunTest, EveryClickIsIgnoredOnceAFiveHasEndedTheGame) {
    OpenWith(6, 6);
    CurrentColor = 0;
    EXPECT_EQ(Click(0, 14), 1);
    EXPECT_EQ(CSun::CheckClick(0, 0), 1);
    CSun::NewGame();
    EXPECT_EQ(Click(7, 7), 0);
}

TEST_F(SunTest, RefusedFirstClicksFillTheRegisterAByteAtATime) {
    const int points[][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}};
    const int shifts[] = {36, 28, 20, 12, 4, 4, 4};
    std::uint64_t expected = 0;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Click(points[i][0], points[i][1]), 1);
        const int at = i < 6 ? 40 - 8 * i : 0;  // the seventh goes into bits 0-7 again
        expected |= static_cast<std::uint64_t>(points[i][0] << 4 | points[i][1]) << at;
        EXPECT_EQ(ClickRegister, expected) << i;
        EXPECT_EQ(ClickShift, shifts[i]) << i;
    }
    EXPECT_EQ(ClickRegister, 0x123456789AFEull);
    // A new game keeps the register; a click on the centre adds nothing.
    CSun::NewGame();
    EXPECT_EQ(Click(7, 7), 0);
    EXPECT_EQ(ClickRegister, 0x123456789AFEull);
    EXPECT_EQ(DemoMode, 0);
}

TEST_F(SunTest, EachDemoCodeSelectsItsStoredGame) {
    for (int code = 0; code < 3; ++code) {
        ClickRegister = 0;
        DemoMode = 0;
        CSun::InitBoardGeometry();
        CSun::NewGame();
        for (int i = 0; i < 6; ++i) {
            const int byte = static_cast<int>(DemoCodes[code] >> (40 - 8 * i)) & 0xFF;
            ASSERT_NE(byte, 0x77) << "a demo code cannot hold the centre";
            EXPECT_EQ(DemoMode, 0) << "matched before the sixth click";
            EXPECT_EQ(Click(byte >> 4, byte & 15), 1);
        }
        EXPECT_EQ(DemoMode, code + 1);
        // The mode outlives new games and lets black play on a stone.
        CSun::NewGame();
        EXPECT_EQ(DemoMode, code + 1);
        OpenWith(6, 6);
        EXPECT_EQ(Click(6, 6), 0);
    }
}

TEST_F(SunTest, LowScreenMarginNeverGivesColumnOrRowMinusOne) {
    // 250 pixels high: CellSize 16, BoardLeft 25; pixels 0 and 1 lie a whole
    // cell before column 0.
    SetScreen(300, 250);
    CSun::InitBoardGeometry();
    ASSERT_EQ(EngineGeometry.CellSize, 16);
    PlaceSunOnBoard(7, 7);
    PlaceSunOnBoard(6, 6);
    const int row7 = 25 + 7 * 16;
    EXPECT_EQ(CSun::CheckClick(0, row7), 1);
    EXPECT_EQ(CSun::CheckClick(1, row7), 1);
    EXPECT_EQ(CSun::CheckClick(2, row7), 0);
    EXPECT_EQ(CSun::CheckClick(row7, 1), 1);
    EXPECT_EQ(CSun::CheckClick(row7, 2), 0);
    // No screen at all: no board to click on.
    SetScreen(0, 0);
    CSun::InitBoardGeometry();
    EXPECT_EQ(CSun::CheckClick(0, 0), 1);
    EXPECT_EQ(CSun::CheckClick(10, 10), 1);
}

TEST_F(SunTest, NewGameClearsTheGameAndLeavesTheRest) {
    OpenWith(6, 6);
    RestrictRule = 1;
    ThinkFlag = 1;
    VsComputer = 0;
    MArea = 0x4000000;
    TArea = 0x8000000;
    BFound = 1;
    RFound = 1;
    RFoundByMove[5] = 1;
    BDSState[3][4] = 0x1234;
    for (int i = 0; i < 22; ++i) {
        SL.DiagCode[i] = SL.AntiCode[i] = 0x55;
    }
    SL.RowCode[2] = SL.ColCode[14] = 0x99;
    SL.BState[1][1] = SL.RState[1][1] = 0xAAAA;
    SL.BGS[4][4] = 13;
    SL.BGSMax = SL.RGSMax = 13;
    SL.BGSMaxX = SL.RGSMaxY = 4;
    M0L.RowCode[0] = 0x77;
    DemoMode = 2;
    ClickRegister = 0xABC;
    ClickShift = 20;

    CSun::NewGame();

    EXPECT_EQ(LastX, -1);
    EXPECT_EQ(LastY, -1);
    EXPECT_EQ(CurrentColor, 2);
    EXPECT_EQ(VsComputer, 1);
    EXPECT_EQ(ThinkFlag, 0);
    EXPECT_EQ(RestrictRule, 0);
    EXPECT_EQ(MArea, 0u);
    EXPECT_EQ(TArea, 0u);
    EXPECT_EQ(BFound, 0);
    EXPECT_EQ(RFound, 0);
    EXPECT_EQ(RMoveCount, 0);
    EXPECT_EQ(BMoveCount, 0);
    for (int i = 0; i < 120; ++i) {
        EXPECT_EQ(RFoundByMove[i], 3);
        EXPECT_EQ(RMoves[i].X | RMoves[i].Y | BMoves[i].X | BMoves[i].Y, 0);
    }
    for (int y = 0; y < 15; ++y) {
        EXPECT_EQ(SL.RowCode[y], 0);
        EXPECT_EQ(SL.ColCode[y], 0);
        for (int x = 0; x < 15; ++x) {
            EXPECT_EQ(ChessBoard[y][x], 0);
            EXPECT_EQ(BDSState[y][x], 0);
            EXPECT_EQ(SL.BState[y][x], EmptyCellWord[y][x]);
            EXPECT_EQ(SL.RState[y][x], EmptyCellWord[y][x]);
        }
    }
    for (int k = 0; k <= 20; ++k) {
        EXPECT_EQ(SL.DiagCode[k], 0);
        EXPECT_EQ(SL.AntiCode[k], 0);
    }
    EXPECT_EQ(SL.BGSMax, 0);
    EXPECT_EQ(SL.RGSMax, 0);
    // Left for the next stone's rescan, or not the game's at all.
    EXPECT_EQ(SL.BGS[4][4], 13);
    EXPECT_EQ(SL.BGSMaxX, 4);
    EXPECT_EQ(SL.RGSMaxY, 4);
    EXPECT_EQ(SL.DiagCode[21], 0x55);
    EXPECT_EQ(M0L.RowCode[0], 0x77);
    EXPECT_EQ(DemoMode, 2);
    EXPECT_EQ(ClickRegister, 0xABCu);
    EXPECT_EQ(ClickShift, 20);
    SL.DiagCode[21] = SL.AntiCode[21] = 0;
    M0L.RowCode[0] = 0;
}

TEST_F(SunTest, PlacingAStoneRecordsItForTheSideToMove) {
    SunPlacement p = PlaceSunOnBoard(7, 7);
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.color, 1);
    EXPECT_EQ(p.plainX, -1);  // white has no stone to unmark yet
    EXPECT_EQ(ChessBoard[7][7], 1);
    EXPECT_EQ(CurrentColor, 1);
    EXPECT_EQ(RMoveCount, 1);
    EXPECT_EQ(LastX, 7);
    EXPECT_EQ(LastY, 7);

    p = PlaceSunOnBoard(8, 6);
    EXPECT_EQ(p.color, 2);
    EXPECT_EQ(p.plainX, 7);  // black's stone loses its mark
    EXPECT_EQ(p.plainY, 7);
    EXPECT_EQ(ChessBoard[6][8], 2);
    EXPECT_EQ(CurrentColor, 2);
    EXPECT_EQ(BMoveCount, 1);
    EXPECT_EQ(BMoves[0].X, 8);
    EXPECT_EQ(BMoves[0].Y, 6);

    p = PlaceSunOnBoard(6, 6);
    EXPECT_EQ(p.plainX, 8);
    EXPECT_EQ(p.plainY, 6);
    EXPECT_EQ(RMoveCount, 2);
    EXPECT_EQ(RMoves[1].X, 6);
    EXPECT_EQ(LastX, 6);

    // An occupied point is refused and changes nothing.
    p = PlaceSunOnBoard(7, 7);
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.color, 0);
    EXPECT_EQ(BMoveCount, 1);
    EXPECT_EQ(CurrentColor, 1);
    // Off the board or after the game: nothing placed, result 1.
    EXPECT_EQ(PlaceSunOnBoard(15, 3).result, 1);
    EXPECT_EQ(PlaceSunOnBoard(-1, 3).color, 0);
    CurrentColor = 0;
    p = PlaceSunOnBoard(0, 0);
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.color, 0);
    EXPECT_EQ(ChessBoard[0][0], 0);
}

TEST_F(SunTest, AnImpossibleSideToMoveIsReported) {
    CurrentColor = 5;
    const SunPlacement p = PlaceSunOnBoard(7, 7);
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.color, 0);
    EXPECT_EQ(ChessBoard[7][7], 0);
    const auto reports = testsupport::TakeReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "CImage::PlaceSun(),switch(CurrentColor)，出错 !");
}

TEST_F(SunTest, DemonstrationPlaysOverStonesWithoutOverrunningTheMoveLists) {
    DemoMode = 1;
    PlaceSunOnBoard(7, 7);
    PlaceSunOnBoard(7, 7);  // white over black
    EXPECT_EQ(ChessBoard[7][7], 2);
    EXPECT_EQ(BMoveCount, 1);
    for (int i = 0; i < 300; ++i) {
        PlaceSunOnBoard(i % 15, 3);
    }
    EXPECT_EQ(RMoveCount, 120);
    EXPECT_EQ(BMoveCount, 120);
    EXPECT_EQ(LastX, 299 % 15);  // still placed, though no longer listed
    EXPECT_EQ(CurrentColor, 2);
}

}  // namespace
