/*
 * Checks EmptyCellWord, the grade word of each point of the empty board, indexed [y][x]. Nibble 0
 * follows the horizontal line, nibble 1 the vertical line, nibble 2 the diagonal y − x and nibble
 * 3 the anti-diagonal. The grade depends on how far the point lies from the ends of its line and
 * on that line's length. The tests check sample points, the edges and inner square, every diagonal
 * against a pattern for its length, and the board's symmetries.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "tables/cell/judge.h"

namespace {

const CJudge gJudge;

// Exchanges the grades of directions a and b. For example, SwapNibbles(0x0020, 0, 1) gives 0x0002,
// the word of (4, 0) against (0, 4).
int SwapNibbles(int word, int a, int b) {
    const int ga = (word >> (4 * a)) & 0xF;
    const int gb = (word >> (4 * b)) & 0xF;
    word &= ~((0xF << (4 * a)) | (0xF << (4 * b)));
    return word | (gb << (4 * a)) | (ga << (4 * b));
}

TEST(EmptyCellWord, TellingPoints) {
    struct Point {
        int x, y, word;
    };
    // (0, 4) has x = 0, so nibble 0 is 0. Its vertical grade is 2, its diagonal is short of the
    // needed grade there, and its anti-diagonal x + y = 4 is only five points long. That gives
    // 0x0020.
    const Point points[] = {
        {7, 7, 0x2222},  {0, 0, 0},       {14, 0, 0},       {0, 14, 0},
        {14, 14, 0},     {3, 3, 0x1222},  {11, 11, 0x1222}, {11, 3, 0x2122},
        {3, 11, 0x2122}, {1, 1, 0x0111},  {2, 2, 0x0111},   {4, 12, 0x1112},
        {1, 13, 0x1011}, {13, 1, 0x1011}, {0, 4, 0x0020},   {4, 0, 0x0002},
    };
    for (const Point& p : points) {
        EXPECT_EQ(EmptyCellWord[p.y][p.x], p.word) << p.x << "," << p.y;
    }
}

TEST(EmptyCellWord, InnerSquareAndEdges) {
    for (int y = 3; y <= 11; ++y) {
        for (int x = 3; x <= 11; ++x) {
            // The corners of the square, such as (3, 3), lie on a seven-point line, where no grade
            // exceeds 1. (3, 3) therefore reads 0x1222.
            const bool corner = (x == 3 || x == 11) && (y == 3 || y == 11);
            if (!corner) {
                EXPECT_EQ(EmptyCellWord[y][x], 0x2222) << x << "," << y;
            }
        }
    }
    const int edge[15] = {0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 0};
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(EmptyCellWord[0][i], edge[i]);
        EXPECT_EQ(EmptyCellWord[14][i], edge[i]);
        EXPECT_EQ(EmptyCellWord[i][0], edge[i] << 4);
        EXPECT_EQ(EmptyCellWord[i][14], edge[i] << 4);
    }
}

// Every diagonal and anti-diagonal reads the row of grades of its length.
TEST(EmptyCellWord, DiagonalsFollowTheirLength) {
    // Indexed by line length. Character p is the grade of the p-th point along the line. Lengths
    // below 5 are empty strings, and the loop expects 0 for them without reading the string.
    const char* const byLength[16] = {
        "",
        "",
        "",
        "",
        "",
        "00000",
        "011110",
        "0111110",
        "01122110",
        "011222110",
        "0112222110",
        "01122222110",
        "011222222110",
        "0112222222110",
        "01122222222110",
        "011222222222110",
    };
    for (int diag = -14; diag <= 14; ++diag) {  // y - x
        const int length = 15 - std::abs(diag);
        for (int p = 0; p < length; ++p) {
            // For diag ≥ 0 the line starts at (0, diag); otherwise it starts at (−diag, 0).
            const int x = diag >= 0 ? p : p - diag;
            const int y = x + diag;
            const int expected = length >= 5 ? byLength[length][p] - '0' : 0;
            EXPECT_EQ((EmptyCellWord[y][x] >> 8) & 0xF, expected) << x << "," << y;
            // The anti-diagonal through the mirror point has the same length.
            EXPECT_EQ((EmptyCellWord[y][14 - x] >> 12) & 0xF, expected) << 14 - x << "," << y;
        }
    }
}

TEST(EmptyCellWord, Symmetries) {
    std::set<int> distinct;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            const int w = EmptyCellWord[y][x];
            distinct.insert(w);
            // Transposing swaps the horizontal and vertical grades. Mirroring in either axis swaps
            // the diagonal and the anti-diagonal. A half turn keeps the word.
            EXPECT_EQ(EmptyCellWord[x][y], SwapNibbles(w, 0, 1)) << x << "," << y;
            EXPECT_EQ(EmptyCellWord[y][14 - x], SwapNibbles(w, 2, 3)) << x << "," << y;
            EXPECT_EQ(EmptyCellWord[14 - y][x], SwapNibbles(w, 2, 3)) << x << "," << y;
            EXPECT_EQ(EmptyCellWord[14 - y][14 - x], w) << x << "," << y;
        }
    }
    // The empty board holds exactly 16 different words.
    EXPECT_EQ(distinct.size(), 16u);
}

}  // namespace
