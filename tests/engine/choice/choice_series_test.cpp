// The series record and its valuations: branch by branch the better of
// stopping and going on, black's choice of the smallest key, the final
// doubling and quartering; the branches a four and an open three record;
// and white's best four.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/choice/defence_choice.h"
#include "engine/choice/virtual.h"
#include "tables/cell/score_max.h"
#include "tests/engine/choice/choice_fixture.h"

namespace choicetest {
namespace {

// Cell words of one line: nothing, a lesser shape 5, 7 or 9, an open three, a
// four, a five; GSum2 weighs them 0, 5, 7, 9, 20, 21, 50.
constexpr std::int32_t kNone = 0x0000;
constexpr std::int32_t kFive5 = 0x0005;
constexpr std::int32_t kSeven = 0x0007;
constexpr std::int32_t kNine = 0x0009;
constexpr std::int32_t kThree = 0x000A;
constexpr std::int32_t kFour = 0x000B;
constexpr std::int32_t kFivePoint = 0x000F;

struct Branch {
    std::int32_t bReply1, rReply1, bMove2, rMove2, bReply2, rReply2, sum1, sum2;
};

PosSeriesRecord Record(std::int32_t bStart, std::int32_t rStart, std::int32_t sum0,
                       std::initializer_list<Branch> branches) {
    PosSeriesRecord p{};
    p.BStart = bStart;
    p.RStart = rStart;
    p.Sum0 = sum0;
    for (const Branch& b : branches) {
        const int i = p.Pn++;
        p.BReply1[i] = b.bReply1;
        p.RReply1[i] = b.rReply1;
        p.BMove2[i] = b.bMove2;
        p.RMove2[i] = b.rMove2;
        p.BReply2[i] = b.bReply2;
        p.RReply2[i] = b.rReply2;
        p.Sum1[i] = b.sum1;
        p.Sum2[i] = b.sum2;
    }
    return p;
}

class SeriesTest : public ChoiceTest {};

constexpr Branch kBlockFive{kFivePoint, kNone, NoStep, 0, 0, 0, 5, NoStep};

TEST_F(SeriesTest, WhiteAndBlackValuesOfHandBuiltSeries) {
    struct Case {
        const char* what;
        PosSeriesRecord record;
        bool blacksView;
        int value, gain;
    };
    const Case cases[] = {
        // T = 21 - 20 + 0; e1 = 1 + 48 - 50 + 25 (black answered on white's
        // five point); the change -5 is quartered downward to -2.
        {"a four, white's view", Record(kFour, kNone, 10, {kBlockFive}), false, 48, -2},
        // a(nothing) 0 + c(nothing) 15.
        {"a four, black's view", Record(kFour, kNone, 10, {kBlockFive}), true, 30, -2},
        // Branch 0 goes on: e1 = 53 (key 116), e2 = 53 + 2 + 9 + 50 - 50 + 20
        // = 84 (key 166). Branch 1 stops at -42 (key -83), black's choice.
        {"black picks the smallest key",
         Record(kThree, kNone, 0,
                {{kNone, kFive5, kFour, kNine, kFivePoint, kNone, 40, -8},
                 {kNone, kThree, NoStep, 0, 0, 0, 4, NoStep}}),
         false, -84, 1},
        // e1 = 43 with change 0 and e1 = 41 with change 16: both keys 86,
        // and the first branch stays.
        {"equal keys keep the first branch",
         Record(kNone, kNone, 0,
                {{kFive5, kNone, NoStep, 0, 0, 0, 0, NoStep},
                 {kSeven, kNone, NoStep, 0, 0, 0, 16, NoStep}}),
         false, 86, 0},
        // e1 = 15 with change 0 and e2 = 15 + 5 - 15 = 5 with change 80: both
        // keys 30, and a tie goes on.
        {"a tie between stopping and going on goes on",
         Record(kNone, kNone, 0, {{kNone, kNone, kFive5, kFive5, kNone, kNine, 0, 80}}), true, 10,
         20},
    };
    for (const Case& c : cases) {
        PosSeries = c.record;
        if (c.blacksView) {
            SeriesCost();
        } else {
            CVirtual::ValuePosSeries();
        }
        EXPECT_EQ(PosSeries.Value[0], c.value) << c.what;
        EXPECT_EQ(PosSeries.Gain[0], c.gain) << c.what;
    }
}

TEST_F(SeriesTest, AFourRecordsOneBranchAnsweredOnItsFivePoint) {
    StartGame({{12, 12, 1}, {0, 3, 2}, {13, 1, 1}, {1, 3, 2}, {12, 14, 1}, {2, 3, 2}});
    CLayerTableDefine::CopyLayer(&SL, &T0L);
    CVirtual::SetPosSeries(&T0L, 3, 3, 11);
    EXPECT_EQ(PosSeries.Pn, 1);
    EXPECT_EQ(PosSeries.BStart, SL.BState[3][3]);
    EXPECT_EQ(PosSeries.RStart, SL.RState[3][3]);
    EXPECT_EQ(PosSeries.BMove2[0], NoStep);
    EXPECT_EQ(PosSeries.Sum2[0], NoStep);
    EXPECT_EQ(ScoreMax[PosSeries.BReply1[0]], 15);  // black blocks on the five point
    EXPECT_EQ(std::memcmp(&T0L, &SL, sizeof SL), 0);
}

TEST_F(SeriesTest, AnOpenThreeRecordsABranchPerAnswer) {
    // White 5, 6 on row 7: a stone on 7 makes a straight three (two
    // answers), on 8 a split three (three answers).
    StartGame({{12, 12, 1}, {5, 7, 2}, {13, 1, 1}, {6, 7, 2}, {1, 13, 1}});
    CLayerTableDefine::CopyLayer(&SL, &T0L);
    CVirtual::SetPosSeries(&T0L, 7, 7, 10);
    EXPECT_EQ(PosSeries.Pn, 2);
    CVirtual::SetPosSeries(&T0L, 8, 7, 10);
    ASSERT_EQ(PosSeries.Pn, 3);
    EXPECT_NE(PosSeries.BMove2[0], NoStep);
    EXPECT_EQ(PosSeries.BMove2[1], NoStep);
    EXPECT_NE(PosSeries.BMove2[2], NoStep);
    CVirtual::ValuePosSeries();
    EXPECT_EQ(PosSeries.Value[0] % 2, 0);
}

TEST_F(SeriesTest, BestFourSkipsSplitFoursAndFivePointsThatHelpBlack) {
    struct Case {
        const char* what;
        std::vector<Stone> stones;
        int answer;
    };
    // White 0, 1, 3 on row 3: the four at (2, 3), the split four at (4, 3).
    const std::vector<Stone> row3 = {{12, 12, 1}, {0, 3, 2},   {13, 1, 1},
                                     {1, 3, 2},   {12, 14, 1}, {3, 3, 2}};
    std::vector<Stone> blackOnFivePoint = row3;
    // Black's stones on the diagonal through (4, 3) make it an open three
    // point of black's.
    blackOnFivePoint.insert(blackOnFivePoint.end(), {{5, 4, 1}, {9, 12, 2}, {6, 5, 1}});
    // Mirrored rows 3 and 11: two equal fours, the first met is taken.
    const std::vector<Stone> twins = {{12, 7, 1}, {0, 3, 2},  {14, 7, 1}, {1, 3, 2},
                                      {10, 5, 1}, {2, 3, 2},  {10, 9, 1}, {0, 11, 2},
                                      {6, 0, 1},  {1, 11, 2}, {6, 14, 1}, {2, 11, 2}};
    const Case cases[] = {
        {"no white four", {{7, 7, 1}, {8, 8, 2}}, 255},
        {"the split four is passed over", row3, 16 * 3 + 2},
        {"the only four's five point builds for black", blackOnFivePoint, 255},
        {"equal fours: row-major first", twins, 16 * 3 + 3},
    };
    for (const Case& c : cases) {
        StartGame(c.stones);
        EXPECT_EQ(CVirtual::GetBest11Pos(&SL), c.answer) << c.what;
    }
}

}  // namespace
}  // namespace choicetest
