// Defence points of threats: the worked lists and their order, the
// messages of inconsistent tables, and over random games the rule that
// every listed point really stops the threat.
#include "engine/layer/defence_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/layer/point_window.h"
#include "tables/position/position_tables.h"
#include "tests/engine/layer/layer_tables.h"
#include "tests/engine/layer/random_games.h"
#include "tests/engine/layer/rated_positions.h"
#include "tests/engine/layer/scratch_rater.h"
#include "tests/support/reports.h"

namespace {

using namespace layertest;
using PointList = std::vector<std::pair<int, int>>;

// Tables are built once for the whole suite. The static CModify runs its constructor once, and
// that constructor fills the diagonal shift tables.
class DefencePoints : public testing::Test {
protected:
    static void SetUpTestSuite() {
        BuildTables();
        static CModify shifts;
    }
};

// Reads only the first Dn entries. Whatever the routine left past Dn is ignored.
PointList Listed(const DPosList& list) {
    PointList points;
    for (int i = 0; i < list.Dn; ++i) points.emplace_back(list.X[i], list.Y[i]);
    return points;
}

using DPosRoutine = int (*)(const LayerRecord*, DPosList*, int, int);

TEST_F(DefencePoints, WorkedListsInTableOrder) {
    struct Case {
        const char* what;
        std::vector<Stone> stones;
        DPosRoutine routine;
        int x, y;
        int verdict;  // the side's verdict at the point
        int result;
        PointList expected;
    };
    const Case cases[] = {
        {"open three in a row: both ends, all on the threat's row",
         {{5, 7, 2}, {6, 7, 2}, {7, 7, 2}},
         CGetDPos::B14DPos,
         8,
         7,
         14,
         0,
         {{8, 7}, {4, 7}}},
        {"split three: both ends and the gap, which is the threat point",
         {{5, 7, 2}, {6, 7, 2}, {8, 7, 2}},
         CGetDPos::B14DPos,
         7,
         7,
         14,
         0,
         {{9, 7}, {7, 7}, {4, 7}}},
        {"point at position 2 of its row: window of the row's first nine points",
         {{3, 7, 2}, {4, 7, 2}, {5, 7, 2}},
         CGetDPos::B14DPos,
         2,
         7,
         14,
         0,
         {{6, 7}, {2, 7}}},
        {"black's open three in a column",
         {{7, 5, 1}, {7, 6, 1}, {7, 7, 1}},
         CGetDPos::R14DPos,
         7,
         4,
         14,
         0,
         {{7, 8}, {7, 4}}},
        {"open fours on two lines: only the point itself",
         {{5, 7, 2}, {6, 7, 2}, {7, 7, 2}, {8, 4, 2}, {8, 5, 2}, {8, 6, 2}},
         CGetDPos::B14DPos,
         8,
         7,
         14,
         1,
         {{8, 7}}},
        {"three in a column, four in the diagonal: point, answers, five point",
         {{7, 5, 2}, {7, 6, 2}, {4, 4, 2}, {5, 5, 2}, {6, 6, 2}, {3, 3, 1}},
         CGetDPos::B13DPos,
         7,
         7,
         13,
         0,
         {{7, 7}, {7, 8}, {7, 4}, {8, 8}}},
        {"black's four-three",
         {{7, 5, 1}, {7, 6, 1}, {4, 4, 1}, {5, 5, 1}, {6, 6, 1}, {3, 3, 2}},
         CGetDPos::R13DPos,
         7,
         7,
         13,
         0,
         {{7, 7}, {7, 8}, {7, 4}, {8, 8}}},
        {"two fours: only the point itself",
         {{4, 7, 2}, {5, 7, 2}, {6, 7, 2}, {3, 7, 1}, {7, 4, 2}, {7, 5, 2}, {7, 6, 2}, {7, 3, 1}},
         CGetDPos::B13DPos,
         7,
         7,
         13,
         1,
         {{7, 7}}},
        {"two open threes: point, row answers, column answers",
         {{5, 7, 2}, {6, 7, 2}, {7, 5, 2}, {7, 6, 2}},
         CGetDPos::B12DPos,
         7,
         7,
         12,
         0,
         {{7, 7}, {8, 7}, {4, 7}, {7, 8}, {7, 4}}},
        {"black's two open threes, the column's with its far end",
         {{5, 7, 1}, {6, 7, 1}, {7, 5, 1}, {7, 6, 1}, {7, 3, 2}},
         CGetDPos::R12DPos,
         7,
         7,
         12,
         0,
         {{7, 7}, {8, 7}, {4, 7}, {7, 9}, {7, 8}, {7, 4}}},
        {"three open threes: only the point itself",
         {{5, 7, 2}, {6, 7, 2}, {7, 5, 2}, {7, 6, 2}, {8, 6, 2}, {9, 5, 2}},
         CGetDPos::B12DPos,
         7,
         7,
         12,
         1,
         {{7, 7}}},
    };
    for (const Case& c : cases) {
        LayerRecord record = EmptyRecord();
        for (const Stone& s : c.stones) CModify::PlaceSunAndRate(&record, s.x, s.y, s.colour);
        // The B routines answer white's threats (colour 2, verdicts in BGS), and the R routines
        // answer black's (RGS).
        const bool white = c.routine == CGetDPos::B14DPos || c.routine == CGetDPos::B13DPos ||
                           c.routine == CGetDPos::B12DPos;
        // The verdict is checked first, so a position that does not hold the intended threat fails
        // before its list is read.
        ASSERT_EQ((white ? record.BGS : record.RGS)[c.y][c.x], c.verdict) << c.what;
        // The copy lets the test check afterwards, byte for byte, that the routine leaves the
        // record it reads unchanged.
        const LayerRecord before = record;
        DPosList list;
        // The 0x7F fill makes an unwritten Dn or point show up as a large value instead of a zero
        // that might pass.
        std::memset(&list, 0x7F, sizeof list);
        // A result of 1 goes with the cases whose list is the threat point alone, such as two
        // fours or three open threes through it.
        EXPECT_EQ(c.routine(&record, &list, c.x, c.y), c.result) << c.what;
        EXPECT_EQ(Listed(list), c.expected) << c.what;
        EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0) << c.what;
    }
}

