// Candidate preparation: the search bounds by black's stone count, the
// candidate score with its two penalties, and the filing of every empty
// point by its gap from the best score and the best defence score.
#include <gtest/gtest.h>

#include <vector>

#include "engine/search/search_state.h"
#include "tables/cell/gsum.h"
#include "tests/engine/choice/choice_fixture.h"

namespace choicetest {
namespace {

class PrepareTest : public ChoiceTest {};

// For each count of black stones, PrepareForV must set both search depths and time limits. Counts
// 1 and 2 give 19 and 15, count 3 gives 23 and 19, and count 4 gives 21 and 17. From five stones
// on, the depths are back to 19 and 15 and the time limits drop from 20000 and 6000 to 15000 and
// 3000.
TEST_F(PrepareTest, SearchBoundsFollowBlacksStoneCount) {
    struct Case {
        int blackStones;
        int bDepth, rDepth;
        std::int64_t bTime, rTime;
    };
    const Case cases[] = {
        {1, 19, 15, 20000, 6000}, {2, 19, 15, 20000, 6000}, {3, 23, 19, 20000, 6000},
        {4, 21, 17, 20000, 6000}, {5, 19, 15, 15000, 3000}, {9, 19, 15, 15000, 3000},
    };
    for (const Case& c : cases) {
        StartGame({{7, 7, 1}, {8, 8, 2}});
        // Only the counter changes; the board keeps the single black stone that StartGame placed,
        // so the bounds can depend on RMoveCount alone.
        RMoveCount = c.blackStones;
        // These flags and the invalid-list count are set nonzero first, so the checks below show
        // that PrepareForV clears them on every call.
        BFound = 1;
        RFound = 1;
        BInvalidList.Count = 1;
        CAnalyze::PrepareForV();
        EXPECT_EQ(BMaxDepth, c.bDepth) << c.blackStones;
        EXPECT_EQ(RMaxDepth, c.rDepth) << c.blackStones;
        EXPECT_EQ(BTimeLimit, c.bTime) << c.blackStones;
        EXPECT_EQ(RTimeLimit, c.rTime) << c.blackStones;
        EXPECT_EQ(BFound, 0);
        EXPECT_EQ(RFound, 0);
        EXPECT_EQ(BInvalidList.Count, 0);
    }
}

TEST_F(PrepareTest, SplitFoursAndThreesWithThreeAnswersScoreFourLess) {
    // Row 3: white 0, 1, 3 (a four at 2, a split four at 4). Row 7: white 5
    // and 6 (a straight three at 4 or 7, a split three at 3 or 8).
    StartGame({{12, 12, 1},
               {0, 3, 2},
               {13, 1, 1},
               {1, 3, 2},
               {12, 14, 1},
               {3, 3, 2},
               {1, 13, 1},
               {5, 7, 2},
               {14, 9, 1},
               {6, 7, 2},
               {10, 0, 1}});
    CAnalyze::PrepareForV();
    struct Case {
        Point p;
        int grade;
        int penalty;
    };
    // Grade 11 marks the fours and grade 10 the threes. The penalty of 4 falls only on the split
    // four at (4, 3) and on the split threes at (3, 7) and (8, 7).
    const Case cases[] = {
        {{2, 3}, 11, 0}, {{4, 3}, 11, 4}, {{4, 7}, 10, 0},
        {{7, 7}, 10, 0}, {{3, 7}, 10, 4}, {{8, 7}, 10, 4},
    };
    for (const Case& c : cases) {
        const int x = c.p.x;
        const int y = c.p.y;
        ASSERT_EQ(SL.BGS[y][x], c.grade) << Show(c.p);
        // The expected score is GSum3 of BDSState plus GSum1 of the master layer's BState, less
        // the penalty. For example, (4, 3) scores 4 below that sum.
        EXPECT_EQ(CellScore[y][x], GSum3[BDSState[y][x]] + GSum1[SL.BState[y][x]] - c.penalty)
            << Show(c.p);
    }
    EXPECT_EQ(CellScore[3][0], 0);  // occupied
}

// Every empty point stands in the lists its gaps call for, in row-major
// order, and in no other.
void ExpectFiled() {
    // Both maxima are taken over empty points only, so stones on the board never raise best or
    // defenceMax.
    int defenceMax = 0;
    int best = 0;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (ChessBoard[y][x] == 0) {
                defenceMax = std::max(defenceMax, GSum3[BDSState[y][x]]);
                best = std::max(best, CellScore[y][x]);
            }
        }
    }
    EXPECT_EQ(CellScoreMax, best);
    // The array sizes match the bands of VRecord: AA and BB hold gaps 0 to 9, while R11 and R10
    // hold gaps 0 to 29.
    std::vector<Point> aa[10], bb[10], r11[30], r10[30];
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (ChessBoard[y][x] != 0) continue;
            // If best is 40 and this point scores 33, the gap is 7, so the point belongs in aa[7]
            // and also in r11[7] or r10[7] when its RGS grade is 11 or 10.
            const int gap = best - CellScore[y][x];
            const int defenceGap = defenceMax - GSum3[BDSState[y][x]];
            if (gap < 10) aa[gap].push_back({x, y});
            if (defenceGap < 10) bb[defenceGap].push_back({x, y});
            if (gap < 30 && SL.RGS[y][x] == 11) r11[gap].push_back({x, y});
            if (gap < 30 && SL.RGS[y][x] == 10) r10[gap].push_back({x, y});
        }
    }
    // Reads only the first Count entries, so stale slots beyond Count never enter the comparison.
    const auto listed = [](const auto& list) {
        std::vector<Point> points;
        for (int i = 0; i < list.Count; ++i) points.push_back({list.X[i], list.Y[i]});
        return points;
    };
    for (int k = 0; k < 30; ++k) {
        // Gaps from 10 to 29 may appear only in the R lists; AA and BB must stay empty there.
        if (k < 10) {
            EXPECT_EQ(listed(VRecord[k].AA), aa[k]) << "AA " << k;
            EXPECT_EQ(listed(VRecord[k].BB), bb[k]) << "BB " << k;
        } else {
            EXPECT_EQ(VRecord[k].AA.Count, 0);
            EXPECT_EQ(VRecord[k].BB.Count, 0);
        }
        EXPECT_EQ(listed(VRecord[k].R11), r11[k]) << "R11 " << k;
        EXPECT_EQ(listed(VRecord[k].R10), r10[k]) << "R10 " << k;
    }
}

