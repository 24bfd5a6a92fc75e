/*
 * Checks arithmetic lookup tables that constructing CJudge fills. SetNibble0 to SetNibble3 replace
 * one 4-bit grade of a 16-bit word. DiagNum and AntiNum give the line number of a point on a
 * diagonal and on an anti-diagonal, over a 16×16 grid. MaxTable gives the larger of two indices
 * below 512.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tables/cell/judge.h"

namespace {

// Never read. Its construction before the tests run fills the global tables.
const CJudge gJudge;

TEST(SetNibble, TellingEntries) {
    // The low nibble 4 is replaced by 9, and the other three grades stay as they are.
    EXPECT_EQ(SetNibble0[0x1234][9], 0x1239);
    EXPECT_EQ(SetNibble2[0xFFFF][0], 0xF0FF);
    EXPECT_EQ(SetNibble3[0][15], 0xF000);
    // Writing the grade a nibble already holds leaves the word unchanged.
    EXPECT_EQ(SetNibble1[0x2222][2], 0x2222);
    EXPECT_EQ(SetNibble1[0xFFFF][0], 0xFF0F);
    EXPECT_EQ(SetNibble3[0x0ABC][0xD], 0xDABC);
}

// Each table touches its own nibble alone, for every word and grade.
TEST(SetNibble, ReplacesOnlyItsOwnDirection) {
    using NibbleTable = std::int32_t[65536][16];
    // Pointers to the arrays let one loop walk all four tables, with d choosing both the table and
    // the nibble.
    const NibbleTable* const tables[4] = {&SetNibble0, &SetNibble1, &SetNibble2, &SetNibble3};
    for (int d = 0; d < 4; ++d) {
        // For d = 2 the mask is 0x0F00.
        const int mask = 0xF << (4 * d);
        for (int w = 0; w < 65536; ++w) {
            for (int g = 0; g < 16; ++g) {
                const int v = (*tables[d])[w][g];
                // The bits outside the mask must equal w, and the bits inside must equal g.
                // Together these pin down every entry.
                ASSERT_EQ(v & ~mask, w & ~mask) << "d=" << d << " w=" << w << " g=" << g;
                ASSERT_EQ((v & mask) >> (4 * d), g) << "d=" << d << " w=" << w << " g=" << g;
            }
        }
    }
}

TEST(LineNumbers, BoardPoints) {
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(DiagNum[i][i], 10);
        EXPECT_EQ(AntiNum[i][14 - i], 10);
    }
    struct Point {
        int y, x, diag, anti;
    };
    // On lines that can hold five, DiagNum is 10 + y − x and AntiNum is x + y − 4. For example,
    // (14, 4) gives 20 and 14, and (0, 4) gives 6 and 0. Lines of four points or fewer share the
    // number 21.
    const Point points[] = {
        {0, 10, 0, 6},   {0, 11, 21, 7}, {14, 4, 20, 14},  {14, 3, 21, 13},
        {0, 4, 6, 0},    {0, 3, 7, 21},  {14, 10, 14, 20}, {14, 11, 13, 21},
        {3, 14, 21, 13}, {11, 0, 21, 7}, {0, 0, 10, 21},   {14, 14, 10, 21},
    };
    for (const Point& p : points) {
        EXPECT_EQ(DiagNum[p.y][p.x], p.diag) << p.y << "," << p.x;
        EXPECT_EQ(AntiNum[p.y][p.x], p.anti) << p.y << "," << p.x;
    }
}

// Short lines: 20 points in each table on the board, and row and column 15
// off the board by the same rule.
TEST(LineNumbers, ShortLinesAndTheRowAndColumnOffTheBoard) {
    // On the board, |x − y| ≥ 11 picks 2 × (4 + 3 + 2 + 1) = 20 points, and the anti-diagonal rule
    // picks the same count.
    int diagShortOnBoard = 0, antiShortOnBoard = 0, diagShort = 0, antiShort = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool onBoard = y < 15 && x < 15;
            diagShort += DiagNum[y][x] == 21;
            antiShort += AntiNum[y][x] == 21;
            diagShortOnBoard += onBoard && DiagNum[y][x] == 21;
            antiShortOnBoard += onBoard && AntiNum[y][x] == 21;
            if (onBoard) {
                EXPECT_EQ(DiagNum[y][x] == 21, std::abs(x - y) >= 11) << y << "," << x;
                EXPECT_EQ(AntiNum[y][x] == 21, x + y <= 3 || x + y >= 25) << y << "," << x;
            }
        }
    }
    EXPECT_EQ(diagShortOnBoard, 20);
    EXPECT_EQ(antiShortOnBoard, 20);
    // Row and column 15 add 10 more 21s to DiagNum and 11 to AntiNum, by the formulas in the loop
    // below. Point (15, 15) is counted once.
    EXPECT_EQ(diagShort, 30);
    EXPECT_EQ(antiShort, 31);
    for (int i = 0; i < 16; ++i) {
        // Row 15 keeps the on-board rule 10 + y − x, which is 25 − x for x ≥ 5.
        EXPECT_EQ(DiagNum[15][i], i >= 5 ? 25 - i : 21) << "row 15, x=" << i;
        EXPECT_EQ(AntiNum[15][i], i <= 9 ? i + 11 : 21) << "row 15, x=" << i;
        EXPECT_EQ(DiagNum[i][15], i >= 5 ? i - 5 : 21) << "column 15, y=" << i;
        EXPECT_EQ(AntiNum[i][15], i <= 9 ? i + 11 : 21) << "column 15, y=" << i;
    }
}

TEST(MaxTable, LargerOfTheTwo) {
    EXPECT_EQ(MaxTable[5][5], 5);
    EXPECT_EQ(MaxTable[0][511], 511);
    EXPECT_EQ(MaxTable[511][0], 511);
    EXPECT_EQ(MaxTable[0][0], 0);
    EXPECT_EQ(MaxTable[12][3], 12);
    // Symmetry, being at least i, and always equalling one of the two indices together fix the
    // value as the maximum.
    for (int i = 0; i < 512; ++i) {
        for (int j = 0; j < 512; ++j) {
            ASSERT_EQ(MaxTable[i][j], MaxTable[j][i]);
            ASSERT_GE(MaxTable[i][j], i);
            ASSERT_TRUE(MaxTable[i][j] == i || MaxTable[i][j] == j);
        }
    }
}

}  // namespace