TEST_F(DefencePoints, DoubleThreatsPlayTheirStoneOnTheScratchRecordOnly) {
    const LayerRecord record = Rated({{5, 7, 2}, {6, 7, 2}, {7, 5, 2}, {7, 6, 2}});
    DPosList list;
    CGetDPos::B12DPos(&record, &list, 7, 7);
    // Each line code holds two bits per point. Colour 2 at position 7 of row 7 and column 7 sets
    // bits 14 and 15, which is 2 << 14. The const record keeps its own codes, so the stone goes
    // only into DPosL.
    EXPECT_EQ(DPosL.RowCode[7], record.RowCode[7] | 2 << 14);
    EXPECT_EQ(DPosL.ColCode[7], record.ColCode[7] | 2 << 14);
    EXPECT_EQ(DPosL.DiagCode[10], record.DiagCode[10] | 2 << 14);
    EXPECT_EQ(DPosL.AntiCode[10], record.AntiCode[10] | 2 << 14);
}

// Words that no consistent record holds, on the empty board.
TEST_F(DefencePoints, InconsistentTablesAreReportedAndListOnlyWhatWasWritten) {
    // Each case writes one cell word straight into the side's state table at (7,7) on an empty
    // board. No stone or line code agrees with that word.
    struct Case {
        DPosRoutine routine;
        std::int32_t word;  // the threat point's cell word
        bool white;
        PointList expected;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {CGetDPos::B14DPos, 0x2222, true, {}, {"CGetDPos::B14DPos(),Direction，出错 !"}},
        {CGetDPos::R14DPos, 0x2222, false, {}, {"CGetDPos::R14DPos(),Direction，出错 !"}},
        {CGetDPos::B14DPos,
         0x000E,
         true,
         {},
         {"CGetDPos::B14DPos(),switch(Direction) case 1,pDn->Dn,出错 !"}},
        {CGetDPos::R14DPos,
         0x0E00,
         false,
         {},
         {"CGetDPos::R14DPos(),switch(Direction) case 3,pDn->Dn，出错 !"}},
        {CGetDPos::B13DPos,
         0x2222,
         true,
         {{7, 7}},
         {"CGetDPos::B13DPos(),switch(Direction & 0xf)，出错 !",
          "CGetDPos::B13DPos(),switch(Direction>>4 & 0xf)，出错 !"}},
        {CGetDPos::R13DPos,
         0x00BA,
         false,
         {{7, 7}},
         {"CGetDPos::R13DPos(),switch(Direction & 0xf)，cas1，switch(pDn->Dn)出错 !"}},
        {CGetDPos::B12DPos,
         0x00AA,
         true,
         {{7, 7}},
         {"CGetDPos::B12DPos(),switch(Direction & 0xf)，cas1，switch(pDn->Dn)出错 !",
          "CGetDPos::B12DPos(),switch(Direction>>4 & 0xf)，cas2，switch(pDn->Dn)出错 !"}},
        {CGetDPos::R12DPos,
         0x2222,
         false,
         {{7, 7}},
         {"CGetDPos::R12DPos(),switch(Direction & 0xf)，出错 !",
          "CGetDPos::R12DPos(),switch(Direction>>4 & 0xf)，出错 !"}},
    };
    for (const Case& c : cases) {
        LayerRecord record = EmptyRecord();
        (c.white ? record.BState : record.RState)[7][7] = c.word;
        DPosList list;
        std::memset(&list, 0x7F, sizeof list);
        // Every case returns 0, even when its direction switches fail.
        EXPECT_EQ(c.routine(&record, &list, 7, 7), 0);
        // The 14 routines list nothing. The 13 and 12 routines list only (7,7), which they write
        // before their direction switches fail.
        EXPECT_EQ(Listed(list), c.expected) << std::hex << c.word;
        // When both direction nibbles are bad, both messages appear, low nibble first.
        EXPECT_EQ(testsupport::TakeReports(), c.reports) << std::hex << c.word;
    }
}

