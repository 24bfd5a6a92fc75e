// The refutation ladder: which plies of the path it hands to the
// defender's counter-fours, the final threat node, the lowest refuted ply,
// and that it changes no record or word of the search.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/search/q0_verify.h"
#include "tests/engine/search/search_fixture.h"

namespace {

using namespace searchtest;

// Positions with black (the defender) to move.
// Black's closed three makes fours; with the open three in row 10 black
// wins after either four is blocked: counter-fours refute.
const Diagram kCounterFours{0, 0, {"", "", "", "..oxxx", "", "", "", "", "", "", "...xxx"}};
// Black's pair: verdicts of 10 at most, never handed to the check.
const Diagram kBlackTen{0, 0, {"", "", "", "", "", "", "", "", "", "", "...xx"}};
// Positions with white to move, granted by the win table.
// White's four-three at (8,5), where black's block at (9,5) makes a four.
const Diagram kNodeRefuted{
    0, 0, {"", "", "", "", "", "....xooo", "........ox", "........ox", ".........x", ".........o"}};
// The same four-three with black's fours elsewhere.
const Diagram kNodeStands{
    0, 0, {"", "", "", "", "", "....xooo", "........o", "........o", "", "", "", "", "..oxxx"}};

class Ladder : public SearchTest {};

TEST_F(Ladder, ThreesOfThePathAndTheFinalThreat) {
    struct Case {
        const char* what;
        std::uint32_t area;           // pairs of plies 0, 2 and 4
        std::vector<Diagram> boards;  // records of plies 1 to 6
        int result;
    };
    const Case cases[] = {
        {"fours only: the plies are skipped, the node stands",
         0xA800000,
         {kCounterFours, kCounterFours, kCounterFours, kCounterFours, kCounterFours, kNodeStands},
         0},
        {"fours only: the node is refuted",
         0xA800000,
         {kCounterFours, kCounterFours, kCounterFours, kCounterFours, kCounterFours, kNodeRefuted},
         6},
        {"the three of ply 2 is refuted",
         0x9800000,
         {kBlackTen, kBlackTen, kCounterFours, kBlackTen, kBlackTen, kNodeRefuted},
         4},
        {"the lowest refuted three is named",
         0x5400000,
         {kCounterFours, kBlackTen, kCounterFours, kBlackTen, kCounterFours, kNodeRefuted},
         2},
        {"a defender's maximum of 10 is not checked",
         0x5400000,
         {kBlackTen, kCounterFours, kBlackTen, kCounterFours, kBlackTen, kNodeStands},
         0},
        {"the three of ply 4, after fours",
         0xA400000,
         {kCounterFours, kBlackTen, kCounterFours, kBlackTen, kCounterFours, kNodeStands},
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int j = 1; j <= 6; ++j) LayerTable[MLayerSlot(j)] = RatedFrom(c.boards[j - 1]);
        MArea = c.area;
        QRefuted = 1;
        LayerRecord path[6];
        std::memcpy(path, &LayerTable[MLayerSlot(6)], sizeof path);
        EXPECT_EQ(CQ0Verify::M6BVerify(), c.result);
        EXPECT_EQ(std::memcmp(path, &LayerTable[MLayerSlot(6)], sizeof path), 0);
        EXPECT_EQ(MArea, c.area);
    }
}

TEST_F(Ladder, EachInstanceAndSideReadsItsOwnPath) {
    auto black = [](Diagram d) {
        for (auto& row : d.rows) {
            for (char& ch : row) ch = ch == 'x' ? 'o' : ch == 'o' ? 'x' : ch;
        }
        return d;
    };
    struct Case {
        const char* what;
        int (*ladder)();
        bool m;
        bool white;
        Diagram ply1;
        Diagram ply2;
        int result;
    };
    const Case cases[] = {
        {"M, white: the root's three", CQ0Verify::M2BVerify, true, true, kCounterFours, kNodeStands,
         2},
        {"M, white: the node", CQ0Verify::M2BVerify, true, true, kBlackTen, kNodeRefuted, 2},
        {"M, white: both stand", CQ0Verify::M2BVerify, true, true, kBlackTen, kNodeStands, 0},
        {"M, black: the root's three", CQ0Verify::M2RVerify, true, false, black(kCounterFours),
         black(kNodeStands), 2},
        {"T, white: the node", CQ0Verify::T2BVerify, false, true, kBlackTen, kNodeRefuted, 2},
        {"T, black: both stand", CQ0Verify::T2RVerify, false, false, black(kBlackTen),
         black(kNodeStands), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The other instance holds a three that would be refuted.
        const LayerRecord refutable = RatedFrom(c.white ? kCounterFours : black(kCounterFours));
        LayerTable[MLayerSlot(1)] = LayerTable[TLayerSlot(1)] = refutable;
        MArea = TArea = 0x4000000;
        LayerTable[c.m ? MLayerSlot(1) : TLayerSlot(1)] = RatedFrom(c.ply1);
        LayerTable[c.m ? MLayerSlot(2) : TLayerSlot(2)] = RatedFrom(c.ply2);
        EXPECT_EQ(c.ladder(), c.result);
    }
}

// Every win found under a three asks for the defender's counter-fours after
// it again: the same record gives the same answer, and a record that
// changed (even in the same ply) is checked anew.
TEST_F(Ladder, ACheckedThreeAnswersAgainOnlyForItsOwnRecord) {
    const Diagram kFoursWithoutWin{0, 0, {"", "", "", "..oxxx"}};
    struct Step {
        Diagram ply1;
        int result;
    };
    const Step steps[] = {{kCounterFours, 2},    {kCounterFours, 2},    {kFoursWithoutWin, 0},
                          {kFoursWithoutWin, 0}, {kCounterFours, 2},    {kBlackTen, 0},
                          {kCounterFours, 2}};
    M2L = RatedFrom(kNodeStands);
    for (const Step& step : steps) {
        M1L = RatedFrom(step.ply1);
        MArea = 0x4000000;
        QRefuted = 1;
        EXPECT_EQ(CQ0Verify::M2BVerify(), step.result);
        EXPECT_EQ(QRefuted, step.result == 2 ? 1 : 0);
    }
}

}  // namespace
