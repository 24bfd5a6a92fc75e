// The roots of the M search: the passes under the depth maxima, the order
// of the first moves when black threatens or has a five point, the first
// move and path word of a success, and the check of white's double threats
// against black's counter-fours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/search/m_spy.h"
#include "tests/engine/search/search_fixture.h"

namespace {

using namespace searchtest;

// A first move as ply 1 finds it.
struct First {
    int x;
    int y;
    std::uint32_t area;
    std::int32_t depth;
    bool operator==(const First&) const = default;
};
std::ostream& operator<<(std::ostream& os, const First& f) {
    return os << "(" << f.x << "," << f.y << " area 0x" << std::hex << f.area << std::dec
              << " depth " << f.depth << ")";
}

class MRoots : public SearchTest {
protected:
    // Runs a root with the clock standing in for ply 1: the root's own
    // reading starts the budget, every later one (ply 1 of each try) logs
    // the try and puts it out of time.
    std::vector<First> Firsts(int (*root)(), const LayerRecord& position) {
        M0L = position;
        std::vector<First> firsts;
        bool started = false;
        platform::SetTickSource([&] {
            if (!started) {
                started = true;
                return kStart;
            }
            firsts.push_back({M0PosX, M0PosY, MArea, MDepth});
            return kStart + 30000u;
        });
        EXPECT_EQ(root(), 0);
        platform::SetTickSource(clock_.Source());
        return firsts;
    }
};

// White's fours at (6,3), (7,3) and threes at (4,7), (5,7), (8,7), (9,7).
const Diagram kFoursAndThrees{0, 0, {"", "", "", "..xooo", "", "", "", "......oo"}};

TEST_F(MRoots, PassesDeepenByTwoBelowTheMaximum) {
    struct Case {
        std::int32_t maximum;
        std::vector<std::int32_t> passes;
        std::int32_t depthAfter;
    };
    const Case cases[] = {
        {2, {}, 2},
        {1, {}, 2},
        {3, {2}, 4},
        {19, {2, 4, 6, 8, 10, 12, 14, 16, 18}, 20},
        {21, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, 22},
        {23, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}, 24},
    };
    for (const Case& c : cases) {
        for (const bool white : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.maximum << (white ? " white" : " black"));
            BMaxDepth = white ? c.maximum : 40;
            RMaxDepth = white ? 40 : c.maximum;
            Diagram d = kFoursAndThrees;
            if (!white) {
                for (auto& row : d.rows) {
                    for (char& ch : row) ch = ch == 'x' ? 'o' : ch == 'o' ? 'x' : ch;
                }
            }
            const std::vector<First> firsts =
                Firsts(white ? CM0Spy::M0BSpyPosTable : CM0Spy::M0RSpyPosTable, RatedFrom(d));
            std::vector<std::int32_t> passes;
            for (const First& f : firsts) {
                if (passes.empty() || passes.back() != f.depth) passes.push_back(f.depth);
            }
            EXPECT_EQ(passes, c.passes);
            EXPECT_EQ(firsts.size(), 6 * c.passes.size());  // every move in every pass
            EXPECT_EQ(MDepth, c.depthAfter);
            EXPECT_EQ(MArea, 0u);
            EXPECT_EQ(white ? BFound : RFound, 0);
        }
    }
}

