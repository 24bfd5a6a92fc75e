#include <gtest/gtest.h>

#include "tables/cell/judge.h"

namespace {

const CJudge gJudge;

// BWin as its whole grid reads: rows RGSMax 0..12, 13..14 and 15; columns
// BGSMax 0..11, 12, 13, 14 and 15.
TEST(WinTables, WhiteWinGrid) {
    constexpr int kGrid[3][5] = {{0, 1, 2, 3, 4}, {0, 0, 2, 3, 4}, {0, 0, 0, 0, 4}};
    int nonZero = 0;
    for (int r = 0; r < 16; ++r) {
        for (int b = 0; b < 16; ++b) {
            const int row = r <= 12 ? 0 : r <= 14 ? 1 : 2;
            const int column = b <= 11 ? 0 : b - 11;
            EXPECT_EQ(BWin[r][b], kGrid[row][column]) << "r=" << r << " b=" << b;
            nonZero += BWin[r][b] != 0;
        }
    }
    EXPECT_EQ(nonZero, 59);
}

// Both tables take black's maximum first; swapping the indices of one of
// them is the fault this guards against.
TEST(WinTables, BlackWinIsTheTransposeOfWhiteWin) {
    int nonZero = 0;
    for (int r = 0; r < 16; ++r) {
        for (int b = 0; b < 16; ++b) {
            EXPECT_EQ(RWin[r][b], BWin[b][r]) << "r=" << r << " b=" << b;
            nonZero += RWin[r][b] != 0;
        }
    }
    EXPECT_EQ(nonZero, 59);
    EXPECT_EQ(RWin[12][0], 1);   // black's two open threes against nothing
    EXPECT_EQ(RWin[0][12], 0);   // white's, read from black's table
    EXPECT_EQ(RWin[13][14], 2);  // black's four-three against white's open four
    EXPECT_EQ(RWin[14][15], 0);  // black's open four against white's five
    EXPECT_EQ(RWin[15][15], 4);  // both can make five: the side to move does
    // Two open threes are the least that wins, for either side.
    EXPECT_EQ(BWinLeast, 12);
    EXPECT_EQ(RWinLeast, 12);
}

TEST(SameCell, OnlyAPointWithItself) {
    int ones = 0;
    for (int y1 = 0; y1 < 15; ++y1)
        for (int x1 = 0; x1 < 15; ++x1)
            for (int y2 = 0; y2 < 15; ++y2)
                for (int x2 = 0; x2 < 15; ++x2) {
                    const int same = y1 == y2 && x1 == x2;
                    ASSERT_EQ(SameCell[y1][x1][y2][x2], same);
                    ones += same;
                }
    EXPECT_EQ(ones, 225);
    EXPECT_EQ(SameCell[7][7][7][7], 1);
    EXPECT_EQ(SameCell[0][14][14][0], 0);
}

}  // namespace