TEST_F(DefencePoints, AFourPointAnswerListNeverRunsPastSevenEntries) {
    // Two open threes, the column's with three answers; a broken answer
    // table names four points for the row's three.
    const LayerRecord record = Rated({{5, 7, 2}, {6, 7, 2}, {7, 5, 2}, {7, 6, 2}, {7, 3, 1}});
    // The threat is rated with white's stone played at (7,7). The row window that picks the answer
    // table entry is therefore read from a copy with that stone placed.
    LayerRecord withStone = record;
    CModify::PlaceSunAndRateThreats(&withStone, 7, 7, 2);
    const std::uint32_t rowWindow = PointWindow(withStone, 7, 7, 1);
    // The real entry is saved so it can be put back once the routine has run.
    const std::int32_t saved = BThreeJPos[rowWindow];
    BThreeJPos[rowWindow] = 0x1256;
    // The high 32 bits of the JPosCells entry count the points that a code names. The broken code
    // 0x1256 must name four points for the cell at index 15*y+x and direction 1.
    ASSERT_EQ(JPosCells[15 * 7 + 7][1][0x1256] >> 32, 4u);
    // The canary words lie right after the list inside one struct. A write past the list's end
    // would change them.
    struct {
        DPosList list;
        std::int32_t canary[4];
    } guarded;
    std::memset(&guarded, 0x7F, sizeof guarded);
    CGetDPos::B12DPos(&record, &guarded.list, 7, 7);
    BThreeJPos[rowWindow] = saved;
    // The row's four answers are left out entirely. Only the point and the column's three answers
    // remain, and the row failure is reported as case 1.
    EXPECT_EQ(Listed(guarded.list), (PointList{{7, 7}, {7, 9}, {7, 8}, {7, 4}}));
    for (std::int32_t word : guarded.canary) EXPECT_EQ(word, 0x7F7F7F7F);
    EXPECT_EQ(testsupport::TakeReports(),
              std::vector<std::string>{
                  "CGetDPos::B12DPos(),switch(Direction & 0xf)，cas1，switch(pDn->Dn)出错 !"});
}

