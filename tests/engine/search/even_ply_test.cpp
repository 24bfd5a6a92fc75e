// The even ply of both searches: the path word check and its message at
// every level, the win test with its condition after a three, the order of
// the candidates in each case of the defender's threat, the depth limit and
// the handling of refutation codes from below.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/search/m_spy.h"
#include "engine/search/t_spy.h"
#include "tests/engine/search/search_fixture.h"

namespace {

using namespace searchtest;

// The words of one instance and side at level 2.
struct EvenWords {
    const char* name;
    int (*step)();
    LayerRecord& here;
    LayerRecord& before;
    std::uint32_t& area;
    std::int32_t& depth;
    std::int32_t& notProven;
    std::int32_t& refute;
    std::int32_t& posX;
    std::int32_t& posY;
    std::int32_t& direction;  // of ply 3
    bool white;               // the attacker
};

const EvenWords kLevel2[] = {
    {"M, white", CM2Spy::M2BSpyPosTable, M2L, M1L, MArea, MDepth, MNotProven, MRefute, M2PosX,
     M2PosY, M3Direction, true},
    {"M, black", CM2Spy::M2RSpyPosTable, M2L, M1L, MArea, MDepth, MNotProven, MRefute, M2PosX,
     M2PosY, M3Direction, false},
    {"T, white", CT2Spy::T2BSpyPosTable, T2L, T1L, TArea, TDepth, TNotProven, TRefute, T2PosX,
     T2PosY, T3Direction, true},
    {"T, black", CT2Spy::T2RSpyPosTable, T2L, T1L, TArea, TDepth, TNotProven, TRefute, T2PosX,
     T2PosY, T3Direction, false},
};
const EvenWords& kMWhite = kLevel2[0];

// Black and white exchanged, for the searches of black's threats.
Diagram Swapped(Diagram d) {
    for (auto& row : d.rows) {
        for (char& c : row) c = c == 'x' ? 'o' : c == 'o' ? 'x' : c;
    }
    return d;
}

LayerRecord PositionFor(const EvenWords& w, const Diagram& d) {
    return RatedFrom(w.white ? d : Swapped(d));
}

// A try of the even ply as the odd ply below finds it.
struct Try {
    int x;
    int y;
    bool three;
    int direction;
    std::uint32_t area;
    bool operator==(const Try&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Try& t) {
    return os << "(" << t.x << "," << t.y << (t.three ? " three" : " four") << " d" << t.direction
              << " area 0x" << std::hex << t.area << std::dec << ")";
}

// White's row 3 "xooo" gives fours at (6,3) and (7,3); the pair in row 7
// gives threes at (4,7), (5,7), (8,7) and (9,7).
const Diagram kFoursAndThrees{0, 0, {"", "", "", "..xooo", "", "", "", "......oo"}};
// The same and a pair in column 9; black's open three in row 10 makes black
// threaten an open four at (9,10), where white's column pair has a three.
const Diagram kBlackOpenThree{
    0, 0, {"", "", "", "..xooo", "", "", "", ".........o", ".........o", "", "..........xxx"}};
// White's fours in row 3; black's (8,10) makes a four in row 10 and an open
// three in column 8, whose answer (8,9) is one of white's threes in row 9;
// the others stop nothing.
const Diagram kBlackFourThree{0,
                              0,
                              {"", "", "", "..xooo", "", "", "", "", "", ".........oo", "....oxxx",
                               "........x", "........x"}};
// Black's four in row 10 with its five point at (9,10), white's fours in
// row 3, and white's stones in column 9 from `rows` on row 6.
Diagram BlackFour(std::vector<std::string> column) {
    Diagram d{0, 0, {"", "", "", "..xooo", "", ""}};
    column.resize(4);
    d.rows.insert(d.rows.end(), column.begin(), column.end());
    d.rows.push_back("..........xxxxo");
    return d;
}

class EvenPly : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        SpyKind = 4;
        SpyStartTick = TStartTick = kStart;
    }

    // Runs the ply with the clock standing in for the odd ply below: each
    // try is logged, `below` acts as the deeper plies' outcome, and the try
    // ends out of time.
    std::vector<Try> Tries(const EvenWords& w, std::function<void()> below = {}) {
        std::vector<Try> tries;
        platform::SetTickSource([&] {
            const bool three = (w.area & 0x1000000) != 0;
            tries.push_back({w.posX, w.posY, three, w.direction, w.area});
            if (below) below();
            return kStart + 30000u;
        });
        w.step();
        platform::SetTickSource(clock_.Source());
        return tries;
    }

