/*
 * Checks five lookup tables, JDir10 to JDir14, each with one entry per 16-bit word of four 4-bit
 * grades. The tests compare them with hand-picked words, with a histogram of their values, with
 * each other for overlap, and with the ScoreMax verdict each table answers to. The fixture fills
 * the global tables once before any test reads them. In the single-threat tables a value is a
 * direction's nibble index plus one. In JDir13 and JDir12 a value packs two such indices into one
 * byte, and 0xF is a value of its own.
 */
#include "tables/cell/jdir.h"

#include <gtest/gtest.h>

#include <map>

#include "tables/cell/jpos1.h"
#include "tables/cell/score_max.h"

namespace {

class Directions : public testing::Test {
protected:
    // The function-local statics are built once per test program, before the first test of the
    // suite. They are never used by name: only their constructors matter, for the global tables
    // they fill.
    static void SetUpTestSuite() {
        static const CJPOS1 filled;
        static const CScoreMax verdicts;
    }
};

using Histogram = std::map<std::int32_t, int>;

// Counts how often each non-zero value occurs over all 65536 words. Zero entries are left out, so
// the map shows only the words a table covers, for example {1: 1000, 2: 1000, 3: 1000, 4: 1000}
// for JDir11.
Histogram NonZeroValues(const std::int32_t (&table)[65536]) {
    Histogram h;
    for (int w = 0; w < 65536; ++w) {
        if (table[w] != 0) ++h[table[w]];
    }
    return h;
}

// Each row gives the expected entry in JDir14, JDir11 and JDir10 for one word. A lone E in nibble
// 2, as in 0x0E00, reads 3 from JDir14. Two or more Es, as in 0x00EE, read 0xF. An E beside a C, D
// or F, as in 0x00CE or 0xF00E, reads 0 everywhere.
TEST_F(Directions, SingleThreatWords) {
    const struct {
        std::uint32_t word;
        std::int32_t openFour, four, openThree;
    } rows[] = {
        {0x0000, 0, 0, 0},   {0x000E, 1, 0, 0},   {0x00E0, 2, 0, 0},   {0x0E00, 3, 0, 0},
        {0xE000, 4, 0, 0},   {0x00EE, 0xF, 0, 0}, {0xE0E0, 0xF, 0, 0}, {0xEEEE, 0xF, 0, 0},
        {0xBAEE, 0xF, 0, 0}, {0xBA0E, 1, 0, 0},   {0x008E, 1, 0, 0},   {0x00CE, 0, 0, 0},
        {0x0D0E, 0, 0, 0},   {0xF00E, 0, 0, 0},   {0x000B, 0, 1, 0},   {0x0B00, 0, 3, 0},
        {0x975B, 0, 1, 0},   {0x004B, 0, 1, 0},   {0x00BB, 0, 0, 0},   {0x0A0B, 0, 0, 0},
        {0xE00B, 4, 0, 0},   {0x00FB, 0, 0, 0},   {0x0C0B, 0, 0, 0},   {0x000A, 0, 0, 1},
        {0x5A73, 0, 0, 3},   {0x864A, 0, 0, 1},   {0x0AA0, 0, 0, 0},   {0x0BA0, 0, 0, 0},
        {0x00EA, 2, 0, 0},   {0x0F0A, 0, 0, 0},   {0xD00A, 0, 0, 0},   {0xFFFF, 0, 0, 0},
    };
    for (const auto& row : rows) {
        // Puts the word, in hex, on any failure of the three checks below.
        SCOPED_TRACE(testing::Message() << std::hex << "word 0x" << row.word);
        EXPECT_EQ(JDir14[row.word], row.openFour);
        EXPECT_EQ(JDir11[row.word], row.four);
        EXPECT_EQ(JDir10[row.word], row.openThree);
    }
}

// JDir13 puts the B's index plus one in the high nibble and the A's in the low one: 0x00AB reads
// 0x12, 0x00BA reads 0x21 and 0xA0B0 reads 0x24. JDir12 puts the higher of the two A indices
// first: 0xA00A reads 0x41.
TEST_F(Directions, DoubleThreatWords) {
    const struct {
        std::uint32_t word;
        std::int32_t fourThree, twoThrees;
    } rows[] = {
        {0x00AB, 0x12, 0}, {0x00BA, 0x21, 0}, {0xA0B0, 0x24, 0}, {0x5AB7, 0x23, 0},
        {0x04AB, 0x12, 0}, {0xBA00, 0x43, 0}, {0x00BB, 0xF, 0},  {0x0AAB, 0xF, 0},
        {0x0BAA, 0xF, 0},  {0xBBBB, 0xF, 0},  {0xAABB, 0xF, 0},  {0x00B0, 0, 0},
        {0x0EAB, 0, 0},    {0x0CAB, 0, 0},    {0x0DAB, 0, 0},    {0x0FAB, 0, 0},
        {0x00AA, 0, 0x21}, {0xA00A, 0, 0x41}, {0xAA00, 0, 0x43}, {0x7A3A, 0, 0x31},
        {0x86AA, 0, 0x21}, {0x0AAA, 0, 0xF},  {0xAAAA, 0, 0xF},  {0xEAA0, 0, 0},
        {0xCAA0, 0, 0},    {0x0000, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << "word 0x" << row.word);
        EXPECT_EQ(JDir13[row.word], row.fourThree);
        EXPECT_EQ(JDir12[row.word], row.twoThrees);
    }
}

// The value histograms fix both the coverage and the allowed values: 1-4 and
// 0xF (the whole value 15) only, no 0xF from the single-threat tables, every
// ordered pair in JDir13 and only high-over-low pairs in JDir12.
TEST_F(Directions, CountsByValue) {
    // 1728 words per direction index, and 913 words with the value 0xF.
    EXPECT_EQ(NonZeroValues(JDir14),
              (Histogram{{1, 1728}, {2, 1728}, {3, 1728}, {4, 1728}, {0xF, 913}}));
    EXPECT_EQ(NonZeroValues(JDir11), (Histogram{{1, 1000}, {2, 1000}, {3, 1000}, {4, 1000}}));
    EXPECT_EQ(NonZeroValues(JDir10), (Histogram{{1, 1000}, {2, 1000}, {3, 1000}, {4, 1000}}));

    // The 0xF counts are fixed. Each pair value gets 100 words: JDir13 has all twelve ordered
    // pairs of distinct indices, and JDir12 has only the six pairs with the higher index first.
    Histogram fourThree{{0xF, 895}};
    Histogram twoThrees{{0xF, 41}};
    for (int a = 1; a <= 4; ++a) {
        for (int b = 1; b <= 4; ++b) {
            // For example a = 3 and b = 1 give the key 0x31.
            if (a != b) fourThree[a << 4 | b] = 100;
            if (a > b) twoThrees[a << 4 | b] = 100;
        }
    }
    EXPECT_EQ(NonZeroValues(JDir13), fourThree);
    EXPECT_EQ(NonZeroValues(JDir12), twoThrees);
}

// The point-only entries of JDir13 by the fours and open threes they hold.
TEST_F(Directions, OnlyHereEntriesByThreatCount) {
    std::map<std::pair<int, int>, int> byCount;
    for (int w = 0; w < 65536; ++w) {
        // The eight expected counts below add up to 895.
        if (JDir13[w] != cellword::kOnlyHere) continue;
        int fours = 0, threes = 0;
        for (int i = 0; i < 4; ++i) {
            // g is the grade of direction i. Grade 11 counts as a four and grade 10 as an open
            // three.
            const unsigned g = (w >> (4 * i)) & 0xF;
            fours += g == 11;
            threes += g == 10;
        }
        ++byCount[{fours, threes}];
    }
    // Every case holds at least two fours, or one four together with two or more open threes.
    const std::map<std::pair<int, int>, int> expected = {
        {{2, 0}, 600}, {{2, 1}, 120}, {{2, 2}, 6},   {{3, 0}, 40},
        {{3, 1}, 4},   {{4, 0}, 1},   {{1, 2}, 120}, {{1, 3}, 4},
    };
    EXPECT_EQ(byCount, expected);
}

TEST_F(Directions, NoWordIsInTwoTables) {
    for (int w = 0; w < 65536; ++w) {
        // Adding the five comparisons counts how many tables cover w. ASSERT stops at the first
        // bad word, so one broken table gives a single failure instead of thousands.
        const int tables = (JDir14[w] != 0) + (JDir13[w] != 0) + (JDir12[w] != 0) +
                           (JDir11[w] != 0) + (JDir10[w] != 0);
        ASSERT_LE(tables, 1) << std::hex << "word 0x" << w;
    }
}

// The readers look a point up in the table of its verdict and take 0 there
// as an internal error: each table must cover exactly the words of its GS.
TEST_F(Directions, EachTableHoldsTheWordsOfItsVerdict) {
    // The reference member binds each 65536-entry table without copying it.
    const struct {
        std::int32_t verdict;
        const std::int32_t (&table)[65536];
    } rows[] = {{14, JDir14}, {13, JDir13}, {12, JDir12}, {11, JDir11}, {10, JDir10}};
    for (const auto& row : rows) {
        for (int w = 0; w < 65536; ++w) {
            // Both directions are checked: a table covers w exactly when ScoreMax[w] equals that
            // table's verdict.
            ASSERT_EQ(row.table[w] != 0, ScoreMax[w] == row.verdict)
                << std::hex << "word 0x" << w << std::dec << ", verdict " << ScoreMax[w];
        }
    }
}

}  // namespace
