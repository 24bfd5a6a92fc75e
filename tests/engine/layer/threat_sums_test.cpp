// Threat sums of a record and the split-four test.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/layer/game_state.h"
#include "engine/layer/sun.h"
#include "tables/cell/gsum.h"
#include "tests/engine/layer/layer_tables.h"
#include "tests/engine/layer/rated_positions.h"
#include "tests/support/reports.h"

namespace {

using namespace layertest;

// Builds the tables once for the whole suite and keeps one CModify object alive for all its tests,
// made on the suite's first set-up.
class ThreatSums : public testing::Test {
protected:
    static void SetUpTestSuite() {
        BuildTables();
        static CModify shifts;
    }
};

// A cell word of the smallest threat weight at or above `floor`.
std::int32_t LightestWordFrom(int floor) {
    // Starts at -1 for none found and scans all 65536 words, keeping the first one of least weight
    // at or above `floor`, so ties go to the lower word; it stays -1 when no weight reaches
    // `floor`.
    std::int32_t best = -1;
    for (std::int32_t w = 0; w < 65536; ++w) {
        if (GSum2[w] >= floor && (best < 0 || GSum2[w] < GSum2[best])) best = w;
    }
    return best;
}

// White's cells weigh 5, 9 and at least 10; black's weigh 47, 17 and 9. Only the cells of ten or
// more enter the sums.
TEST_F(ThreatSums, OnlyWeightsOfTenOrMoreCount) {
    const std::int32_t nine = 0x0009;  // a lone closed three
    const std::int32_t ten = LightestWordFrom(10);
    ASSERT_EQ(GSum2[nine], 9);
    ASSERT_GE(ten, 0);
    LayerRecord record{};
    record.RState[0][0] = 0x3215;  // weight 5
    record.RState[1][1] = nine;
    record.RState[14][14] = ten;
    record.BState[2][2] = 0x00AB;  // a four with an open three: 47
    record.BState[3][3] = 0x0059;  // 17
    record.BState[4][4] = nine;
    CSun::SumThreats(&record);
    EXPECT_EQ(RThreatSum, GSum2[ten]);
    // Black's sum is 47 + 17 = 64; the 9 at (4, 4) adds nothing.
    EXPECT_EQ(BThreatSum, 64);
    // Every call replaces both sums.
    CSun::SumThreats(&record);
    EXPECT_EQ(BThreatSum, 64);
    const LayerRecord quiet{};
    // With every cell word zero, both sums fall back to zero rather than keeping the last call's
    // values.
    CSun::SumThreats(&quiet);
    EXPECT_EQ(RThreatSum, 0);
    EXPECT_EQ(BThreatSum, 0);
}

// In each case white's stones give (x, y) a verdict of 11, and B15Pos answers 1 only when a four
// split by one gap can be made there.
TEST_F(ThreatSums, SplitFourAnywhereInTheNinePoints) {
    struct Case {
        const char* what;
        std::vector<Stone> stones;
        int x, y;
        int answer;
    };
    const Case cases[] = {
        {"two, a gap, two: stones on 3, 4, 6 and the four on 7",
         {{3, 7, 2}, {4, 7, 2}, {6, 7, 2}},
         7,
         7,
         1},
        {"three, a gap, one", {{4, 2, 2}, {5, 3, 2}, {6, 4, 2}}, 8, 6, 1},
        {"one, a gap, three, near the end of the row: points past it read empty",
         {{10, 7, 2}, {12, 7, 2}, {14, 7, 2}},
         13,
         7,
         1},
        {"one, a gap, three, starting on the point", {{9, 7, 2}, {10, 7, 2}, {11, 7, 2}}, 7, 7, 1},
        {"a closed straight four", {{3, 7, 1}, {4, 7, 2}, {5, 7, 2}, {6, 7, 2}}, 7, 7, 0},
        {"two, a black stone in the gap, two: the four lies on 6 to 9",
         {{3, 7, 2}, {4, 7, 2}, {5, 7, 1}, {6, 7, 2}, {8, 7, 2}, {9, 7, 2}},
         7,
         7,
         0},
        {"a straight four on the column's first points",
         {{0, 0, 2}, {0, 1, 2}, {0, 2, 2}},
         0,
         3,
         0},
    };
    for (const Case& c : cases) {
        LayerRecord record = EmptyRecord();
        for (const Stone& s : c.stones) CModify::PlaceSunAndRate(&record, s.x, s.y, s.colour);
        // A case whose stones give another verdict would test the wrong point, so it stops here.
        ASSERT_EQ(record.BGS[c.y][c.x], 11) << c.what;
        const LayerRecord before = record;
        // B15Pos reads the record without changing it; the byte comparison below checks that.
        EXPECT_EQ(CSun::B15Pos(&record, c.x, c.y), c.answer) << c.what;
        EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0) << c.what;
        // T22L is the copy with white's stone, fully re-rated.
        LayerRecord expected = record;
        CModify::PlaceSunAndRate(&expected, c.x, c.y, 2);
        EXPECT_EQ(std::memcmp(&expected, &T22L, sizeof expected), 0) << c.what;
    }
}

TEST_F(ThreatSums, SplitFourTestOnAPointWithoutASingleFour) {
    const LayerRecord record = Rated({{5, 7, 2}, {6, 7, 2}});
    // Two stones in a row give no four at (7, 7), so B15Pos finds no direction, answers 0 and
    // reports exactly one message.
    EXPECT_EQ(CSun::B15Pos(&record, 7, 7), 0);
    EXPECT_EQ(testsupport::TakeReports(),
              std::vector<std::string>{"CSun::B15Pos(),Direction，出错 !"});
    // The copy and the stone come before the message.
    EXPECT_EQ(T22L.RowCode[7], record.RowCode[7] | 2 << 14);
}

}  // namespace