TEST_F(PrepareTest, PointsAreFiledByScoreGapAndDefenceGap) {
    const std::vector<std::vector<std::string>> positions = {
        {"...............", "...............", "...............", "...............",
         "...............", "...............", "......o........", ".......x.......",
         "...............", "...............", "...............", "...............",
         "...............", "...............", "..............."},
        {"...............", "...............", "...............", "...............",
         "....x..........", ".....xo........", "......x........", ".....ox........",
         "....o..x.......", "........o......", "...............", "...............",
         "...............", "...............", "..............."},
        {"...............", "...............", "...............", "......o........",
         ".....x.x.......", "....xxo.x......", "....oxxo.......", "...o.xo........",
         "....o..o.......", "...............", "...............", "...............",
         "...............", "...............", "..............."},
    };
    for (const auto& rows : positions) {
        StartGame(FromDiagram(rows));
        // Positions with a white grade of 14 or more, or a black grade of 15 or more, are passed
        // over, so only the remaining ones are checked for filing.
        if (SL.BGSMax >= 14 || SL.RGSMax >= 15) continue;
        CAnalyze::PrepareForV();
        ExpectFiled();
    }
}

// Appends to a full list are dropped: the third entry keeps (2, 12), and later appends neither
// overwrite it nor raise Count past 3.
TEST(CellListTest, AFullListKeepsItsFirstEntries) {
    CellList<3> list{};
    for (int i = 0; i < 5; ++i) list.Append(i, 10 + i);
    ASSERT_EQ(list.Count, 3);
    EXPECT_EQ(list.X[2], 2);
    EXPECT_EQ(list.Y[2], 12);
    FollowUpList life{};
    for (int i = 0; i < 45; ++i) life.Append(i % 15, 1, 2, 3);
    // A FollowUpList stops at 40 entries, so 45 appends leave a count of 40.
    EXPECT_EQ(life.Count, 40);
}

}  // namespace
}  // namespace choicetest