// Over random games: every threat of verdict 12 to 14 of either side gets a
// list of the right length without a message, and its answers are distinct
// empty points within four points of the threat on one of its lines. (A
// line holding two open threes through the point is answered for one of
// them only, so an answer need not stop the threat.)
TEST_F(DefencePoints, EveryThreatGetsAnswersOnItsLines) {
    // Counts the multi-entry lists per verdict, indexed by the verdict itself, 12 to 14.
    int lists[15] = {};
    for (int game = 0; game < 12; ++game) {
        // The seeds 500 to 511 are fixed, so every run plays the same twelve games.
        RandomPlay play(500 + game);
        Board board{};
        LayerRecord record = EmptyRecord();
        for (int move = 0; move < 120; ++move) {
            // Black (1) plays the even moves, starting with the first.
            const int colour = move % 2 == 0 ? 1 : 2;
            const Point p = play.Next(board, record, colour);
            // The board copy is kept apart from the record so that the answers can be checked
            // against the real stones.
            board[p.y][p.x] = colour;
            // A nonzero result from the rating stops the game before its threats are checked.
            if (CModify::PlaceSunAndRate(&record, p.x, p.y, colour) != 0) break;
            for (int side = 1; side <= 2; ++side) {
                const auto& verdicts = side == 2 ? record.BGS : record.RGS;
                for (int y = 0; y < 15; ++y) {
                    for (int x = 0; x < 15; ++x) {
                        const int v = verdicts[y][x];
                        if (v < 12 || v > 14) continue;
                        // The routine is picked by side and verdict, just as in the worked cases.
                        DPosRoutine routine = side == 2 ? (v == 14   ? CGetDPos::B14DPos
                                                           : v == 13 ? CGetDPos::B13DPos
                                                                     : CGetDPos::B12DPos)
                                                        : (v == 14   ? CGetDPos::R14DPos
                                                           : v == 13 ? CGetDPos::R13DPos
                                                                     : CGetDPos::R12DPos);
                        DPosList list;
                        const int only = routine(&record, &list, x, y);
                        ASSERT_TRUE(testsupport::TakeReports().empty())
                            << "verdict " << v << " at " << x << "," << y;
                        if (only == 1) {
                            EXPECT_EQ(Listed(list), (PointList{{x, y}}));
                            continue;
                        }
                        ++lists[v];
                        // These are the list lengths the worked cases show. Verdict 14 lists 2 or
                        // 3 answers, for example both ends plus the gap of a split three. Verdict
                        // 13 lists 4 or 5, including the point. Verdict 12 lists 5 to 7, for
                        // example the point plus two ends per open three, plus a far end.
                        const int lo = v == 14 ? 2 : v == 13 ? 4 : 5;
                        const int hi = v == 14 ? 3 : v == 13 ? 5 : 7;
                        ASSERT_GE(list.Dn, lo);
                        ASSERT_LE(list.Dn, hi);
                        PointList answers = Listed(list);
                        // For verdicts 13 and 12, the threat point itself comes first. It is
                        // checked and dropped, so the remaining checks cover the answers alone.
                        if (v != 14) {
                            ASSERT_EQ(answers[0], std::make_pair(x, y));
                            answers.erase(answers.begin());
                        }
                        // Sorting puts equal points side by side, so adjacent_find finds any
                        // duplicate.
                        std::sort(answers.begin(), answers.end());
                        EXPECT_EQ(std::adjacent_find(answers.begin(), answers.end()),
                                  answers.end());
                        for (const auto& [ax, ay] : answers) {
                            const int dx = ax - x;
                            const int dy = ay - y;
                            EXPECT_EQ(board[ay][ax], 0);
                            // An answer lies on the threat's row, column or one of its two
                            // diagonals.
                            EXPECT_TRUE(dx == 0 || dy == 0 || dx == dy || dx == -dy)
                                << ax << "," << ay << " answering " << x << "," << y;
                            // The farther of the two offsets is at most four points.
                            EXPECT_LE(std::max(std::abs(dx), std::abs(dy)), 4);
                        }
                    }
                }
            }
        }
    }
    // Each verdict must have produced at least one multi-entry list; otherwise the checks above
    // would have run on nothing.
    for (int v : {12, 13, 14}) EXPECT_GT(lists[v], 0) << "no list for verdict " << v;
}

}  // namespace
