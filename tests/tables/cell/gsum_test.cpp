/*
 * Checks the tables GSum1, GSum2 and GSum3 after constructing CGSum. The tests call their values
 * attack, threat weight and defence. Each table is indexed by a word of four 4-bit grades, one per
 * direction, with the row in the low nibble. The tests pin sample words, whole-table totals, the
 * sets of values that occur and how values band by the number of lines. An exhaustive test then
 * checks, for each table's own scale of grades, that raising a grade raises the entry and that
 * reordering the nibbles leaves it unchanged.
 */
#include "tables/cell/gsum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

namespace {

class CellSums : public testing::Test {
protected:
    // The function-local static builds the tables at most once per process.
    static void SetUpTestSuite() { static const CGSum filled; }
};

using Table = std::int32_t[65536];

// Sums reach past a million (GSum3 totals 1055468), so the sum is kept in 64 bits.
struct Summary {
    int nonZero = 0;
    std::int32_t largest = 0;
    std::int64_t sum = 0;
};

Summary Summarise(const Table& table) {
    Summary s;
    for (int w = 0; w < 65536; ++w) {
        s.nonZero += table[w] != 0;
        s.largest = std::max(s.largest, table[w]);
        s.sum += table[w];
    }
    return s;
}

// Packs the grades low nibble first, so {1, 2, 3, 4} gives 0x4321; each grade must be below 16 or
// it spills into the next nibble.
std::uint32_t Word(std::array<unsigned, 4> grades) {  // row first
    return grades[0] | grades[1] << 4 | grades[2] << 8 | grades[3] << 12;
}

// 0xFFFF scores 124 in attack and 220 in weight, but 0 in defence, whose grades stop at 12; 0x3333
// has no weight, and 0xCCCC scores only in defence.
TEST_F(CellSums, OneWordInAllThreeTables) {
    const struct {
        std::uint32_t word;
        std::int32_t attack, weight, defence;
    } rows[] = {
        {0x0000, 0, 0, 0},    {0x0001, 1, 0, 1},     {0x0005, 5, 5, 6},     {0x3333, 12, 0, 16},
        {0x0014, 0, 0, 8},    {0xCCCC, 0, 0, 69},    {0xFFFF, 124, 220, 0}, {0x000D, 0, 0, 0},
        {0x00AB, 41, 47, 32}, {0xBBBB, 84, 104, 65},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << "word 0x" << row.word);
        EXPECT_EQ(GSum1[row.word], row.attack);
        EXPECT_EQ(GSum2[row.word], row.weight);
        EXPECT_EQ(GSum3[row.word], row.defence);
    }
}

TEST_F(CellSums, Totals) {
    const struct {
        const char* name;
        // The reference members bind straight to the global arrays, so each row names a whole
        // table.
        const Table& table;
        int nonZero;
        std::int32_t largest;
        std::int64_t sum;
    } rows[] = {
        {"GSum1", GSum1, 14640, 124, 686796},
        {"GSum2", GSum2, 14385, 220, 968600},
        {"GSum3", GSum3, 28560, 69, 1055468},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Summary s = Summarise(row.table);
        EXPECT_EQ(s.nonZero, row.nonZero);
        EXPECT_EQ(s.largest, row.largest);
        EXPECT_EQ(s.sum, row.sum);
    }
}