    void Prepare(const EvenWords& w, const LayerRecord& position, std::uint32_t area) {
        w.here = position;
        w.before = position;
        w.area = area;
        w.depth = 4;
        w.notProven = 1;
        w.refute = 0;
    }
};

struct LevelStep {
    const char* instance;
    char side;
    int level;
    int (*step)();
};

const LevelStep kEverySteps[] = {
    {"M", 'B', 2, &CM2Spy::M2BSpyPosTable},    {"M", 'B', 4, &CM4Spy::M4BSpyPosTable},
    {"M", 'B', 6, &CM6Spy::M6BSpyPosTable},    {"M", 'B', 8, &CM8Spy::M8BSpyPosTable},
    {"M", 'B', 10, &CM10Spy::M10BSpyPosTable}, {"M", 'B', 12, &CM12Spy::M12BSpyPosTable},
    {"M", 'B', 14, &CM14Spy::M14BSpyPosTable}, {"M", 'B', 16, &CM16Spy::M16BSpyPosTable},
    {"M", 'B', 18, &CM18Spy::M18BSpyPosTable}, {"M", 'B', 20, &CM20Spy::M20BSpyPosTable},
    {"M", 'B', 22, &CM22Spy::M22BSpyPosTable}, {"M", 'B', 24, &CM24Spy::M24BSpyPosTable},
    {"M", 'R', 2, &CM2Spy::M2RSpyPosTable},    {"M", 'R', 4, &CM4Spy::M4RSpyPosTable},
    {"M", 'R', 6, &CM6Spy::M6RSpyPosTable},    {"M", 'R', 8, &CM8Spy::M8RSpyPosTable},
    {"M", 'R', 10, &CM10Spy::M10RSpyPosTable}, {"M", 'R', 12, &CM12Spy::M12RSpyPosTable},
    {"M", 'R', 14, &CM14Spy::M14RSpyPosTable}, {"M", 'R', 16, &CM16Spy::M16RSpyPosTable},
    {"M", 'R', 18, &CM18Spy::M18RSpyPosTable}, {"M", 'R', 20, &CM20Spy::M20RSpyPosTable},
    {"M", 'R', 22, &CM22Spy::M22RSpyPosTable}, {"M", 'R', 24, &CM24Spy::M24RSpyPosTable},
    {"T", 'B', 2, &CT2Spy::T2BSpyPosTable},    {"T", 'B', 4, &CT4Spy::T4BSpyPosTable},
    {"T", 'B', 6, &CT6Spy::T6BSpyPosTable},    {"T", 'B', 8, &CT8Spy::T8BSpyPosTable},
    {"T", 'B', 10, &CT10Spy::T10BSpyPosTable}, {"T", 'B', 12, &CT12Spy::T12BSpyPosTable},
    {"T", 'B', 14, &CT14Spy::T14BSpyPosTable}, {"T", 'B', 16, &CT16Spy::T16BSpyPosTable},
    {"T", 'B', 18, &CT18Spy::T18BSpyPosTable}, {"T", 'B', 20, &CT20Spy::T20BSpyPosTable},
    {"T", 'B', 22, &CT22Spy::T22BSpyPosTable}, {"T", 'B', 24, &CT24Spy::T24BSpyPosTable},
    {"T", 'R', 2, &CT2Spy::T2RSpyPosTable},    {"T", 'R', 4, &CT4Spy::T4RSpyPosTable},
    {"T", 'R', 6, &CT6Spy::T6RSpyPosTable},    {"T", 'R', 8, &CT8Spy::T8RSpyPosTable},
    {"T", 'R', 10, &CT10Spy::T10RSpyPosTable}, {"T", 'R', 12, &CT12Spy::T12RSpyPosTable},
    {"T", 'R', 14, &CT14Spy::T14RSpyPosTable}, {"T", 'R', 16, &CT16Spy::T16RSpyPosTable},
    {"T", 'R', 18, &CT18Spy::T18RSpyPosTable}, {"T", 'R', 20, &CT20Spy::T20RSpyPosTable},
    {"T", 'R', 22, &CT22Spy::T22RSpyPosTable}, {"T", 'R', 24, &CT24Spy::T24RSpyPosTable},
};

