// What the placements leave when they stop at a five, what the threat-only
// placement leaves alone, the invalid points, and stones played over stones
// in the demonstration mode.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "engine/layer/game_state.h"
#include "engine/layer/sun.h"
#include "engine/layer/sun_placement.h"
#include "tables/cell/score_max.h"
#include "tests/engine/layer/layer_tables.h"
#include "tests/engine/layer/rated_positions.h"
#include "tests/engine/layer/scratch_rater.h"

namespace {

using namespace layertest;

class PlacementEdges : public testing::Test {
protected:
    static void SetUpTestSuite() {
        BuildTables();
        static CModify shifts;
    }
    void SetUp() override {
        BInvalidList.Count = 0;
        RInvalidList.Count = 0;
        DemoMode = 0;
        CSun::NewGame();
    }
    void TearDown() override {
        BInvalidList.Count = 0;
        RInvalidList.Count = 0;
        DemoMode = 0;
    }

    // A stone of the game: into the board, then into SL.
    static int Play(int x, int y, int colour) {
        CurrentColor = 3 - colour;
        PlaceSunOnBoard(x, y);
        return CModify::ModifySL();
    }
};

bool SameWords(const LayerRecord& a, const LayerRecord& b) {
    return std::memcmp(a.BState, b.BState, sizeof a.BState) == 0 &&
           std::memcmp(a.RState, b.RState, sizeof a.RState) == 0;
}

bool SameVerdicts(const LayerRecord& a, const LayerRecord& b) {
    return std::memcmp(a.BGS, b.BGS, sizeof a.BGS) == 0 &&
           std::memcmp(a.RGS, b.RGS, sizeof a.RGS) == 0 && a.BGSMax == b.BGSMax &&
           a.RGSMax == b.RGSMax && a.BGSMaxX == b.BGSMaxX && a.BGSMaxY == b.BGSMaxY &&
           a.RGSMaxX == b.RGSMaxX && a.RGSMaxY == b.RGSMaxY;
}

// `count` stones of one colour in a line from (x, y), stepping (dx, dy).
struct Run {
    int x, y, dx, dy, count, colour;
};

std::vector<Stone> Stones(std::initializer_list<Run> runs) {
    std::vector<Stone> stones;
    for (const Run& r : runs) {
        for (int i = 0; i < r.count; ++i)
            stones.push_back({r.x + i * r.dx, r.y + i * r.dy, r.colour});
    }
    return stones;
}

int NibbleOf(std::int32_t word, int dir) { return (word >> (4 * dir)) & 15; }

bool HoldsStoneAtCentre(const LayerRecord& r, int colour) {
    const std::int32_t bits = colour << 14;  // (7, 7) is point 7 of all four lines
    return (r.RowCode[7] & bits) && (r.ColCode[7] & bits) && (r.DiagCode[10] & bits) &&
           (r.AntiCode[10] & bits);
}

TEST_F(PlacementEdges, FullPlacementTestsRowAndColumnBeforeTheDiagonals) {
    struct Case {
        const char* what;
        std::vector<Stone> stones;
        int colour;
        int result;
    };
    const Case cases[] = {
        {"black five in the column beats white's five in the row",
         Stones({{0, 7, 1, 0, 5, 2}, {7, 3, 0, 1, 4, 1}}), 1, 1},
        {"white's five in the row beats black's five in the diagonal",
         Stones({{0, 0, 1, 1, 5, 1}, {3, 7, 1, 0, 4, 2}}), 2, 2},
    };
    for (const Case& c : cases) {
        LayerRecord record = EmptyRecord();
        for (const Stone& s : c.stones) CModify::PlaceSunAndRate(&record, s.x, s.y, s.colour);
        const LayerRecord before = record;
        EXPECT_EQ(CModify::PlaceSunAndRate(&record, 7, 7, c.colour), c.result) << c.what;
        EXPECT_TRUE(HoldsStoneAtCentre(record, c.colour)) << c.what;
        EXPECT_TRUE(SameWords(record, before)) << c.what;
        EXPECT_TRUE(SameVerdicts(record, before)) << c.what;
    }
}

TEST_F(PlacementEdges, FiveInTheDiagonalLeavesRowAndColumnRerated) {
    LayerRecord record = Rated({{3, 3, 1}, {4, 4, 1}, {5, 5, 1}, {6, 6, 1}, {2, 7, 2}});
    const LayerRecord before = record;
    EXPECT_EQ(CModify::PlaceSunAndRate(&record, 7, 7, 1), 1);
    EXPECT_TRUE(SameVerdicts(record, before));
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            for (int dir = 2; dir < 4; ++dir) {
                EXPECT_EQ(NibbleOf(record.BState[y][x], dir), NibbleOf(before.BState[y][x], dir));
                EXPECT_EQ(NibbleOf(record.RState[y][x], dir), NibbleOf(before.RState[y][x], dir));
            }
            if (x != 7 && y != 7) {
                EXPECT_EQ(record.BState[y][x], before.BState[y][x]);
                EXPECT_EQ(record.RState[y][x], before.RState[y][x]);
            }
        }
    }
    // The stone's point is occupied now: no grade in its row or column.
    EXPECT_EQ(record.RState[7][7] & 0xFF, 0);
    EXPECT_EQ(record.BState[7][7] & 0xFF, 0);
    EXPECT_NE(before.RState[7][7] & 0xFF, 0);
}