// Grades 1, 2, 3, 5, 7, 9, 10, 11, 14 and 15 alone score 1, 2, 3, 5, 7, 9, 20, 21, 30 and 31. Each
// listed combination is the sum of its grades' scores: 0x35A7 gives 3 + 5 + 20 + 7 = 35. A nibble
// of 4, 6, 8, 12 or 13 makes the whole word 0, as 0xFFF4 shows.
TEST_F(CellSums, AttackSumWords) {
    const struct {
        std::uint32_t word;
        std::int32_t attack;
    } rows[] = {
        // each grade alone, each in some direction
        {0x0001, 1},
        {0x0020, 2},
        {0x0300, 3},
        {0x5000, 5},
        {0x0007, 7},
        {0x0090, 9},
        {0x0A00, 20},
        {0xB000, 21},
        {0x000E, 30},
        {0x00F0, 31},
        // empty-board words
        {0x2222, 8},
        {0x0111, 3},
        {0x1222, 7},
        {0x0002, 2},
        {0x1121, 5},
        // combinations
        {0x0999, 27},
        {0x9999, 36},
        {0x35A7, 35},
        {0x00AA, 40},
        {0x0BA0, 41},
        {0xBA00, 41},
        {0x00BB, 42},
        {0x15AF, 57},
        {0xFA51, 57},
        {0xA5F1, 57},
        {0x0EAB, 71},
        {0xEEEE, 120},
        {0x0FFF, 93},
        {0xFFFE, 123},
        {0xFFEF, 123},
        {0xFEFF, 123},
        {0xEFFF, 123},
        // a nibble off the scale
        {0x0004, 0},
        {0x0060, 0},
        {0x0800, 0},
        {0xC000, 0},
        {0x000D, 0},
        {0xFFF4, 0},
        {0xFFFD, 0},
        {0x2C22, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(GSum1[row.word], row.attack) << std::hex << "word 0x" << row.word;
    }
}

// The values that occur run from 1 up to 124 (4 × 31 at 0xFFFF) and skip only 105-109 and 115-119.
TEST_F(CellSums, AttackSumValuesThatOccur) {
    std::set<std::int32_t> values;
    for (int w = 0; w < 65536; ++w) {
        if (GSum1[w] != 0) values.insert(GSum1[w]);
    }
    std::set<std::int32_t> expected;
    for (int v = 1; v <= 124; ++v) {
        if (!(v >= 105 && v <= 109) && !(v >= 115 && v <= 119)) expected.insert(v);
    }
    EXPECT_EQ(values, expected);
}

// Grades 1 to 3 weigh nothing, so 0x3215 weighs 5 like 0x0005. Two scoring lines weigh more than
// their sum: 0x0055 gives 12 against 5 + 5.
TEST_F(CellSums, ThreatWeightWords) {
    const struct {
        std::uint32_t word;
        std::int32_t weight;
    } rows[] = {
        {0x5000, 5},  {0x0070, 7},  {0x0900, 9},  {0xA000, 20},  {0x000B, 21},  {0x00E0, 48},
        {0x0F00, 50}, {0x3215, 5},  {0x0015, 5},  {0x0315, 5},   {0x0001, 0},   {0x0020, 0},
        {0x0300, 0},  {0x2222, 0},  {0x0055, 12}, {0x0505, 12},  {0x5005, 12},  {0x0077, 16},
        {0x0099, 22}, {0x0059, 17}, {0x0095, 17}, {0x0590, 17},  {0x0559, 26},  {0x5559, 37},
        {0x005A, 29}, {0x00AA, 46}, {0x00AB, 47}, {0x00BB, 48},  {0x00EE, 102}, {0x00FF, 106},
        {0x0555, 21}, {0x0AAA, 72}, {0x5555, 32}, {0xFFFE, 218}, {0xEEEE, 212}, {0x0FFF, 162},
        {0x0C05, 0},  {0x4005, 0},  {0x0D0A, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(GSum2[row.word], row.weight) << std::hex << "word 0x" << row.word;
    }
}

// The threat sums count weights of 10 or more; a word gets there exactly
// when it holds a threat or two scoring lines, and nothing weighs 10 or 11.
TEST_F(CellSums, ThreatWeightByScoringLines) {
    struct Band {
        int words = 0;
        std::int32_t least = 1000, most = 0;
    };
    std::map<int, Band> byLines;
    int counted = 0;
    for (std::uint32_t w = 0; w < 65536; ++w) {
        const std::int32_t v = GSum2[w];
        if (v == 0) continue;
        EXPECT_TRUE(v != 10 && v != 11) << std::hex << w;
        // From the totals, 13617 of the 14385 nonzero weights reach 10.
        counted += v >= 10;
        int lines = 0;
        // A scoring line holds grade 5 or more. Since only keys 1 to 4 may appear, every nonzero
        // weight has at least one scoring line.
        for (int i = 0; i < 4; ++i) lines += ((w >> (4 * i)) & 0xF) >= 5;
        Band& b = byLines[lines];
        ++b.words;
        b.least = std::min(b.least, v);
        b.most = std::max(b.most, v);
    }
    const struct {
        int lines, words, least, most;
    } expected[] = {{1, 1792, 5, 50}, {2, 4704, 12, 106}, {3, 5488, 21, 162}, {4, 2401, 32, 220}};
    EXPECT_EQ(byLines.size(), 4u);
    for (const auto& e : expected) {
        SCOPED_TRACE(testing::Message() << e.lines << " scoring lines");
        EXPECT_EQ(byLines[e.lines].words, e.words);
        EXPECT_EQ(byLines[e.lines].least, e.least);
        EXPECT_EQ(byLines[e.lines].most, e.most);
    }
    EXPECT_EQ(counted, 13617);
}

// Grades 1 to 12 alone score 1, 2, 3, 5, 6, 9, 10, 11, 13, 14, 15 and 16 in whichever nibble they
// sit. Words with more lines get a bonus on top: 0x0053 gives 6 + 3 plus 3, which is 12.
TEST_F(CellSums, DefenceScoreWords) {
    const struct {
        std::uint32_t word;
        std::int32_t defence;
    } rows[] = {
        // every grade alone, each in another direction
        {0x0001, 1},
        {0x0020, 2},
        {0x0300, 3},
        {0x4000, 5},
        {0x0005, 6},
        {0x0060, 9},
        {0x0700, 10},
        {0x8000, 11},
        {0x0009, 13},
        {0x00A0, 14},
        {0x0B00, 15},
        {0xC000, 16},
        {0x0007, 10},
        {0x0070, 10},
        {0x7000, 10},
        // both sides of every band edge
        {0x0011, 3},
        {0x0021, 4},
        {0x1200, 4},
        {0x1002, 4},
        {0x0022, 6},
        {0x0031, 6},
        {0x0043, 10},
        {0x0052, 10},
        {0x0053, 12},
        {0x0044, 13},
        {0x0016, 13},
        {0x0111, 5},
        {0x0211, 6},
        {0x0311, 8},
        {0x0221, 8},
        {0x0611, 14},
        {0x0532, 14},
        {0x0711, 16},
        {0x0533, 16},
        {0x1111, 7},
        {0x2111, 8},
        {0x3111, 10},
        {0x2211, 10},
        {0x3333, 16},
        {0x1444, 20},
        {0x7321, 20},
        {0x2444, 22},
        {0x7322, 22},
        {0x6511, 22},
        // the top of the range
        {0x00CC, 35},
        {0x0CCC, 52},
        {0xBBBB, 65},
        {0xCCCB, 68},
        {0xCCBC, 68},
        {0xCBCC, 68},
        {0xBCCC, 68},
        {0xCCCC, 69},
        // a nibble above the scale
        {0x0000, 0},
        {0x000D, 0},
        {0xF111, 0},
        {0x0E00, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(GSum3[row.word], row.defence) << std::hex << "word 0x" << row.word;
    }
}

// Words by line count and the value of the entry above the plain score sum.
TEST_F(CellSums, DefenceScoreBands) {
    // The plain score of each grade from 0 to 12, matching the single-grade rows of
    // DefenceScoreWords.
    constexpr int kScore[13] = {0, 1, 2, 3, 5, 6, 9, 10, 11, 13, 14, 15, 16};
    std::map<std::pair<int, int>, int> byBonus;
    std::map<int, std::pair<int, int>> rangeByLines;
    std::set<std::int32_t> values;
    for (std::uint32_t w = 0; w < 65536; ++w) {
        const std::int32_t v = GSum3[w];
        if (v == 0) continue;
        int lines = 0, sum = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned g = (w >> (4 * i)) & 0xF;
            // Nonzero entries never hold a nibble above 12, which also keeps the kScore index in
            // range.
            ASSERT_LE(g, 12u) << std::hex << w;
            lines += g != 0;
            sum += kScore[g];
        }
        // Words are bucketed by line count and bonus; e.g. 0x0053 has two lines, sum 9 and value
        // 12, so it counts under {2, 3}. The expected bonus is 0 for one line and moves from 1-3
        // up to 3-5 as lines are added.
        ++byBonus[{lines, v - sum}];
        // try_emplace seeds the range with the first value seen for that line count, and later
        // words only widen it.
        auto [it, fresh] = rangeByLines.try_emplace(lines, v, v);
        it->second.first = std::min(it->second.first, v);
        it->second.second = std::max(it->second.second, v);
        values.insert(v);
    }
    const std::map<std::pair<int, int>, int> expected = {
        {{1, 0}, 48},  {{2, 1}, 18},   {{2, 2}, 96}, {{2, 3}, 750}, {{3, 2}, 16},
        {{3, 3}, 320}, {{3, 4}, 6576}, {{4, 3}, 5},  {{4, 4}, 698}, {{4, 5}, 20033},
    };
    EXPECT_EQ(byBonus, expected);
    const std::map<int, std::pair<int, int>> ranges = {
        {1, {1, 16}}, {2, {3, 35}}, {3, {5, 52}}, {4, {7, 69}}};
    EXPECT_EQ(rangeByLines, ranges);
    // The ranges reach 1 and 69, so 69 distinct values means every value from 1 to 69 occurs.
    EXPECT_EQ(values.size(), 69u);  // every value 1 to 69
}

// The move choice ranks points by these numbers: a stronger grade in any
// line must never lower an entry, and the line a grade stands in must not
// matter.
TEST_F(CellSums, StrongerGradesRaiseAndDirectionsCountAlike) {
    // The attack and weight scales leave out grades 4, 6, 8, 12 and 13. The attack rows above show
    // each of these makes its entry 0, which would break the rising order.
    const struct {
        const char* name;
        const Table& table;
        std::vector<unsigned> scale;  // grades in rising order
        bool lowGradesWeighNothing;   // 0-3 do not count in the threat weight
    } rows[] = {
        {"GSum1", GSum1, {0, 1, 2, 3, 5, 7, 9, 10, 11, 14, 15}, false},
        {"GSum2", GSum2, {0, 1, 2, 3, 5, 7, 9, 10, 11, 14, 15}, true},
        {"GSum3", GSum3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto& s = row.scale;
        const std::size_t n = s.size();
        for (std::size_t a = 0; a < n; ++a) {
            for (std::size_t b = 0; b < n; ++b) {
                for (std::size_t c = 0; c < n; ++c) {
                    for (std::size_t d = 0; d < n; ++d) {
                        std::array<unsigned, 4> g = {s[a], s[b], s[c], s[d]};
                        const std::int32_t v = row.table[Word(g)];
                        // Only the last nibble is raised. The permutation check below shows that
                        // every position behaves alike, so this covers all four directions. Each
                        // raise must increase the entry strictly, except in the weight table when
                        // the new grade is 1 to 3.
                        if (d + 1 < n) {
                            auto up = g;
                            up[3] = s[d + 1];
                            const std::int32_t raised = row.table[Word(up)];
                            const bool flat = row.lowGradesWeighNothing && s[d + 1] <= 3;
                            ASSERT_TRUE(flat ? raised == v : raised > v)
                                << std::hex << Word(g) << " -> " << Word(up);
                        }
                        // Sorting first lets next_permutation visit every distinct order once
                        // before it reports done, and each order must give v; e.g. {0, 0, 1, 2}
                        // yields twelve orders.
                        std::ranges::sort(g);
                        do {
                            ASSERT_EQ(row.table[Word(g)], v) << std::hex << Word(g);
                        } while (std::ranges::next_permutation(g).found);
                    }
                }
            }
        }
    }
}

}  // namespace