TEST_F(EvenPly, WrongPathWordIsReportedByEveryStep) {
    // The texts of two levels as written; the others follow their pattern.
    const std::string m14 = "CM14Spy::M14BSpyPosTable(),MArea，出错 !";
    const std::string t2 = "CT2Spy::T2RSpyPosTable(),TArea，出错 !";
    for (const LevelStep& s : kEverySteps) {
        SCOPED_TRACE(std::string(s.instance) + s.side + std::to_string(s.level));
        const std::string n = std::to_string(s.level);
        const bool m = s.instance[0] == 'M';
        (m ? MArea : TArea) = 0;
        (m ? MNotProven : TNotProven) = 7;
        s.step();
        const std::string expected = std::string("C") + s.instance + n + "Spy::" + s.instance + n +
                                     s.side + "SpyPosTable()," + s.instance + "Area，出错 !";
        EXPECT_EQ(testsupport::TakeReports(), std::vector<std::string>{expected});
        if (m && s.side == 'B' && s.level == 14) {
            EXPECT_EQ(expected, m14);
        }
        if (!m && s.side == 'R' && s.level == 2) {
            EXPECT_EQ(expected, t2);
        }
        EXPECT_EQ((m ? MNotProven : TNotProven), 7);
        EXPECT_EQ((m ? MArea : TArea), 0u);
    }
}

TEST_F(EvenPly, PathWordKeepsOnlyThePairsAboveThePly) {
    struct Case {
        int (*step)();
        std::uint32_t area;
        bool accepted;
    };
    const Case cases[] = {
        {CM2Spy::M2BSpyPosTable, 0x4000000, true},   // a three at ply 0
        {CM2Spy::M2BSpyPosTable, 0x8000000, true},   // a four at ply 0
        {CM2Spy::M2BSpyPosTable, 0xC000000, false},  // both
        {CM2Spy::M2BSpyPosTable, 0, false},
        {CM2Spy::M2BSpyPosTable, 0x4000001, false},  // a bit below the pair
        {CM4Spy::M4BSpyPosTable, 0x9000000, true},   // the pair of ply 0 is not checked
        {CM4Spy::M4BSpyPosTable, 0x3000000, false},
        {CM24Spy::M24BSpyPosTable, 0xAAAAA90, true},
        {CM24Spy::M24BSpyPosTable, 0x20, true},
        {CM24Spy::M24BSpyPosTable, 0x30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.area);
        LayerTable[MLayerSlot(2)] = LayerTable[MLayerSlot(4)] = LayerTable[MLayerSlot(24)] =
            layertest::EmptyRecord();
        MArea = c.area;
        c.step();
        EXPECT_EQ(testsupport::TakeReports().empty(), c.accepted);
        EXPECT_EQ(MArea, c.area);
    }
}

// White's open three in row 5 lets white make an open four: a win whenever
// black has no four to make.
const Diagram kWhiteOpenThree{0, 0, {"", "", "", "..xooo", "", ".....ooo"}};

TEST_F(EvenPly, GrantedWinAfterAFourIsProvenByTheLadderAlone) {
    for (const EvenWords& w : kLevel2) {
        SCOPED_TRACE(w.name);
        Prepare(w, PositionFor(w, kWhiteOpenThree), 0x8000000);
        w.depth = 10;
        M0PosX = 3;
        M0PosY = 11;
        BWinX = BWinY = RWinX = RWinY = -1;
        BWinArea = 0;
        EXPECT_TRUE(Tries(w).empty());  // no candidate is tried
        EXPECT_EQ(w.notProven, 0);
        EXPECT_EQ(w.refute, 0);
        const bool m = &w.area == &MArea;
        // Only the M search keeps results, white's with its path word.
        EXPECT_EQ(BWinX, m && w.white ? 3 : -1);
        EXPECT_EQ(BWinY, m && w.white ? 11 : -1);
        EXPECT_EQ(BWinArea, m && w.white ? 0x8000000u : 0u);
        EXPECT_EQ(RWinX, m && !w.white ? 3 : -1);
        EXPECT_EQ(RWinY, m && !w.white ? 11 : -1);
    }
}