TEST_F(PlacementEdges, MasterLayerStopsAtTheFiveBeforeTouchingTheLines) {
    struct Case {
        const char* what;
        std::vector<Stone> stones;
        Stone last;
    };
    const Case cases[] = {
        {"the fifth black stone of a row", Stones({{3, 7, 1, 0, 4, 1}}), {7, 7, 1}},
        {"a stone joining two black groups into six",
         Stones({{0, 2, 1, 0, 3, 1}, {4, 2, 1, 0, 2, 1}}),
         {3, 2, 1}},
        {"five on the row and the diagonal at once",
         Stones({{3, 7, 1, 0, 4, 2}, {3, 3, 1, 1, 4, 2}}),
         {7, 7, 2}},
    };
    for (const Case& c : cases) {
        CSun::NewGame();
        for (const Stone& s : c.stones) ASSERT_EQ(Play(s.x, s.y, s.colour), 0) << c.what;
        const LayerRecord before = SL;
        std::int32_t defenceBefore[15][15];
        std::memcpy(defenceBefore, BDSState, sizeof BDSState);
        EXPECT_EQ(Play(c.last.x, c.last.y, c.last.colour), c.last.colour) << c.what;
        EXPECT_TRUE(SameWords(SL, before)) << c.what;
        EXPECT_TRUE(SameVerdicts(SL, before)) << c.what;
        EXPECT_EQ(std::memcmp(defenceBefore, BDSState, sizeof BDSState), 0) << c.what;
        EXPECT_NE(SL.RowCode[c.last.y], before.RowCode[c.last.y]) << c.what;
    }
}

TEST_F(PlacementEdges, MasterLayerFiveInTheDiagonalRegradesRowAndColumnDefenceOnly) {
    Board board{};
    for (const Stone& s : {Stone{3, 3, 1}, Stone{4, 4, 1}, Stone{5, 5, 1}, Stone{6, 6, 1},
                           Stone{7, 2, 2}, Stone{9, 7, 2}}) {
        ASSERT_EQ(Play(s.x, s.y, s.colour), 0);
        board[s.y][s.x] = s.colour;
    }
    std::int32_t before[15][15];
    std::memcpy(before, BDSState, sizeof BDSState);
    board[7][7] = 1;
    const ScratchRating scratch = RateFromScratch(board, false);
    EXPECT_EQ(Play(7, 7, 1), 1);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            const std::int32_t expected[4] = {
                y == 7 ? NibbleOf(scratch.defence[y][x], 0) : NibbleOf(before[y][x], 0),
                x == 7 ? NibbleOf(scratch.defence[y][x], 1) : NibbleOf(before[y][x], 1),
                NibbleOf(before[y][x], 2), NibbleOf(before[y][x], 3)};
            for (int dir = 0; dir < 4; ++dir) {
                EXPECT_EQ(NibbleOf(BDSState[y][x], dir), expected[dir])
                    << x << "," << y << " direction " << dir;
            }
        }
    }
}

