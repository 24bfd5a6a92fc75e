// Life tests and the life-point scan of T0L: a life point holds, is
// countered by the opponent's stone on the other follow-up point or on a
// shared answer, or does not apply; the scan's life codes; and neither
// leaves T0L changed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/search/q0_verify.h"
#include "engine/search/t_spy.h"
#include "tests/engine/search/search_fixture.h"

namespace {

using namespace searchtest;

Diagram Swapped(Diagram d) {
    for (auto& row : d.rows) {
        for (char& c : row) c = c == 'x' ? 'o' : c == 'o' ? 'x' : c;
    }
    return d;
}

// White's stone at (9,5) gives (7,5) and (9,8) two open threes each.
const Diagram kLife{0,
                    0,
                    {"", "", "", "", "", "........o", "........o", ".........o", "", "..........o",
                     ".......o", "......o"}};
// The same with black's open three far away.
const Diagram kLifeAgainstThree{0,
                                0,
                                {"", "", "", "", "", "........o", "........o", ".........o", "",
                                 "..........o", ".......o", "......o", "", "..xxx"}};
// White's stone at (7,7) gives (8,7) and (7,8) two open threes each, and
// (8,8) answers one three of each.
const Diagram kSharedAnswer{
    0, 0, {"", "", "", "", "", "", "", ".........o", ".........oo", ".......oo", "........o"}};

struct Point {
    int x;
    int y;
};

class Life : public SearchTest {};

TEST_F(Life, TestsOfALifePointAndItsFollowUps) {
    struct Case {
        const char* what;
        Diagram diagram;
        Point life, first, second;
        int twoPoints;
        int onePoint;  // with the first follow-up alone
    };
    const Case cases[] = {
        {"both threats stand", kLife, {9, 5}, {7, 5}, {9, 8}, 0, 0},
        {"black takes the other point and then wins",
         kLifeAgainstThree,
         {9, 5},
         {7, 5},
         {9, 8},
         1,
         0},
        {"one black stone answers both threats", kSharedAnswer, {7, 7}, {8, 7}, {7, 8}, 1, 0},
        // White's (10,7) makes threes in column 10 and on the diagonal through
        // (9,6); black's answer (7,4) to the diagonal one is black's open four.
        {"black answers a threat with a four",
         {0, 0, {"", "", "", "", "", ".......xo.o", ".......x.o", ".......x"}},
         {10, 4},
         {10, 7},
         {10, 3},
         1,
         1},
        // Black's answer (10,8) to the column three makes black's split three
        // on the diagonal through (9,7): enough against two follow-ups, not
        // against one.
        {"black answers a threat with a three",
         {0, 0, {"", "", "", "", "", ".......xo.o", ".........o", ".........x"}},
         {10, 6},
         {10, 7},
         {10, 3},
         1,
         0},
        {"a follow-up point without a double threat", kLife, {9, 5}, {0, 14}, {9, 8}, 2, 2},
        {"the second follow-up without a double threat", kLife, {9, 5}, {7, 5}, {0, 14}, 2, 0},
    };
    for (const Case& c : cases) {
        for (const bool white : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (white ? ", white" : ", black"));
            const LayerRecord position = RatedFrom(white ? c.diagram : Swapped(c.diagram));
            (white ? BLifeX : RLifeX) = c.life.x;
            (white ? BLifeY : RLifeY) = c.life.y;
            LifePos1X = c.first.x;
            LifePos1Y = c.first.y;
            LifePos2X = c.second.x;
            LifePos2Y = c.second.y;
            T0L = position;
            EXPECT_EQ(white ? CQ0Verify::BTLife2PosTest() : CQ0Verify::RTLife2PosTest(),
                      c.twoPoints);
            EXPECT_EQ(white ? CQ0Verify::BTLife1PosTest() : CQ0Verify::RTLife1PosTest(),
                      c.onePoint);
            EXPECT_EQ(std::memcmp(&T0L, &position, sizeof T0L), 0);
        }
    }
}

TEST_F(Life, ScanOfT0LGivesTheFirstSettledLifeCode) {
    struct Case {
        const char* what;
        Diagram diagram;
        bool white;
        int code;
    };
    const Case cases[] = {
        {"empty board: no point of two lesser lines", {0, 0, {}}, true, 0},
        {"a two-line life point that holds: the larger follow-up verdict", kLife, true, 12},
        // Black's T search wins after every white life stone.
        {"black wins after each two-line point", kLifeAgainstThree, true, 1},
        {"a two-line point that fails, then a three-line point",
         {0,
          0,
          {"", "", "", "", "", "", "........o", "..........o..o", "............o", ".........o"}},
         true,
         3},
        {"a four-line point",
         {0,
          0,
          {"", "", "", "", "............o", ".........o...o", "........o...o", ".........o", "",
           ".........x", "...........o"}},
         true,
         4},
        {"a two-line point that holds with follow-up verdicts 13 and 12",
         {0,
          0,
          {"", "", "", "", "", "", ".......o...o", "......oxo", ".........o", "", "............o"}},
         true,
         13},
        {"a two-line point that holds with follow-up verdicts 12 and 13",
         {0,
          0,
          {"", "", "", "", "", "", ".......o", ".......x.o", ".........o", ".........o",
           "..........o"}},
         true,
         13},
        // The scan of black asks, too, whether black forces a win; it does.
        {"black's life points, where black's search wins", Swapped(kLife), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<layertest::Stone> stones = StonesOf(c.diagram);
        SetBoard(stones);
        const LayerRecord position = RatedFrom(stones);
        T0L = position;
        T0BLifeCode = T0RLifeCode = -1;
        EXPECT_EQ(c.white ? CT0Spy::T0GetBLifePos() : CT0Spy::T0GetRLifePos(), 0);
        EXPECT_EQ(c.white ? T0BLifeCode : T0RLifeCode, c.code);
        EXPECT_EQ(std::memcmp(&T0L, &position, sizeof T0L), 0);
        EXPECT_EQ(std::memcmp(&T0LSave, &position, sizeof T0LSave), 0);
    }
    // The life point that held, and its follow-ups, stay for the caller.
    SetBoard(StonesOf(kLife));
    T0L = RatedFrom(kLife);
    CT0Spy::T0GetBLifePos();
    EXPECT_EQ(BLifeX, 9);
    EXPECT_EQ(BLifeY, 5);
    EXPECT_EQ(LifePos1X, 7);
    EXPECT_EQ(LifePos1Y, 5);
    EXPECT_EQ(LifePos2X, 9);
    EXPECT_EQ(LifePos2Y, 8);
}

TEST_F(Life, ScanSkipsPointsOccupiedOnTheGameBoard) {
    SetBoard(StonesOf(kLife));
    ChessBoard[5][9] = 1;  // the life point, taken in the game but not in T0L
    T0L = RatedFrom(kLife);
    CT0Spy::T0GetBLifePos();
    EXPECT_FALSE(T0BLifeCode >= 12 && BLifeX == 9 && BLifeY == 5);
}

TEST_F(Life, WindowWithFiveWhiteStonesGivesNoFollowUp) {
    // Only a position that already holds white's five forms such a window
    // around a lesser shape; the follow-up table ends below it.
    T0L = layertest::EmptyRecord();
    for (int x = 4; x <= 8; ++x) T0L.RowCode[7] |= 2 << (2 * x);
    T0L.BState[7][0] = 0x0055;  // two lines of grade 5 at (0,7)
    CT0Spy::T0GetBLifePos();
    EXPECT_EQ(T0BLifeCode, 0);
}

}  // namespace