TEST_F(EvenPly, RefutedWinAfterAFourEndsThePlyWithItsCode) {
    // White's (8,5) makes a four and an open three (13), but black's block
    // of the four at (9,5) makes black's own four: the node refutes it.
    const Diagram d{
        0,
        0,
        {"", "", "", "", "", "....xooo", "........ox", "........ox", ".........x", ".........o"}};
    Prepare(kMWhite, RatedFrom(d), 0x8000000);
    ASSERT_EQ(M2L.BGSMax, 13);
    ASSERT_EQ(M2L.RGS[5][9], 11);
    MDepth = 10;
    EXPECT_TRUE(Tries(kMWhite).empty());
    EXPECT_EQ(MNotProven, 1);
    EXPECT_EQ(MRefute, 2);
}

TEST_F(EvenPly, AfterAThreeTheDefendersAnswerMustNotHaveMadeAFour) {
    // The record of ply 1 is read only at white's best point there: black's
    // verdict at it tells whether black's answer also made a four.
    struct Case {
        int blackVerdict;
        bool proven;
    };
    const Case cases[] = {{10, true}, {11, false}, {12, true}, {13, false}, {15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blackVerdict);
        Prepare(kMWhite, RatedFrom(kWhiteOpenThree), 0x4000000);
        M1L.RGS[M1L.BGSMaxY][M1L.BGSMaxX] = c.blackVerdict;
        const std::vector<Try> tries = Tries(kMWhite);
        EXPECT_EQ(MNotProven, c.proven ? 0 : 1);
        // A win that is not taken is searched on like any position.
        EXPECT_EQ(tries.empty(), c.proven);
    }
}

