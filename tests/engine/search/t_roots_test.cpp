// The roots of the T search: a bound below 2, the passes up to the bound
// and what TDepth tells after a win or a failure, the first moves in each
// mode, white's search from one point, and what the T search leaves alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/search/t_spy.h"
#include "tests/engine/search/search_fixture.h"

namespace {

using namespace searchtest;

// Black's fours at (6,3) and (7,3) and threes in row 7: no win.
const Diagram kBlackFoursAndThrees{0, 0, {"", "", "", "..oxxx", "", "", "", "......xx"}};

// Positions from random games (x, y, colour in order of play).
// Black to move forces a win, first under the limit 6.
const std::vector<layertest::Stone> kBlackWinsUnderSix{
    {7, 7, 1},  {7, 8, 2},  {6, 9, 1},  {8, 8, 2},  {10, 8, 1},
    {11, 9, 2}, {7, 10, 1}, {8, 11, 2}, {8, 10, 1}, {11, 7, 2}};
// White's four at (2,5) wins, first under the limit 4.
const std::vector<layertest::Stone> kWhiteFourWinsUnderFour{
    {7, 7, 1},  {6, 9, 2},  {4, 9, 1},  {3, 8, 2}, {5, 10, 1},  {4, 12, 2}, {7, 10, 1}, {7, 9, 2},
    {9, 11, 1}, {4, 10, 2}, {2, 11, 1}, {5, 8, 2}, {10, 13, 1}, {4, 7, 2},  {10, 10, 1}};

class TRoots : public SearchTest {
protected:
    // Runs T0RSpyPosTable with ply 1 logged: each try's limit, out of time.
    std::vector<std::int32_t> PassesOf(int bound) {
        std::vector<std::int32_t> limits;
        bool started = false;
        platform::SetTickSource([&] {
            if (!started) {
                started = true;
                return kStart;
            }
            if (limits.empty() || limits.back() != TDepth) limits.push_back(TDepth);
            return kStart + 30000u;
        });
        EXPECT_EQ(CT0Spy::T0RSpyPosTable(bound), 0);
        platform::SetTickSource(clock_.Source());
        return limits;
    }
};

TEST_F(TRoots, BoundBelowTwoTriesNothing) {
    // White's open three: list mode, so T0D is filled all the same.
    T0L = RatedFrom(Diagram{0, 0, {"", "", "", "..xxx", "", "", "", ".....ooo"}});
    const LayerRecord sentinel = RatedFrom(Diagram{0, 0, {"x"}});
    for (const int bound : {1, 0, -3}) {
        SCOPED_TRACE(bound);
        T1L = sentinel;
        T0D.Dn = 0;
        clock_.Set(kStart + 77);
        TDepth = 9;
        EXPECT_EQ(CT0Spy::T0RSpyPosTable(bound), 0);
        EXPECT_EQ(TDepth, 2);
        EXPECT_EQ(TStartTick, kStart + 77);
        EXPECT_EQ(std::memcmp(&T1L, &sentinel, sizeof T1L), 0);
        EXPECT_GE(T0D.Dn, 2);
    }
}

TEST_F(TRoots, PassesRunUpToTheBoundItself) {
    struct Case {
        int bound;
        std::vector<std::int32_t> limits;
        std::int32_t depthAfter;
    };
    const Case cases[] = {
        {2, {2}, 4},
        {8, {2, 4, 6, 8}, 10},
        {10, {2, 4, 6, 8, 10}, 12},
        {15, {2, 4, 6, 8, 10, 12, 14}, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        T0L = RatedFrom(kBlackFoursAndThrees);
        EXPECT_EQ(PassesOf(c.bound), c.limits);
        EXPECT_EQ(TDepth, c.depthAfter);
        EXPECT_EQ(TArea, 0u);
    }
}

TEST_F(TRoots, WinReportsTheLimitThatProvedIt) {
    struct Case {
        int bound;
        int result;
        std::int32_t depth;
    };
    const LayerRecord position = RatedFrom(kBlackWinsUnderSix);
    for (const Case c : {Case{4, 0, 6}, Case{6, 1, 6}, Case{15, 1, 6}}) {
        SCOPED_TRACE(c.bound);
        T0L = position;
        EXPECT_EQ(CT0Spy::T0RSpyPosTable(c.bound), c.result);
        EXPECT_EQ(TDepth, c.depth);
        EXPECT_EQ(TNotProven, c.result == 1 ? 0 : 1);
        EXPECT_EQ(std::memcmp(&T0L, &position, sizeof T0L), 0);
        // T1L holds T0L with the first move of the last try.
        LayerRecord last = position;
        CModify::PlaceSunAndRateThreats(&last, T0PosX, T0PosY, 1);
        EXPECT_EQ(std::memcmp(&T1L, &last, sizeof T1L), 0);
    }
}

TEST_F(TRoots, FivePointWhereBlackMakesNoThreatGivesNothing) {
    T0L =
        RatedFrom(Diagram{0, 0, {"", "", "", "..oxxx", "", "", "", "", "", "", "..........oooox"}});
    ASSERT_EQ(T0L.BGSMax, 15);
    EXPECT_TRUE(PassesOf(10).empty());
    EXPECT_EQ(TDepth, 12);
}

TEST_F(TRoots, WhiteFromOnePoint) {
    struct Case {
        const char* what;
        std::vector<layertest::Stone> stones;
        int x, y;
        int result;
        std::int32_t depth;
        int reports;
    };
    const Case cases[] = {
        {"a four that wins under the limit 4", kWhiteFourWinsUnderFour, 2, 5, 1, 4, 0},
        {"a four that never wins", StonesOf(Diagram{0, 0, {"", "", "", "..xooo"}}), 6, 3, 0, 14, 0},
        {"a point of no threat: reported in each of the six passes",
         StonesOf(Diagram{0, 0, {"", "", "", "..xooo"}}), 9, 9, 0, 14, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LayerRecord position = RatedFrom(c.stones);
        T0L = position;
        EXPECT_EQ(CT0Spy::T0BSpyPosTableOne(c.x, c.y), c.result);
        EXPECT_EQ(TDepth, c.depth);
        EXPECT_EQ(testsupport::TakeReports(),
                  std::vector<std::string>(
                      c.reports, "CT0Spy::T0BSpyPosTableOne(),switch(T0L.BGS[WY][WX])，出错 !"));
        EXPECT_EQ(std::memcmp(&T0L, &position, sizeof T0L), 0);
        EXPECT_EQ(TArea, 0u);
    }
}

// T1L holds T0L with the stone of the last first move whose ply-1 step got
// past its time test, also where that step could tell without laying it out.
TEST_F(TRoots, FirstPlyRecordHoldsTheLastTriedMove) {
    struct Case {
        const char* what;
        int bound;
        std::int64_t budget;  // 0: the clock stands still
        int x, y;             // black's stone that T1L must hold
        std::vector<layertest::Stone> black, white;
    };
    const Case cases[] = {
        {"bound 2: the last candidate, not an earlier one",
         2,
         0,
         9,
         10,
         {{6, 7, 1}, {7, 7, 1}, {7, 8, 1}},
         {{5, 7, 2}, {5, 8, 2}, {8, 8, 2}}},
        {"bound 2: ply 1 decided every try unlaid",
         2,
         0,
         11,
         10,
         {{7, 7, 1}, {8, 7, 1}, {10, 9, 1}},
         {{3, 3, 2}, {10, 8, 2}, {10, 11, 2}}},
        {"time out inside the limit-2 pass",
         10,
         5,
         8,
         7,
         {{6, 5, 1}, {7, 6, 1}, {7, 7, 1}, {4, 8, 1}},
         {{9, 6, 2}, {4, 7, 2}, {5, 7, 2}, {7, 9, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<layertest::Stone> stones;
        for (std::size_t i = 0; i < c.black.size(); ++i) {
            stones.push_back(c.black[i]);
            if (i < c.white.size()) stones.push_back(c.white[i]);
        }
        T0L = RatedFrom(stones);
        T1L = RatedFrom(Diagram{0, 0, {"x"}});
        std::uint32_t now = kStart;
        if (c.budget > 0) {
            RTimeLimit = c.budget;
            platform::SetTickSource([&now] { return now++; });
        }
        EXPECT_EQ(CT0Spy::T0RSpyPosTable(c.bound), 0);
        platform::SetTickSource(clock_.Source());
        LayerRecord expected = T0L;
        CModify::PlaceSunAndRateThreats(&expected, c.x, c.y, 1);
        EXPECT_EQ(std::memcmp(&T1L, &expected, sizeof T1L), 0);
    }
}

TEST_F(TRoots, LeavesTheMSearchAlone) {
    BFound = 1;
    BWinX = 4;
    BWinY = 5;
    BWinArea = 0x4000000;
    RWinX = RWinY = 6;
    M0L = RatedFrom(kBlackFoursAndThrees);
    const LayerRecord m0 = M0L;
    T0L = RatedFrom(kBlackWinsUnderSix);
    EXPECT_EQ(CT0Spy::T0RSpyPosTable(10), 1);
    EXPECT_EQ(BFound, 1);
    EXPECT_EQ(BWinX, 4);
    EXPECT_EQ(BWinY, 5);
    EXPECT_EQ(BWinArea, 0x4000000u);
    EXPECT_EQ(RWinX, 6);
    EXPECT_EQ(RWinY, 6);
    EXPECT_EQ(std::memcmp(&M0L, &m0, sizeof M0L), 0);
}

}  // namespace
