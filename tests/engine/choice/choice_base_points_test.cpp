// Base points of the F plies: the first-maximum table, the collectors'
// records (five points, open-four points by blocking, too many threats), the
// verification of a five point, and the escape tests on those positions.
#include <gtest/gtest.h>

#include <vector>

#include "engine/choice/f_spy.h"
#include "tests/engine/choice/choice_fixture.h"

namespace choicetest {
namespace {

class BasePointsTest : public ChoiceTest {};

TEST_F(BasePointsTest, FirstMaximumTableNamesTheBestVerdictAndItsFirstPlace) {
    struct Case {
        std::int32_t digits[7];
        int entry;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0}, 0},  {{6, 6, 6, 6, 6, 6, 6}, 96}, {{1, 2, 0, 6, 3, 6, 0}, 99},
        {{1, 3, 0, 3, 0, 0, 0}, 49}, {{0, 2, 0, 0, 5, 5, 0}, 84}, {{0, 0, 0, 0, 0, 0, 1}, 22},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fply::FirstMaximum(c.digits), c.entry);
        EXPECT_EQ(FArgMax7[fply::ArgMaxIndex(c.digits)], c.entry);
    }
    EXPECT_EQ(fply::ArgMaxIndex({0, 0, 0, 0, 0, 0, 1}), 1);
    EXPECT_EQ(fply::ArgMaxIndex({1, 0, 0, 0, 0, 0, 0}), 117649);
}

// A record whose fields all read `mark`.
FnPCRecord Marked(std::int32_t mark) {
    FnPCRecord r;
    std::int32_t* words = reinterpret_cast<std::int32_t*>(&r);
    for (std::size_t i = 0; i < sizeof r / sizeof *words; ++i) words[i] = mark;
    return r;
}

TEST_F(BasePointsTest, CollectorsRecordFivePointsAndStopBelowTwelve) {
    // Black's three on row 0 against the edge: a four point, no base point.
    StartGame({{0, 0, 1}, {9, 9, 2}, {1, 0, 1}, {10, 10, 2}, {2, 0, 1}});
    FnPCRecord record = Marked(77);
    EXPECT_EQ(CFVirtual::FGetRBasPos(&SL, &record), 0);
    EXPECT_EQ(record.FBasn, 0);
    EXPECT_EQ(record.FBasX[0], 77);
    EXPECT_EQ(record.An[0], 77);

    // Black's four on row 0: one five point, its own single answer.
    StartGame({{0, 0, 1}, {9, 9, 2}, {1, 0, 1}, {10, 10, 2}, {2, 0, 1}, {12, 3, 2}, {3, 0, 1}});
    record = Marked(77);
    EXPECT_EQ(CFVirtual::FGetRBasPos(&SL, &record), 0);
    EXPECT_EQ(record.FBasn, 1);
    EXPECT_EQ(record.FBasGS[0], 15);
    EXPECT_EQ(record.FBasX[0], 4);
    EXPECT_EQ(record.FBasY[0], 0);
    EXPECT_EQ(record.An[0], 1);
    EXPECT_EQ(record.FJx[0][0], 4);
    EXPECT_EQ(record.FJy[0][0], 0);

    // An open four: two five points, one block cannot stop both.
    StartGame({{5, 7, 1}, {9, 9, 2}, {6, 7, 1}, {10, 10, 2}, {7, 7, 1}, {12, 3, 2}, {8, 7, 1}});
    record = Marked(77);
    EXPECT_EQ(CFVirtual::FGetRBasPos(&SL, &record), 1);
    EXPECT_EQ(record.FBasn, 0);
    EXPECT_EQ(record.FBasX[0], 77);

    // The same for white's base points.
    StartGame({{9, 9, 1},
               {5, 7, 2},
               {10, 10, 1},
               {6, 7, 2},
               {12, 3, 1},
               {7, 7, 2},
               {1, 1, 1},
               {8, 7, 2}});
    EXPECT_EQ(CFVirtual::FGetBBasPos(&SL, &record), 1);
}

TEST_F(BasePointsTest, OpenThreesGiveOneOpenFourPointEach) {
    // Two separate open threes of black: after white blocks the first one's
    // first open-four point, the second three still counts.
    StartGame({{3, 2, 1},
               {12, 12, 2},
               {4, 2, 1},
               {13, 13, 2},
               {5, 2, 1},
               {12, 14, 2},
               {3, 10, 1},
               {14, 11, 2},
               {4, 10, 1},
               {0, 14, 2},
               {5, 10, 1}});
    ASSERT_EQ(SL.RGSMax, 14);
    FnPCRecord record = Marked(77);
    EXPECT_EQ(CFVirtual::FGetRBasPos(&SL, &record), 0);
    ASSERT_EQ(record.FBasn, 2);
    EXPECT_EQ(record.FBasGS[0], 14);
    EXPECT_EQ(record.FBasGS[1], 14);
    EXPECT_EQ(record.FBasX[0], SL.RGSMaxX);
    EXPECT_EQ(record.FBasY[0], SL.RGSMaxY);
    EXPECT_EQ(record.FBasY[1], 10);
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(record.An[k] == 2 || record.An[k] == 3) << k;
        for (int i = 0; i < record.An[k]; ++i) {
            EXPECT_EQ(SL.RGS[record.FJy[k][i]][record.FJx[k][i]], 14) << k << " " << i;
        }
    }
}

TEST_F(BasePointsTest, EscapeTestsCountOneThreatAsAnswered) {
    struct Case {
        const char* what;
        std::vector<Stone> stones;
        int answered;
    };
    const Case cases[] = {
        {"no base point", {{7, 7, 1}, {8, 8, 2}}, 1},
        {"one open three", {{3, 2, 1}, {12, 12, 2}, {4, 2, 1}, {13, 13, 2}, {5, 2, 1}}, 1},
        {"a five point kept after one block",
         {{5, 7, 1}, {9, 9, 2}, {6, 7, 1}, {10, 10, 2}, {7, 7, 1}, {12, 3, 2}, {8, 7, 1}},
         0},
    };
    for (const Case& c : cases) {
        StartGame(c.stones);
        CLayerTableDefine::CopyLayer(&SL, &F4L);
        EXPECT_EQ(CF4Spy::F4BETest(), c.answered) << c.what;
    }
}

}  // namespace
}  // namespace choicetest