TEST_F(PlacementEdges, DemonstrationStoneOnAStoneReadsEveryTableInRange) {
    // A white stone over black's centre stone: each of its lines holds a
    // code 3, which every window table reads as nothing at all.
    DemoMode = 1;
    ASSERT_EQ(Play(7, 7, 1), 0);
    ASSERT_EQ(Play(8, 8, 2), 0);
    EXPECT_EQ(Play(7, 7, 2), 0);
    EXPECT_TRUE(HoldsStoneAtCentre(SL, 3));
    for (int i = 0; i < 15; ++i) {
        for (const Point p : {Point{i, 7}, Point{7, i}, Point{i, i}, Point{14 - i, i}}) {
            const int dir = p.y == 7 && p.x != 7   ? 0
                            : p.x == 7 && p.y != 7 ? 1
                            : p.x == p.y           ? 2
                                                   : 3;
            if (p.x == 7 && p.y == 7) continue;
            EXPECT_EQ(NibbleOf(SL.BState[p.y][p.x], dir), 0) << p.x << "," << p.y;
            EXPECT_EQ(NibbleOf(SL.RState[p.y][p.x], dir), 0) << p.x << "," << p.y;
            EXPECT_EQ(NibbleOf(BDSState[p.y][p.x], dir), 0) << p.x << "," << p.y;
        }
    }
    // Play on: every stone over a stone, the corner and the edges included.
    for (int i = 0; i < 40; ++i) {
        Play((i * 7) % 15, (i * 11) % 15, i % 2 + 1);
        Play((i * 7) % 15, (i * 11) % 15, 2 - i % 2);
    }
}

TEST_F(PlacementEdges, ThreatOnlyPlacementLeavesUnchangedLinesAndSidesAlone) {
    // Black at (1, 13): no threat entry of any of its lines changes, so the
    // lesser grades of the full rating stay, the new stone's point included.
    {
        LayerRecord record = Rated({{7, 7, 1}, {8, 8, 2}});
        const LayerRecord before = record;
        EXPECT_EQ(CModify::PlaceSunAndRateThreats(&record, 1, 13, 1), 0);
        EXPECT_TRUE(SameWords(record, before));
        EXPECT_TRUE(SameVerdicts(record, before));
        EXPECT_NE(record.RState[13][1], 0);
        EXPECT_EQ(record.RowCode[13], 1 << 2);
    }
    // Black's third stone in a row changes black's entries only.
    {
        LayerRecord record = Rated({{6, 7, 1}, {7, 7, 1}, {3, 3, 2}, {12, 3, 2}});
        const LayerRecord before = record;
        EXPECT_EQ(CModify::PlaceSunAndRateThreats(&record, 8, 7, 1), 0);
        EXPECT_EQ(std::memcmp(record.BState, before.BState, sizeof record.BState), 0);
        EXPECT_EQ(std::memcmp(record.BGS, before.BGS, sizeof record.BGS), 0);
        EXPECT_EQ(record.BGSMax, before.BGSMax);
        EXPECT_EQ(record.BGSMaxX, before.BGSMaxX);
        EXPECT_EQ(record.BGSMaxY, before.BGSMaxY);
        EXPECT_EQ(record.RGSMax, 14);
        EXPECT_EQ(NibbleOf(record.RState[7][5], 0), 14);
        // The row is re-rated for black whole: lesser grades are gone from it.
        int lesserBefore = 0;
        for (int x = 0; x < 15; ++x) {
            const int grade = NibbleOf(record.RState[7][x], 0);
            EXPECT_TRUE(grade == 0 || grade >= 10) << x;
            const int old = NibbleOf(before.RState[7][x], 0);
            lesserBefore += old > 0 && old < 10;
        }
        EXPECT_GT(lesserBefore, 0);
    }
}

