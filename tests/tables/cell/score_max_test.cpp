#include "tables/cell/score_max.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const CScoreMax gScoreMax;

TEST(ScoreMax, TellingRows) {
    struct Row {
        std::uint32_t word;
        int gs;
    };
    const Row rows[] = {
        {0x0000, 0},  {0x2222, 2},  {0x0579, 9},  {0x000A, 10}, {0x0A09, 10}, {0x00AA, 12},
        {0xAAAA, 12}, {0x000B, 11}, {0x0B0A, 13}, {0xB00B, 13}, {0xBBBB, 13}, {0x00EA, 14},
        {0xEB00, 14}, {0x0F0E, 15}, {0xFFFF, 15}, {0x0048, 8},  {0x00FC, 0},  {0xD000, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ScoreMax[row.word], row.gs) << std::hex << row.word;
    }
}

// Every word, impossible nibbles included: the histogram fixes the rule's
// treatment of 12/13 (zero even beside a five) and of 4, 6 and 8.
TEST(ScoreMax, HistogramOverAllWords) {
    std::map<int, int> count;
    for (int w = 0; w < 65536; ++w) ++count[ScoreMax[w]];
    const std::map<int, int> expected = {
        {0, 65536 - 38415}, {1, 15},    {2, 65},    {3, 175},   {4, 369},   {5, 671},
        {6, 1105},          {7, 1695},  {8, 2465},  {9, 3439},  {10, 4000}, {11, 4000},
        {12, 641},          {13, 2095}, {14, 7825}, {15, 9855},
    };
    EXPECT_EQ(count, expected);
}

// The verdict looks at the set of grades, not at which line holds which.
TEST(ScoreMax, SameVerdictInEveryDirectionOrder) {
    for (int w = 0; w < 65536; ++w) {
        const int rotated = ((w << 4) | (w >> 12)) & 0xFFFF;
        const int swapped = ((w & 0xF) << 4) | ((w >> 4) & 0xF) | (w & 0xFF00);
        ASSERT_EQ(ScoreMax[rotated], ScoreMax[w]) << std::hex << w;
        ASSERT_EQ(ScoreMax[swapped], ScoreMax[w]) << std::hex << w;
    }
}

}  // namespace
