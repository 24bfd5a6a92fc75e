// The odd ply of both searches: the attacker's stone, the defender's win
// test before a three is answered, every answer on a fresh copy until one
// holds, the block of a four and the step that follows it, the time test of
// the first plies, and the messages of a line or answer count that the
// tables cannot give.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/search/m_spy.h"
#include "engine/search/t_spy.h"
#include "tables/cell/jdir.h"
#include "tests/engine/search/search_fixture.h"

namespace {

using namespace searchtest;

struct Stone {
    int x;
    int y;
    int colour;
    bool operator==(const Stone&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Stone& s) {
    return os << (s.colour == 1 ? "x" : "o") << "(" << s.x << "," << s.y << ")";
}

class OddPly : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        SpyKind = 4;
        SpyStartTick = TStartTick = kStart;
        MDepth = TDepth = 2;
    }

    // White's three or four at (x, y) of `position`, played by M1BLS3 or
    // M1BLS4 under the limit 2 (ply 2 only tests for the win).
    void WhiteAtPly1(const LayerRecord& position, int x, int y, bool three) {
        M0L = position;
        M0PosX = x;
        M0PosY = y;
        const std::int32_t word = position.BState[y][x];
        M1Direction = three ? JDir10[word] : JDir11[word];
        MArea = three ? 0x4000000 : 0x8000000;
        MNotProven = 1;
        three ? CM1Spy::M1BLS3() : CM1Spy::M1BLS4();
    }

    // The stones of `after` that `before` does not hold.
    static std::vector<Stone> NewStones(const LayerRecord& before, const LayerRecord& after) {
        std::vector<Stone> stones;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (StoneAt(before, x, y) == 0 && StoneAt(after, x, y) != 0) {
                    stones.push_back({x, y, StoneAt(after, x, y)});
                }
            }
        }
        return stones;
    }
};

// Black's open three in row 10 and white's pair in row 7.
const Diagram kBlackOpenThree{0, 0, {"", "", "", "", "", "", "", "......oo", "", "", "..xxx"}};

TEST_F(OddPly, ThreeFailsUnansweredWhenTheDefenderWinsFirst) {
    const LayerRecord sentinel = RatedFrom(Diagram{0, 0, {"o"}});
    // At the last ply of the pass the three is only looked at ahead.
    for (const int limit : {2, 4}) {
        SCOPED_TRACE(limit);
        MDepth = limit;
        M1L = M2L = sentinel;
        WhiteAtPly1(RatedFrom(kBlackOpenThree), 8, 7, true);
        EXPECT_EQ(MNotProven, 1);
        EXPECT_EQ(StoneAt(M1L, 8, 7), limit == 4 ? 2 : 0);
        EXPECT_EQ(std::memcmp(&M2L, &sentinel, sizeof M2L), 0);
    }
}

TEST_F(OddPly, EveryAnswerIsTriedOnAFreshCopyUntilOneHolds) {
    struct Case {
        const char* what;
        Diagram diagram;
        int x, y;  // white's three
        int answers;
        std::int32_t notProven;
        std::vector<Stone> lastAnswer;
    };
    // White's open three in row 12 wins after any answer to the other three.
    const Case cases[] = {
        {"solid three, the first answer holds",
         {0, 0, {"", "", "", "", "", "", "", "......oo"}},
         8,
         7,
         2,
         1,
         {{9, 7, 1}}},
        {"solid three, every answer loses",
         {0, 0, {"", "", "", "", "", "", "", "......oo", "", "", "", "", "...ooo"}},
         8,
         7,
         2,
         0,
         {{5, 7, 1}}},
        {"split three, the first answer holds",
         {0, 0, {"", "", "", "", "", "", "", "......oo"}},
         9,
         7,
         3,
         1,
         {{10, 7, 1}}},
        {"split three, every answer loses",
         {0, 0, {"", "", "", "", "", "", "", "......oo", "", "", "", "", "...ooo"}},
         9,
         7,
         3,
         0,
         {{5, 7, 1}}},
    };
    // Under the limit 4 every answer's record is made; ply 2 finds no
    // threat of white's to go on with.
    MDepth = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WhiteAtPly1(RatedFrom(c.diagram), c.x, c.y, true);
        EXPECT_EQ(M1Jn, c.answers);
        EXPECT_EQ(MNotProven, c.notProven);
        EXPECT_EQ(NewStones(M0L, M1L), (std::vector<Stone>{{c.x, c.y, 2}}));
        // Ply 2 holds the three and only the answer tried last.
        EXPECT_EQ(NewStones(M1L, M2L), c.lastAnswer);
    }
}

