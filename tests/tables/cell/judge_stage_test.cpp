#include <gtest/gtest.h>

#include <map>

#include "tables/cell/judge.h"

namespace {

const CJudge gJudge;

TEST(StageTable, TellingEntries) {
    struct Entry {
        int r, b, rf, bf, ju;
    };
    const Entry entries[] = {
        {12, 0, 0, 0, 3},  {14, 13, 0, 0, 3},  // black's two threes or better
        {11, 13, 0, 0, 0}, {0, 0, 0, 0, 0},    // below that: life or series
        {10, 5, 1, 0, 7},  {11, 0, 1, 0, 7},   // black's proven win
        {0, 0, 0, 1, 8},   {0, 0, 1, 1, 9},   {14, 13, 1, 1, 9},
        {15, 0, 0, 0, 0},  {15, 3, 1, 0, 0},  // a five is decided before the table
        {12, 14, 0, 0, 0}, {3, 15, 1, 0, 0},  // so is white's open four or five
        {12, 0, 2, 0, 0},  {12, 0, 0, 7, 0},  // found flags above 1
    };
    for (const Entry& e : entries) {
        EXPECT_EQ(JUTable[e.r][e.b][e.rf][e.bf], e.ju)
            << e.r << "," << e.b << "," << e.rf << "," << e.bf;
    }
}

TEST(StageTable, Counts) {
    std::map<int, int> count;
    for (auto& byWhite : JUTable)
        for (auto& byFound : byWhite)
            for (auto& byBlackFound : byFound)
                for (int ju : byBlackFound) ++count[ju];
    const std::map<int, int> expected = {{0, 15712}, {3, 42}, {7, 210}, {8, 210}, {9, 210}};
    EXPECT_EQ(count, expected);
}

// Every white verdict 0..13 reads the same column.
TEST(StageTable, WhiteVerdictBelowOpenFourDoesNotMatter) {
    for (int r = 0; r < 16; ++r)
        for (int b = 1; b < 14; ++b)
            for (int rf = 0; rf < 8; ++rf)
                for (int bf = 0; bf < 8; ++bf)
                    ASSERT_EQ(JUTable[r][b][rf][bf], JUTable[r][0][rf][bf]);
}

}  // namespace
