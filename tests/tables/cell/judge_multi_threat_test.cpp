/*
 * Checks MultiThreat, which maps a four-grade word to a combination code, or to 0. The tests cover
 * hand-picked words and words built from counts of open fours (E), fours (B) and open threes (A).
 * They also count the codes and their ScoreMax verdicts, and check that the order of the
 * directions does not matter. gJudge and gScoreMax fill MultiThreat and ScoreMax before the tests
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tables/cell/judge.h"
#include "tables/cell/score_max.h"

namespace {

const CJudge gJudge;
const CScoreMax gScoreMax;

TEST(MultiThreat, TellingWords) {
    struct Row {
        int word, code;
    };
    // The last four rows differ only in nibble 3. With 9 there, the two fours give 0xbb00; with 4,
    // 6 or 8 they give 0.
    const Row rows[] = {
        {0x0000, 0},      {0x2222, 0},                    // empty board
        {0x000e, 0},      {0xe000, 0},      {0x0a0e, 0},  // lone open four
        {0x00be, 0xe00b}, {0xb00e, 0xe00b}, {0x0aeb, 0xe00b}, {0xe0ab, 0xe00b}, {0xe00b, 0xe00b},
        {0x00ee, 0xee00}, {0xe0e0, 0xee00}, {0xee00, 0xee00}, {0x0eee, 0xee00}, {0xaaee, 0xeeaa},
        {0xeeaa, 0xeeaa}, {0x0bbe, 0xe0bb}, {0xbbe0, 0xe0bb}, {0x0bab, 0xbb00}, {0xbbba, 0xbb00},
        {0x0aab, 0xb0aa}, {0xab0a, 0xb0aa}, {0x00aa, 0},      {0x0aaa, 0xaaa0}, {0xaaa0, 0xaaa0},
        {0xaaaa, 0xaaa0}, {0xbbbb, 0},      {0xbbbe, 0},      {0xeeee, 0},  // all four lines
        {0x00fe, 0},      {0x0c0b, 0},                                      // five, no grade
        {0x4bb0, 0},      {0x6bb0, 0},      {0x8bb0, 0},      {0x9bb0, 0xbb00},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MultiThreat[row.word], row.code) << std::hex << row.word;
    }
}

// The code depends on how many open fours (E), fours (B) and open threes (A)
// the word holds, the rest being quiet grades.
TEST(MultiThreat, CodeByThreatCounts) {
    struct Row {
        int e, b, a, code;
    };
    const Row rows[] = {
        {0, 0, 2, 0},      {0, 0, 3, 0xaaa0}, {0, 0, 4, 0xaaa0}, {0, 1, 1, 0},
        {0, 1, 2, 0xb0aa}, {0, 1, 3, 0xb0aa}, {0, 2, 0, 0xbb00}, {0, 2, 2, 0xbb00},
        {0, 3, 1, 0xbb00}, {0, 4, 0, 0},      {1, 0, 1, 0},      {1, 0, 2, 0xe0aa},
        {1, 0, 3, 0xe0aa}, {1, 1, 0, 0xe00b}, {1, 1, 1, 0xe00b}, {1, 1, 2, 0xe0aa},
        {1, 2, 0, 0xe0bb}, {1, 2, 1, 0xe0bb}, {1, 3, 0, 0},      {2, 0, 0, 0xee00},
        {2, 0, 1, 0xee00}, {2, 0, 2, 0xeeaa}, {2, 1, 0, 0xee00}, {2, 1, 1, 0xee00},
        {2, 2, 0, 0},      {3, 0, 0, 0xee00}, {3, 0, 1, 0xee00}, {3, 1, 0, 0},
        {4, 0, 0, 0},
    };
    for (const Row& row : rows) {
        // Threats fill the directions from nibble 0 upward: open fours first, then fours, then
        // open threes. For example, {1, 2, 0} builds 0x7BBE.
        int word = 0, d = 0;
        for (int i = 0; i < row.e; ++i) word |= 0xE << (4 * d++);
        for (int i = 0; i < row.b; ++i) word |= 0xB << (4 * d++);
        for (int i = 0; i < row.a; ++i) word |= 0xA << (4 * d++);
        for (; d < 4; ++d) word |= 0x7 << (4 * d);  // a closed three counts for nothing
        EXPECT_EQ(MultiThreat[word], row.code) << std::hex << word;
    }
}

TEST(MultiThreat, CountsAndVerdicts) {
    std::map<int, int> byCode;
    std::map<int, int> byVerdict;
    for (int w = 0; w < 65536; ++w) {
        // Only words with a non-zero code are counted.
        if (MultiThreat[w] == 0) continue;
        ++byCode[MultiThreat[w]];
        ++byVerdict[ScoreMax[w]];
        // A combination only one stone on the point can stop is a double threat.
        ASSERT_GE(ScoreMax[w], 12) << std::hex << w;
        ASSERT_LE(ScoreMax[w], 14) << std::hex << w;
    }
    const std::map<int, int> codes = {{0xe00b, 756}, {0xee00, 506}, {0xbb00, 416}, {0xe0aa, 100},
                                      {0xe0bb, 96},  {0xb0aa, 88},  {0xaaa0, 29},  {0xeeaa, 6}};
    EXPECT_EQ(byCode, codes);
    // Both maps add up to 1997, the number of words with a non-zero code.
    const std::map<int, int> verdicts = {{12, 29}, {13, 504}, {14, 1464}};
    EXPECT_EQ(byVerdict, verdicts);
}

TEST(MultiThreat, DirectionsDoNotMatter) {
    for (int w = 0; w < 65536; ++w) {
        int g[4] = {w & 0xF, (w >> 4) & 0xF, (w >> 8) & 0xF, (w >> 12) & 0xF};
        std::sort(g, g + 4);
        // Puts the grades in ascending order from nibble 0, so 0xe00b becomes 0xEB00. Matching the
        // sorted form for every word proves the result is the same under any reordering of the
        // directions.
        const int sorted = g[0] | g[1] << 4 | g[2] << 8 | g[3] << 12;
        ASSERT_EQ(MultiThreat[w], MultiThreat[sorted]) << std::hex << w;
    }
}

}  // namespace