TEST_F(PlacementEdges, InvalidPointsLoseTheirWordAfterEveryStone) {
    LayerRecord record = Rated({{6, 7, 2}, {7, 7, 2}, {4, 4, 1}});
    ASSERT_NE(record.BGS[7][8], 0);
    BInvalidList.Count = 1;
    BInvalidList.Y[0] = 7;
    BInvalidList.X[0] = 8;
    const std::int32_t blackWord = record.RState[7][8];
    // A stone that changes none of white's entries: the word goes, and since
    // it held a grade white is rescanned, so no verdict or maximum of white's
    // names the emptied point.
    CModify::PlaceSunAndRateThreats(&record, 0, 0, 1);
    EXPECT_EQ(record.BState[7][8], 0);
    EXPECT_EQ(record.BGS[7][8], 0);
    EXPECT_FALSE(record.BGSMaxX == 8 && record.BGSMaxY == 7 && record.BGSMax != 0);
    EXPECT_EQ(record.RState[7][8], blackWord);
    // Once the word is empty, a stone that changes none of white's entries
    // rescans nothing of white's.
    const LayerRecord cleared = record;
    CModify::PlaceSunAndRateThreats(&record, 0, 14, 1);
    EXPECT_EQ(std::memcmp(record.BGS, cleared.BGS, sizeof record.BGS), 0);
    EXPECT_EQ(record.BGSMax, cleared.BGSMax);
    // White's third stone changes white's row and rescans white.
    CModify::PlaceSunAndRateThreats(&record, 5, 7, 2);
    EXPECT_EQ(record.BState[7][8], 0);
    EXPECT_EQ(record.BGS[7][8], 0);
    EXPECT_EQ(record.BGS[7][4], 14);
    // Black's list works the same way on black's words.
    RInvalidList.Count = 1;
    RInvalidList.Y[0] = 2;
    RInvalidList.X[0] = 2;
    ASSERT_NE(record.RState[2][2], 0);
    CModify::PlaceSunAndRateThreats(&record, 14, 14, 2);
    EXPECT_EQ(record.RState[2][2], 0);
}

// A five ends the placement after the row was re-rated: white's verdicts lag
// its words there, and the next stone that moves any of white's lines reads
// all of white's board again, as a rescan of every point does.
TEST_F(PlacementEdges, VerdictsBehindAFiveAreReadAgainByTheNextStone) {
    LayerRecord record = Rated({{7, 3, 2},
                                {7, 4, 2},
                                {7, 5, 2},
                                {7, 6, 2},
                                {5, 7, 2},
                                {6, 7, 2},
                                {2, 10, 2},
                                {3, 10, 2},
                                {4, 10, 2},
                                {1, 1, 1},
                                {2, 2, 1},
                                {12, 12, 1},
                                {13, 1, 1},
                                {0, 14, 1}});
    const LayerRecord before = record;
    EXPECT_EQ(CModify::PlaceSunAndRateThreats(&record, 7, 7, 2), 2);
    EXPECT_FALSE(SameWords(record, before));  // the row took the stone
    EXPECT_TRUE(SameVerdicts(record, before));
    const auto lagging = [](const LayerRecord& r) {
        int points = 0;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) points += r.BGS[y][x] != ScoreMax[r.BState[y][x]];
        }
        return points;
    };
    ASSERT_GT(lagging(record), 0);
    // Black's stone on white's other three moves white's entries there, far
    // from the lagging row.
    LayerRecord next = record;
    EXPECT_EQ(CModify::PlaceSunAndRateThreats(&next, 5, 10, 1), 0);
    EXPECT_EQ(lagging(next), 0);
    std::int32_t best = 0;
    int at = 0;
    for (int i = 0; i < 225; ++i) {
        if (next.BGS[i / 15][i % 15] > best) {
            best = next.BGS[i / 15][i % 15];
            at = i;
        }
    }
    EXPECT_EQ(next.BGSMax, best);
    EXPECT_EQ(next.BGSMaxY * 15 + next.BGSMaxX, at);
}

