// White's fours-only search: the root's passes and refusals, a win found by
// fours, the budget, and the even ply that records a win itself, runs the
// ladder only for double threats and answers black's five point.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/search/m_spy.h"
#include "tests/engine/search/search_fixture.h"

namespace {

using namespace searchtest;

// White's fours at (6,3) and (7,3); the open three in row 12 wins after
// either is blocked.
const Diagram kFourThenOpenFour{
    0, 0, {"", "", "", "..xooo", "", "", "", "", "", "", "", "", "...ooo"}};

class FoursOnly : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        SpyKind = 2;
    }
};

TEST_F(FoursOnly, RootWithoutAWin) {
    struct Case {
        const char* what;
        Diagram diagram;
        std::int32_t maximum;
        std::int32_t depthAfter;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"no four of white", {0, 0, {"", "", "", "", "", "", "", "......oo"}}, 19, 20, {}},
        {"fours that lead nowhere", {0, 0, {"", "", "", "..xooo"}}, 19, 20, {}},
        {"a maximum of 2 allows no pass", kFourThenOpenFour, 2, 2, {}},
        {"black's five point",
         {0, 0, {"", "", "", "..xooo", "", "", "", "", "", "", "..xxxx"}},
         19,
         2,
         {" CM0Spy::M0BSpyPosTable4(),switch(M0L.RGSMax)，case 15,出错 !"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        M0L = RatedFrom(c.diagram);
        BMaxDepth = c.maximum;
        MDepth = 2;
        const LayerRecord sentinel = RatedFrom(Diagram{0, 0, {"x"}});
        if (c.maximum <= 2) M1L = sentinel;
        // The flag and the code are the other searches' words.
        MNotProven = 0;
        MRefute = 6;
        EXPECT_EQ(CM0Spy::M0BSpyPosTable4(), 0);
        EXPECT_EQ(MNotProven, 0);
        EXPECT_EQ(MRefute, 6);
        EXPECT_EQ(BFound, 0);
        EXPECT_EQ(MDepth, c.depthAfter);
        EXPECT_EQ(SpyKind, 2);
        EXPECT_EQ(testsupport::TakeReports(), c.reports);
        if (c.maximum <= 2) {
            EXPECT_EQ(std::memcmp(&M1L, &sentinel, sizeof M1L), 0);
        }
    }
}

TEST_F(FoursOnly, RootFindsTheFirstFourOfTheShallowestPass) {
    struct Case {
        const char* what;
        Diagram diagram;
    };
    // Black's open three in column 12 threatens an open four; the points
    // that stop it do not narrow white's fours.
    Diagram blackThreat = kFourThenOpenFour;
    blackThreat.rows[6] = blackThreat.rows[7] = blackThreat.rows[8] = "............x";
    const Case cases[] = {
        {"no threat of black", kFourThenOpenFour},
        {"black threatens an open four", blackThreat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        M0L = RatedFrom(c.diagram);
        BFound = 0;
        BWinArea = 0;
        EXPECT_EQ(CM0Spy::M0BSpyPosTable4(), 1);
        EXPECT_EQ(BFound, 1);
        EXPECT_EQ(BWinX, 6);
        EXPECT_EQ(BWinY, 3);
        EXPECT_EQ(BWinArea, 0x8000000u);
        EXPECT_EQ(MDepth, 2);
        EXPECT_EQ(MArea, 0u);
    }
}

TEST_F(FoursOnly, SpentBudgetEndsEveryFourAtPlyOne) {
    M0L = RatedFrom(kFourThenOpenFour);
    const LayerRecord sentinel = RatedFrom(Diagram{0, 0, {"x"}});
    M1L = sentinel;
    BTimeLimit = 20000;
    int readings = 0;
    platform::SetTickSource([&] { return readings++ == 0 ? kStart : kStart + 20001u; });
    EXPECT_EQ(CM0Spy::M0BSpyPosTable4(), 0);
    platform::SetTickSource(clock_.Source());
    EXPECT_EQ(BFound, 0);
    EXPECT_EQ(MDepth, 20);
    EXPECT_EQ(std::memcmp(&M1L, &sentinel, sizeof M1L), 0);
}

// The fours-only ply of level 2, its tries logged at the time test of ply 3
// and ended there.
struct Tried {
    int x;
    int y;
    bool operator==(const Tried&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Tried& t) {
    return os << "(" << t.x << "," << t.y << ")";
}

TEST_F(FoursOnly, EvenPlyRecordsAWinOrTriesFours) {
    struct Case {
        const char* what;
        Diagram diagram;
        std::int32_t foundBefore;
        bool recorded;
        bool ladder;
        std::vector<Tried> tries;
    };
    // White's (8,5) makes a four and an open three; where black's column
    // holds a closed three, black's block at (9,5) is black's own four.
    const Diagram fourThreeRefuted{
        0,
        0,
        {"", "", "", "", "", "....xooo", "........ox", "........ox", ".........x", ".........o"}};
    // The same where black's fours are elsewhere (row 12).
    const Diagram fourThreeStands{
        0, 0, {"", "", "", "", "", "....xooo", "........o", "........o", "", "", "", "", "..oxxx"}};
    const Case cases[] = {
        {"an open four point wins without the ladder", kFourThenOpenFour, 0, true, false, {}},
        {"a four-three that black's block refutes", fourThreeRefuted, 0, false, true, {}},
        {"a four-three that stands", fourThreeStands, 0, true, true, {}},
        {"no win: every four in board order",
         {0, 0, {"", "", "", "..xooo"}},
         0,
         false,
         false,
         {{6, 3}, {7, 3}}},
        {"black threatens an open four: every four all the same",
         {0, 0, {"", "", "", "..xooo", "", "", "", "", "", "", "..........xxx"}},
         0,
         false,
         false,
         {{6, 3}, {7, 3}}},
        {"a win already recorded: nothing more",
         {0, 0, {"", "", "", "..xooo"}},
         1,
         false,
         false,
         {}},
        {"black's five point, where white makes a four: only that point",
         {0,
          0,
          {"", "", "", "..xooo", "", "", ".........x", ".........o", ".........o", ".........o",
           "..........xxxxo"}},
         0,
         false,
         false,
         {{9, 10}}},
        {"black's five point, where white makes no four: nothing",
         {0,
          0,
          {"", "", "", "..xooo", "", "", "", "", ".........o", ".........o", "..........xxxxo"}},
         0,
         false,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        M2L = RatedFrom(c.diagram);
        M1L = M2L;
        MArea = 0x8000000;
        MDepth = 4;
        BFound = c.foundBefore;
        BWinX = BWinY = -1;
        BWinArea = 0;
        M0PosX = 2;
        M0PosY = 13;
        const LayerRecord sentinel = RatedFrom(Diagram{0, 0, {"x"}});
        Q0L = sentinel;
        std::vector<Tried> tries;
        platform::SetTickSource([&] {
            tries.push_back({M2PosX, M2PosY});
            EXPECT_EQ(MArea, 0xA000000u);
            return kStart + 30000u;
        });
        CM2Spy::M2BSpyPosTable4();
        platform::SetTickSource(clock_.Source());
        EXPECT_EQ(tries, c.tries);
        EXPECT_EQ(BFound, c.recorded ? 1 : c.foundBefore);
        EXPECT_EQ(BWinX, c.recorded ? 2 : -1);
        EXPECT_EQ(BWinY, c.recorded ? 13 : -1);
        EXPECT_EQ(BWinArea, c.recorded ? 0x8000000u : 0u);
        EXPECT_EQ(std::memcmp(&Q0L, &sentinel, sizeof Q0L) != 0, c.ladder);
        EXPECT_EQ(MArea, 0x8000000u);
    }
}

}  // namespace