TEST_F(EvenPly, CandidatesFollowTheDefendersThreat) {
    auto four = [](int x, int y, int d, std::uint32_t area) { return Try{x, y, false, d, area}; };
    auto three = [](int x, int y, int d, std::uint32_t area) { return Try{x, y, true, d, area}; };
    const std::uint32_t afterFour = 0x8000000;
    const std::uint32_t afterThree = 0x4000000;
    struct Case {
        const char* what;
        Diagram diagram;
        std::uint32_t area;
        std::vector<std::pair<int, int>> blackVerdicts;  // (x, y) set to the verdict
        std::vector<int> verdicts;
        std::vector<Try> expected;
    };
    const Case cases[] = {
        {"no threat of black: fours, then threes, in board order",
         kFoursAndThrees,
         afterFour,
         {},
         {},
         {four(6, 3, 1, 0xA000000), four(7, 3, 1, 0xA000000), three(4, 7, 1, 0x9000000),
          three(5, 7, 1, 0x9000000), three(8, 7, 1, 0x9000000), three(9, 7, 1, 0x9000000)}},
        {"after a three, no point where black's stone would make a four or more",
         kFoursAndThrees,
         afterThree,
         {{7, 3}, {4, 7}, {5, 7}, {9, 7}},
         {11, 13, 12, 10},
         {four(6, 3, 1, 0x6000000), three(5, 7, 1, 0x5000000), three(8, 7, 1, 0x5000000),
          three(9, 7, 1, 0x5000000)}},
        {"black threatens an open four: the threes that stop it, then every four",
         kBlackOpenThree,
         afterThree,
         {},
         {},
         {three(9, 10, 2, 0x5000000), four(6, 3, 1, 0x6000000), four(7, 3, 1, 0x6000000)}},
        {"black threatens a four-three: the threes that stop it, then every four",
         kBlackFourThree,
         afterFour,
         {},
         {},
         {three(8, 9, 1, 0x9000000), four(6, 3, 1, 0xA000000), four(7, 3, 1, 0xA000000)}},
        {"black's five point, where white makes a three",
         BlackFour({"", "", ".........o", ".........o"}),
         afterFour,
         {},
         {},
         {three(9, 10, 2, 0x9000000)}},
        {"black's five point, where white makes a four",
         BlackFour({".........x", ".........o", ".........o", ".........o"}),
         afterFour,
         {},
         {},
         {four(9, 10, 2, 0xA000000)}},
        {"black's five point, where white makes no threat: fours elsewhere wait",
         BlackFour({}),
         afterFour,
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerRecord position = RatedFrom(c.diagram);
        for (std::size_t i = 0; i < c.blackVerdicts.size(); ++i) {
            position.RGS[c.blackVerdicts[i].second][c.blackVerdicts[i].first] = c.verdicts[i];
        }
        Prepare(kMWhite, position, c.area);
        EXPECT_EQ(Tries(kMWhite), c.expected);
        EXPECT_EQ(MArea, c.area);
    }
}

TEST_F(EvenPly, DepthLimitAllowsAMoveFromTwoPliesAhead) {
    struct Case {
        std::int32_t depth;
        bool tries;
    };
    for (const Case c : {Case{2, false}, Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.depth);
        Prepare(kMWhite, RatedFrom(kFoursAndThrees), 0x8000000);
        MDepth = c.depth;
        EXPECT_EQ(Tries(kMWhite).empty(), !c.tries);
    }
}

TEST_F(EvenPly, LastLevelOnlyTestsForTheWin) {
    M24L = RatedFrom(kFoursAndThrees);
    M23L = M24L;
    MArea = 0xAAAAAA0;
    MDepth = 40;
    MNotProven = 1;
    LayerRecord table[64];
    std::memcpy(table, LayerTable, sizeof table);
    EXPECT_TRUE(Tries({"M, white", CM24Spy::M24BSpyPosTable, M24L, M23L, MArea, MDepth, MNotProven,
                       MRefute, M22PosX, M22PosY, M23Direction, true})
                    .empty());
    EXPECT_EQ(std::memcmp(table, LayerTable, sizeof table), 0);
    EXPECT_EQ(MNotProven, 1);
}

TEST_F(EvenPly, RefutationFromBelowNamesThePlyThatGivesUpItsMove) {
    struct Case {
        const char* what;
        std::int32_t code;  // left by the plies below the first try
        std::int32_t notProven;
        std::size_t tries;
        std::int32_t codeAfter;
    };
    const Case cases[] = {
        {"this ply's own mark: cleared, the next move is tried", 4, 1, 6, 0},
        {"the root's mark: passed up at once", 2, 1, 1, 2},
        {"a win below: done at once", 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(kMWhite, RatedFrom(kFoursAndThrees), 0x8000000);
        bool first = true;
        const std::vector<Try> tries = Tries(kMWhite, [&] {
            if (!first) return;
            first = false;
            MRefute = c.code;
            MNotProven = c.notProven;
        });
        EXPECT_EQ(tries.size(), c.tries);
        EXPECT_EQ(MRefute, c.codeAfter);
        EXPECT_EQ(MArea, 0x8000000u);
    }
}

// White's four at (6,3) is blocked at (7,3); its stone then gives the point
// (8,5) two open threes, a diagonal one through (7,4) and a column one.
const Diagram kFourThenDoubleThree{
    0, 0, {"", "", "", "..xooo", ".......o", "", "........o", "........o"}};

TEST_F(EvenPly, ProofDeepInThePathKeepsEveryPairAboveIt) {
    struct Case {
        int (*step)();
        int level;
        std::uint32_t area;  // the pairs of the plies above
        std::uint32_t proven;
    };
    const Case cases[] = {
        // Fours at every attacking ply: 0xAAAAAA0 while ply 23 runs.
        {CM22Spy::M22BSpyPosTable, 22, 0xAAAAA80, 0xAAAAAA0},
        // Three, four, three, four, then the four of ply 8.
        {CM8Spy::M8BSpyPosTable, 8, 0x6600000, 0x6680000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const LayerRecord position = RatedFrom(kFourThenDoubleThree);
        // The records of the path above: black has nothing to counter with.
        for (int n = 0; n <= c.level; ++n) LayerTable[MLayerSlot(n)] = position;
        MArea = c.area;
        MDepth = c.level + 2;
        MNotProven = 1;
        M0PosX = 12;
        M0PosY = 1;
        c.step();
        EXPECT_EQ(MNotProven, 0);
        EXPECT_EQ(BWinArea, c.proven);
        EXPECT_EQ(BWinX, 12);
        EXPECT_EQ(BWinY, 1);
        EXPECT_EQ(MArea, c.area);
        // The win came at the next even ply, after white's four and the block.
        const LayerRecord& won = LayerTable[MLayerSlot(c.level + 2)];
        EXPECT_EQ(StoneAt(won, 6, 3), 2);
        EXPECT_EQ(StoneAt(won, 7, 3), 1);
        EXPECT_EQ(won.BGSMax, 12);
    }
}

}  // namespace