TEST_F(PlacementEdges, ThreatOnlyFiveTestsLineByLine) {
    // Black's five in the row: nothing re-rated, and the invalid points keep
    // their words, since the five ends the placement first.
    {
        LayerRecord record = Rated({{3, 7, 1}, {4, 7, 1}, {5, 7, 1}, {6, 7, 1}});
        BInvalidList = {1, {2}, {8}};
        RInvalidList = {1, {7}, {8}};
        ASSERT_NE(record.BState[2][8], 0);
        ASSERT_NE(record.RState[7][8], 0);
        const LayerRecord before = record;
        EXPECT_EQ(CModify::PlaceSunAndRateThreats(&record, 7, 7, 1), 1);
        EXPECT_TRUE(HoldsStoneAtCentre(record, 1));
        EXPECT_TRUE(SameWords(record, before));
        EXPECT_TRUE(SameVerdicts(record, before));
        BInvalidList.Count = 0;
        RInvalidList.Count = 0;
    }
    // Black's five first met in the column: the row, where black's stone
    // broke white's open three, is already re-rated for white alone.
    {
        LayerRecord record =
            Rated({{7, 3, 1}, {7, 4, 1}, {7, 5, 1}, {7, 6, 1}, {4, 7, 2}, {5, 7, 2}, {6, 7, 2}});
        const LayerRecord before = record;
        EXPECT_EQ(CModify::PlaceSunAndRateThreats(&record, 7, 7, 1), 1);
        EXPECT_EQ(NibbleOf(before.BState[7][3], 0), 14);
        EXPECT_EQ(NibbleOf(record.BState[7][3], 0), 11);
        EXPECT_EQ(NibbleOf(record.BState[7][7], 0), 0);
        EXPECT_EQ(std::memcmp(record.RState, before.RState, sizeof record.RState), 0);
        for (int y = 0; y < 15; ++y) {
            EXPECT_EQ(record.BState[y][7] & 0xFFF0, before.BState[y][7] & 0xFFF0) << y;
        }
        EXPECT_TRUE(SameVerdicts(record, before));
    }
}

TEST_F(PlacementEdges, FivesOfBothSidesInOneLineReportTheSideTestedFirst) {
    // Black's five stands already; white's stone completes white's five in
    // the same line. The full placement tests black first on every line, the
    // threat-only one black first on rows and columns, white first on the
    // diagonals.
    using Placement = int (*)(LayerRecord*, int, int, int);
    struct Case {
        const char* what;
        Placement place;
        std::vector<Stone> stones;
        Stone last;
        int result;
    };
    const Case cases[] = {
        {"full placement, the long diagonal",
         CModify::PlaceSunAndRate,
         Stones({{9, 9, 1, 1, 5, 1}, {0, 0, 1, 1, 4, 2}}),
         {4, 4, 2},
         1},
        {"threat-only placement, the long diagonal",
         CModify::PlaceSunAndRateThreats,
         Stones({{9, 9, 1, 1, 5, 1}, {0, 0, 1, 1, 4, 2}}),
         {4, 4, 2},
         2},
        {"full placement, an anti-diagonal of ten points",
         CModify::PlaceSunAndRate,
         Stones({{9, 0, -1, 1, 5, 1}, {4, 5, -1, 1, 4, 2}}),
         {0, 9, 2},
         1},
        {"threat-only placement, a row",
         CModify::PlaceSunAndRateThreats,
         Stones({{0, 3, 1, 0, 5, 1}, {6, 3, 1, 0, 4, 2}}),
         {10, 3, 2},
         1},
        {"threat-only placement, a diagonal of ten points",
         CModify::PlaceSunAndRateThreats,
         Stones({{5, 0, 1, 1, 5, 1}, {10, 5, 1, 1, 4, 2}}),
         {14, 9, 2},
         2},
    };
    for (const Case& c : cases) {
        LayerRecord record = EmptyRecord();
        for (const Stone& s : c.stones) CModify::PlaceSunAndRate(&record, s.x, s.y, s.colour);
        EXPECT_EQ(c.place(&record, c.last.x, c.last.y, c.last.colour), c.result) << c.what;
    }
}

TEST_F(PlacementEdges, ASideWithoutVerdictsKeepsItsLastBestPoint) {
    LayerRecord record{};
    for (const Stone& s : {Stone{5, 7, 2}, Stone{6, 7, 2}, Stone{7, 7, 2}, Stone{4, 7, 1}}) {
        CModify::PlaceSunAndRateThreats(&record, s.x, s.y, s.colour);
    }
    ASSERT_EQ(record.BGSMax, 11);
    const int bestX = record.BGSMaxX;
    const int bestY = record.BGSMaxY;
    CModify::PlaceSunAndRateThreats(&record, 8, 7, 1);
    EXPECT_EQ(record.BGSMax, 0);
    EXPECT_EQ(record.BGSMaxX, bestX);
    EXPECT_EQ(record.BGSMaxY, bestY);
}

}  // namespace