// White's closed three in row 3 makes fours at (6,3) and (7,3); with the
// open three in row 12 white wins after any block.
const Diagram kFourThenOpenFour{
    0, 0, {"", "", "", "..xooo", "", "", "", "", "", "", "", "", "...ooo"}};

Diagram Swapped(Diagram d) {
    for (auto& row : d.rows) {
        for (char& c : row) c = c == 'x' ? 'o' : c == 'o' ? 'x' : c;
    }
    return d;
}

TEST_F(OddPly, FourIsBlockedAtItsFivePointAndGoesOnByTheKindOfSearch) {
    struct Case {
        const char* what;
        bool m;
        bool white;
        std::int32_t spyKind;
        bool foursOnlyNext;  // else the full even ply
    };
    const Case cases[] = {
        {"white's four in the fours-only search", true, true, 2, true},
        {"white's four in the search of threes and fours", true, true, 4, false},
        {"black's four", true, false, 2, false},
        {"white's four of the T search", false, true, 2, false},
        {"black's four of the T search", false, false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LayerRecord position =
            RatedFrom(c.white ? kFourThenOpenFour : Swapped(kFourThenOpenFour));
        SpyKind = c.spyKind;
        BFound = 0;
        LayerRecord& root = c.m ? M0L : T0L;
        root = position;
        (c.m ? M0PosX : T0PosX) = 6;
        (c.m ? M0PosY : T0PosY) = 3;
        (c.m ? M1Direction : T1Direction) = 1;
        (c.m ? MArea : TArea) = 0x8000000;
        std::int32_t& notProven = c.m ? MNotProven : TNotProven;
        notProven = 1;
        if (c.m) {
            c.white ? CM1Spy::M1BLS4() : CM1Spy::M1RLS4();
        } else {
            c.white ? CT1Spy::T1BLS4() : CT1Spy::T1RLS4();
        }
        const int own = c.white ? 2 : 1;
        const LayerRecord& blocked = c.m ? M2L : T2L;
        EXPECT_EQ(NewStones(root, blocked), (std::vector<Stone>{{6, 3, own}, {7, 3, 3 - own}}));
        // The fours-only ply records its win in BFound; the full ply clears
        // the not-proven flag.
        EXPECT_EQ(BFound, c.foursOnlyNext ? 1 : 0);
        EXPECT_EQ(notProven, c.foursOnlyNext ? 1 : 0);
    }
}

TEST_F(OddPly, FourHasNoWinTestOfTheDefender) {
    // Black's open three would beat a white three, but not a four.
    const Diagram d{0, 0, {"", "", "", "..xooo", "", "", "", "", "", "", "..xxx"}};
    MDepth = 4;
    WhiteAtPly1(RatedFrom(d), 6, 3, false);
    EXPECT_EQ(NewStones(M1L, M2L), (std::vector<Stone>{{7, 3, 1}}));
}

// At the last odd ply of a pass the even ply after an answer only tests for
// the attacker's win: an answer that leaves the attacker no verdict a win
// can rest on ends the three without its record being made; one that leaves
// a win is laid out and tested as before.
TEST_F(OddPly, AtTheLastPlyAnAnswerThatLeavesNoWinIsNotLaidOut) {
    struct Case {
        const char* what;
        Diagram diagram;
        bool four;
        std::int32_t notProven;
        bool laidOut;
    };
    const Case cases[] = {
        {"three, white has nothing else", {0, 0, {"", "", "", "", "", "", "", "......oo"}}, false,
         1, false},
        {"three, white's open three elsewhere",
         {0, 0, {"", "", "", "", "", "", "", "......oo", "", "", "", "", "...ooo"}}, false, 0, true},
        {"four, white has nothing else", {0, 0, {"", "", "", "", "", "", "", "....xooo"}}, true, 1,
         false},
        {"four, white's open three elsewhere",
         {0, 0, {"", "", "", "", "", "", "", "....xooo", "", "", "", "", "...ooo"}}, true, 0,
         true},
    };
    const LayerRecord sentinel = RatedFrom(Diagram{0, 0, {"o"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const int limit : {2, 4}) {
            SCOPED_TRACE(limit);
            MDepth = limit;
            M2L = sentinel;
            WhiteAtPly1(RatedFrom(c.diagram), 8, 7, !c.four);
            EXPECT_EQ(MNotProven, c.notProven);
            // Under the limit 4 ply 2 may search on, so every record is made.
            const bool made = limit == 4 || c.laidOut;
            EXPECT_EQ(std::memcmp(&M2L, &sentinel, sizeof M2L) != 0, made);
        }
    }
}

TEST_F(OddPly, BlockThatCompletesTheDefendersFiveEndsTheFour) {
    // Black's four in row 10 and white's four in column 9 share the five
    // point (9,10): black's block there is black's five.
    const Diagram d{0,
                    0,
                    {"", "", "", "", "", ".........x", ".........o", ".........o", ".........o", "",
                     "..........xxxxo"}};
    WhiteAtPly1(RatedFrom(d), 9, 9, false);
    EXPECT_EQ(StoneAt(M2L, 9, 10), 1);
    // Ply 2 would read the ratings of the position before the block, where
    // white has a five point, and take it for a win.
    EXPECT_EQ(MNotProven, 1);
}

// The path word of the plies above odd ply n, each a four.
std::uint32_t FoursAbove(int n) {
    std::uint32_t area = 0;
    for (int k = 0; k < n; k += 2) area |= 1u << (27 - k);
    return area;
}

struct OddRoutine {
    char instance;
    char side;
    int level;
    bool three;
    void (*routine)();
};

LayerRecord& LayerOf(char instance, int n) {
    return LayerTable[instance == 'M' ? MLayerSlot(n) : TLayerSlot(n)];
}

// Sets the words that odd ply n reads: the point of ply n - 1 and the line.
void PrepareOdd(const OddRoutine& r, const LayerRecord& above, int x, int y, int direction) {
    const bool m = r.instance == 'M';
    LayerOf(r.instance, r.level - 1) = above;
    (m ? MPosX : TPosX)[r.level / 2] = x;
    (m ? MPosY : TPosY)[r.level / 2] = y;
    (m ? MDirection : TDirection)[r.level / 2] = direction;
    (m ? MArea : TArea) = FoursAbove(r.level);
    (m ? MNotProven : TNotProven) = 1;
}

TEST_F(OddPly, FirstPliesStopOnceTheBudgetIsSpent) {
    struct Case {
        OddRoutine routine;
        bool tested;
    };
    const Case cases[] = {
        {{'M', 'B', 1, false, CM1Spy::M1BLS4}, true},
        {{'M', 'B', 5, true, CM5Spy::M5BLS3}, true},
        {{'M', 'B', 7, false, CM7Spy::M7BLS4}, false},
        {{'M', 'R', 3, false, CM3Spy::M3RLS4}, true},
        {{'M', 'R', 5, true, CM5Spy::M5RLS3}, false},
        {{'T', 'B', 3, false, CT3Spy::T3BLS4}, true},
        {{'T', 'R', 1, true, CT1Spy::T1RLS3}, true},
        {{'T', 'B', 5, false, CT5Spy::T5BLS4}, false},
    };
    // Each instance and side against its own start and budget; no ply is
    // the last of its pass, so each one that runs lays out its record.
    MDepth = TDepth = 24;
    BTimeLimit = 5000;
    RTimeLimit = 3000;
    SpyStartTick = kStart;
    TStartTick = kStart + 100;
    const Diagram white{0, 0, {"", "", "", "..xooo", "", "", "", "......oo"}};
    for (const Case& c : cases) {
        const OddRoutine& r = c.routine;
        const std::int64_t start = r.instance == 'M' ? SpyStartTick : TStartTick;
        const std::int64_t budget = r.instance == 'M' && r.side == 'B' ? BTimeLimit : RTimeLimit;
        for (const std::int64_t over : {0, 1}) {
            SCOPED_TRACE(testing::Message() << r.instance << r.side << r.level << " +" << over);
            const LayerRecord above = RatedFrom(r.side == 'B' ? white : Swapped(white));
            const int x = r.three ? 8 : 6;
            const int y = r.three ? 7 : 3;
            PrepareOdd(r, above, x, y, 1);
            LayerRecord& own = LayerOf(r.instance, r.level);
            own = layertest::EmptyRecord();
            clock_.Set(static_cast<std::uint32_t>(start + budget + over));
            r.routine();
            const bool ran = StoneAt(own, x, y) != 0;
            EXPECT_EQ(ran, over == 0 || !c.tested);
        }
    }
}

TEST_F(OddPly, WrappedTickCountStillMeasuresTheBudget) {
    // 256 ms before the 32-bit count wraps, and 256 ms after it.
    SpyStartTick = 0xFFFFFF00;
    clock_.Set(0x100);
    struct Case {
        std::int64_t budget;
        bool runs;
    };
    for (const Case c : {Case{512, true}, Case{511, false}}) {
        SCOPED_TRACE(c.budget);
        BTimeLimit = c.budget;
        M1L = layertest::EmptyRecord();
        WhiteAtPly1(RatedFrom(kFourThenOpenFour), 6, 3, false);
        EXPECT_EQ(StoneAt(M1L, 6, 3) == 2, c.runs);
    }
}

const OddRoutine kEveryOddRoutine[] = {
    {'M', 'B', 1, true, &CM1Spy::M1BLS3},    {'M', 'B', 1, false, &CM1Spy::M1BLS4},
    {'M', 'B', 3, true, &CM3Spy::M3BLS3},    {'M', 'B', 3, false, &CM3Spy::M3BLS4},
    {'M', 'B', 5, true, &CM5Spy::M5BLS3},    {'M', 'B', 5, false, &CM5Spy::M5BLS4},
    {'M', 'B', 7, true, &CM7Spy::M7BLS3},    {'M', 'B', 7, false, &CM7Spy::M7BLS4},
    {'M', 'B', 9, true, &CM9Spy::M9BLS3},    {'M', 'B', 9, false, &CM9Spy::M9BLS4},
    {'M', 'B', 11, true, &CM11Spy::M11BLS3}, {'M', 'B', 11, false, &CM11Spy::M11BLS4},
    {'M', 'B', 13, true, &CM13Spy::M13BLS3}, {'M', 'B', 13, false, &CM13Spy::M13BLS4},
    {'M', 'B', 15, true, &CM15Spy::M15BLS3}, {'M', 'B', 15, false, &CM15Spy::M15BLS4},
    {'M', 'B', 17, true, &CM17Spy::M17BLS3}, {'M', 'B', 17, false, &CM17Spy::M17BLS4},
    {'M', 'B', 19, true, &CM19Spy::M19BLS3}, {'M', 'B', 19, false, &CM19Spy::M19BLS4},
    {'M', 'B', 21, true, &CM21Spy::M21BLS3}, {'M', 'B', 21, false, &CM21Spy::M21BLS4},
    {'M', 'B', 23, true, &CM23Spy::M23BLS3}, {'M', 'B', 23, false, &CM23Spy::M23BLS4},
    {'M', 'R', 1, true, &CM1Spy::M1RLS3},    {'M', 'R', 1, false, &CM1Spy::M1RLS4},
    {'M', 'R', 3, true, &CM3Spy::M3RLS3},    {'M', 'R', 3, false, &CM3Spy::M3RLS4},
    {'M', 'R', 5, true, &CM5Spy::M5RLS3},    {'M', 'R', 5, false, &CM5Spy::M5RLS4},
    {'M', 'R', 7, true, &CM7Spy::M7RLS3},    {'M', 'R', 7, false, &CM7Spy::M7RLS4},
    {'M', 'R', 9, true, &CM9Spy::M9RLS3},    {'M', 'R', 9, false, &CM9Spy::M9RLS4},
    {'M', 'R', 11, true, &CM11Spy::M11RLS3}, {'M', 'R', 11, false, &CM11Spy::M11RLS4},
    {'M', 'R', 13, true, &CM13Spy::M13RLS3}, {'M', 'R', 13, false, &CM13Spy::M13RLS4},
    {'M', 'R', 15, true, &CM15Spy::M15RLS3}, {'M', 'R', 15, false, &CM15Spy::M15RLS4},
    {'M', 'R', 17, true, &CM17Spy::M17RLS3}, {'M', 'R', 17, false, &CM17Spy::M17RLS4},
    {'M', 'R', 19, true, &CM19Spy::M19RLS3}, {'M', 'R', 19, false, &CM19Spy::M19RLS4},
    {'M', 'R', 21, true, &CM21Spy::M21RLS3}, {'M', 'R', 21, false, &CM21Spy::M21RLS4},
    {'M', 'R', 23, true, &CM23Spy::M23RLS3}, {'M', 'R', 23, false, &CM23Spy::M23RLS4},
    {'T', 'B', 1, true, &CT1Spy::T1BLS3},    {'T', 'B', 1, false, &CT1Spy::T1BLS4},
    {'T', 'B', 3, true, &CT3Spy::T3BLS3},    {'T', 'B', 3, false, &CT3Spy::T3BLS4},
    {'T', 'B', 5, true, &CT5Spy::T5BLS3},    {'T', 'B', 5, false, &CT5Spy::T5BLS4},
    {'T', 'B', 7, true, &CT7Spy::T7BLS3},    {'T', 'B', 7, false, &CT7Spy::T7BLS4},
    {'T', 'B', 9, true, &CT9Spy::T9BLS3},    {'T', 'B', 9, false, &CT9Spy::T9BLS4},
    {'T', 'B', 11, true, &CT11Spy::T11BLS3}, {'T', 'B', 11, false, &CT11Spy::T11BLS4},
    {'T', 'B', 13, true, &CT13Spy::T13BLS3}, {'T', 'B', 13, false, &CT13Spy::T13BLS4},
    {'T', 'B', 15, true, &CT15Spy::T15BLS3}, {'T', 'B', 15, false, &CT15Spy::T15BLS4},
    {'T', 'B', 17, true, &CT17Spy::T17BLS3}, {'T', 'B', 17, false, &CT17Spy::T17BLS4},
    {'T', 'B', 19, true, &CT19Spy::T19BLS3}, {'T', 'B', 19, false, &CT19Spy::T19BLS4},
    {'T', 'B', 21, true, &CT21Spy::T21BLS3}, {'T', 'B', 21, false, &CT21Spy::T21BLS4},
    {'T', 'B', 23, true, &CT23Spy::T23BLS3}, {'T', 'B', 23, false, &CT23Spy::T23BLS4},
    {'T', 'R', 1, true, &CT1Spy::T1RLS3},    {'T', 'R', 1, false, &CT1Spy::T1RLS4},
    {'T', 'R', 3, true, &CT3Spy::T3RLS3},    {'T', 'R', 3, false, &CT3Spy::T3RLS4},
    {'T', 'R', 5, true, &CT5Spy::T5RLS3},    {'T', 'R', 5, false, &CT5Spy::T5RLS4},
    {'T', 'R', 7, true, &CT7Spy::T7RLS3},    {'T', 'R', 7, false, &CT7Spy::T7RLS4},
    {'T', 'R', 9, true, &CT9Spy::T9RLS3},    {'T', 'R', 9, false, &CT9Spy::T9RLS4},
    {'T', 'R', 11, true, &CT11Spy::T11RLS3}, {'T', 'R', 11, false, &CT11Spy::T11RLS4},
    {'T', 'R', 13, true, &CT13Spy::T13RLS3}, {'T', 'R', 13, false, &CT13Spy::T13RLS4},
    {'T', 'R', 15, true, &CT15Spy::T15RLS3}, {'T', 'R', 15, false, &CT15Spy::T15RLS4},
    {'T', 'R', 17, true, &CT17Spy::T17RLS3}, {'T', 'R', 17, false, &CT17Spy::T17RLS4},
    {'T', 'R', 19, true, &CT19Spy::T19RLS3}, {'T', 'R', 19, false, &CT19Spy::T19RLS4},
    {'T', 'R', 21, true, &CT21Spy::T21RLS3}, {'T', 'R', 21, false, &CT21Spy::T21RLS4},
    {'T', 'R', 23, true, &CT23Spy::T23RLS3}, {'T', 'R', 23, false, &CT23Spy::T23RLS4},
};

TEST_F(OddPly, LineThatIsNoDirectionIsReportedByEveryRoutine) {
    // The texts of level 11 as written; the other levels follow them.
    const std::string m11 = " M11BLS4(),M11Direction，出错 !";
    const std::string t11 = " T11RLS3(),T11Direction，出错 !";
    for (const OddRoutine& r : kEveryOddRoutine) {
        const std::string n = std::to_string(r.level);
        const std::string level = r.instance + n;
        SCOPED_TRACE(level + r.side + (r.three ? "LS3" : "LS4"));
        PrepareOdd(r, layertest::EmptyRecord(), 7, 7, 0);
        LayerRecord& next = LayerOf(r.instance, r.level + 1);
        const LayerRecord sentinel = RatedFrom(Diagram{0, 0, {"x"}});
        next = sentinel;
        r.routine();
        const std::string expected =
            " " + level + r.side + (r.three ? "LS3" : "LS4") + "()," + level + "Direction，出错 !";
        EXPECT_EQ(testsupport::TakeReports(), std::vector<std::string>{expected});
        if (level == "M11" && r.side == 'B' && !r.three) {
            EXPECT_EQ(expected, m11);
        }
        if (level == "T11" && r.side == 'R' && r.three) {
            EXPECT_EQ(expected, t11);
        }
        const LayerRecord& own = LayerOf(r.instance, r.level);
        EXPECT_EQ(StoneAt(own, 7, 7), r.side == 'B' ? 2 : 1);
        if (r.three) {
            // No answer is tried.
            EXPECT_EQ(std::memcmp(&next, &sentinel, sizeof next), 0);
        } else {
            // No block: the next ply gets the attacker's stone alone.
            EXPECT_EQ(std::memcmp(&next, &own, sizeof next), 0);
        }
    }
}

TEST_F(OddPly, ThreeWithoutTwoOrThreeAnswersIsReported) {
    struct Case {
        OddRoutine routine;
        const char* text;
    };
    const Case cases[] = {
        {{'M', 'B', 11, true, CM11Spy::M11BLS3}, "CM11Spy::M11BLS3(), switch(M11Jn)，出错 !"},
        {{'M', 'R', 11, true, CM11Spy::M11RLS3}, "CM11Spy::M11RLS3(),switch(M11Jn)，出错 !"},
        {{'T', 'B', 11, true, CT11Spy::T11BLS3},
         "CT11Spy::T11BLS3(),switch(T11Direction) case 4,switch(T11Jn)，出错 !"},
        {{'T', 'R', 11, true, CT11Spy::T11RLS3},
         "CT11Spy::T11RLS3(),switch(T11Direction) case 4,switch(T11Jn)，出错 !"},
    };
    const Diagram pair{0, 0, {"", "", "", "", "", "", "", "......oo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The three is in the row; the column through the point holds none.
        PrepareOdd(c.routine, RatedFrom(c.routine.side == 'B' ? pair : Swapped(pair)), 8, 7, 2);
        LayerRecord& next = LayerOf(c.routine.instance, 12);
        const LayerRecord sentinel = RatedFrom(Diagram{0, 0, {"x"}});
        next = sentinel;
        c.routine.routine();
        EXPECT_EQ(testsupport::TakeReports(), std::vector<std::string>{c.text});
        EXPECT_EQ(std::memcmp(&next, &sentinel, sizeof next), 0);
        EXPECT_EQ((c.routine.instance == 'M' ? M11Jn : T11Jn), 0);
    }
}

}  // namespace