TEST_F(MRoots, FirstMovesFollowTheDefendersThreat) {
    BMaxDepth = RMaxDepth = 3;
    struct Case {
        const char* what;
        int (*root)();
        Diagram diagram;
        std::vector<First> expected;
    };
    const Case cases[] = {
        {"no threat of black: fours, then threes, in board order",
         CM0Spy::M0BSpyPosTable,
         kFoursAndThrees,
         {{6, 3, 0x8000000, 2},
          {7, 3, 0x8000000, 2},
          {4, 7, 0x4000000, 2},
          {5, 7, 0x4000000, 2},
          {8, 7, 0x4000000, 2},
          {9, 7, 0x4000000, 2}}},
        {"black threatens an open four: the threes that stop it, then the fours",
         CM0Spy::M0BSpyPosTable,
         {0,
          0,
          {"", "", "", "..xooo", "", "", "", ".........o", ".........o", "", "..........xxx"}},
         {{9, 10, 0x4000000, 2}, {6, 3, 0x8000000, 2}, {7, 3, 0x8000000, 2}}},
        {"white's five point, where black makes a four",
         CM0Spy::M0RSpyPosTable,
         {0,
          0,
          {"", "", "", "..oxxx", "", "", ".........o", ".........x", ".........x", ".........x",
           "..........oooox"}},
         {{9, 10, 0x8000000, 2}}},
        {"white's five point, where black makes no threat",
         CM0Spy::M0RSpyPosTable,
         {0, 0, {"", "", "", "..oxxx", "", "", "", "", "", "", "..........oooox"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Firsts(c.root, RatedFrom(c.diagram)), c.expected);
    }
}

TEST_F(MRoots, WhiteRootRefusesBlacksFivePoint) {
    M0L = RatedFrom(Diagram{0, 0, {"", "", "", "..xooo", "", "", "", "", "", "", "..xxxx"}});
    ASSERT_EQ(M0L.RGSMax, 15);
    EXPECT_EQ(CM0Spy::M0BSpyPosTable(), 0);
    EXPECT_EQ(
        testsupport::TakeReports(),
        std::vector<std::string>{" CM0Spy::M0BSpyPosTable(),switch(M0L.RGSMax)，case 15,出错 !"});
    EXPECT_EQ(BFound, 0);
}

TEST_F(MRoots, SuccessIsTheFirstWinningMoveOfTheShallowestPass) {
    struct Case {
        const char* what;
        int (*root)();
        bool white;
        Diagram diagram;
        First expected;
    };
    const Case cases[] = {
        // The four at (6,3) leaves the open three in row 12: a win at ply 2.
        {"fours come first",
         CM0Spy::M0BSpyPosTable,
         true,
         {0, 0, {"", "", "", "..xooo", "", "", "", "", "", "", "", "", "...ooo"}},
         {6, 3, 0x8000000, 2}},
        // Black's open three in row 10: the three at (9,10) stops it and
        // wins, before any four.
        {"the list's threes come first",
         CM0Spy::M0BSpyPosTable,
         true,
         {0,
          0,
          {"", "", "", "..xooo", "", "", "", ".........o", ".........o", "", "..........xxx", "",
           "...ooo"}},
         {9, 10, 0x4000000, 2}},
        {"black's win",
         CM0Spy::M0RSpyPosTable,
         false,
         {0, 0, {"", "", "", "..oxxx", "", "", "", "", "", "", "", "", "...xxx"}},
         {6, 3, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        M0L = RatedFrom(c.diagram);
        BWinArea = 0;
        BFound = RFound = 0;
        EXPECT_EQ(c.root(), 1);
        EXPECT_EQ(c.white ? BFound : RFound, 1);
        EXPECT_EQ(c.white ? RFound : BFound, 0);
        const First found{c.white ? BWinX : RWinX, c.white ? BWinY : RWinY, BWinArea, MDepth};
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(MArea, 0u);
    }
}

TEST_F(MRoots, DoubleThreatAgainstBlacksCounterFours) {
    // White's (8,5) makes two open threes (diagonal and column 8); black's
    // closed three in row 8 makes a four at the column's answer (8,8), and
    // white must block at (7,8).
    const std::vector<std::string> doubleThree{"",         "", "",          "......o",
                                               ".......o", "", "........o", "........o"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> rows = doubleThree;
        rows.resize(std::max(rows.size(), extra.size()));
        for (std::size_t i = 0; i < extra.size(); ++i) {
            if (!extra[i].empty()) rows[i] = extra[i];
        }
        return Diagram{0, 0, rows};
    };
    // White's (8,5) makes a four in row 5 and an open three in column 8;
    // black must block at (9,5), which makes black's four with (9,4) to
    // block.
    const std::vector<std::string> fourThree{
        "", "", "", "", "", "....xooo", "........ox", "........ox", ".........x", ".........o"};
    struct Case {
        const char* what;
        Diagram diagram;
        int result;
        int x, y;  // remembered point, (-1, -1) when none
    };
    const Case cases[] = {
        {"double three, no counter-four", with({}), 0, -1, -1},
        {"double three, the block makes no threat",
         with({"", "", "", "", "", "", "", "", ".........xxxo"}), 2, -1, -1},
        {"double three, the block makes a three",
         with({"", "", "", "", "", "", "", "", ".........xxxo", ".......o", ".......o"}), 1, 7, 8},
        {"four-three, the block makes no threat", {0, 0, fourThree}, 2, -1, -1},
        {"four-three, the block makes a three",
         {0,
          0,
          {"", "", "", "", "..........oo", "....xooo", "........ox", "........ox", ".........x",
           ".........o"}},
         1,
         9,
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LayerRecord position = RatedFrom(c.diagram);
        M0L = position;
        VerifyM0BX = VerifyM0BY = -1;
        EXPECT_EQ(CM0Spy::VerifyM0B(8, 5), c.result);
        EXPECT_EQ(VerifyM0BX, c.x);
        EXPECT_EQ(VerifyM0BY, c.y);
        EXPECT_EQ(std::memcmp(&M0L, &position, sizeof M0L), 0);
    }
}

}  // namespace
