/*
 * Checks the descriptor tables GSM and GSMExcept after constructing CGSM. Each table is indexed by
 * a 16-bit word of four nibbles, with the grade of direction d in nibble d-1. A descriptor holds a
 * class digit in its low nibble, and above that a list of direction digits ended by a 0 nibble.
 * The tests pin sample entries, class counts over all 65536 words and the shape of every list. For
 * GSMExcept they also check that column j never names direction j, and that a threat class
 * survives only as the grades of the other lines allow.
 */
#include "tables/cell/gsm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

class Descriptors : public testing::Test {
protected:
    // The function-local static builds the tables at most once per process, even though
    // DescriptorsExcept inherits this setup and runs it again.
    static void SetUpTestSuite() { static const CGSM filled; }
};

int ClassDigit(std::int32_t descriptor) { return descriptor & 0xF; }

// Direction digits above the class digit, up to the first 0 digit.
std::vector<int> DirectionList(std::int32_t descriptor) {
    std::vector<int> list;
    // k stops at 7 because a 32-bit descriptor has eight nibbles and nibble 0 is the class; e.g.
    // 0x43215 gives [1, 2, 3, 4].
    for (int k = 1; k <= 7 && ((descriptor >> (4 * k)) & 0xF) != 0; ++k) {
        list.push_back((descriptor >> (4 * k)) & 0xF);
    }
    return list;
}

TEST_F(Descriptors, WordsOfEveryKind) {
    const struct {
        std::uint32_t word;
        std::int32_t descriptor;
    } rows[] = {
        {0x0000, 0},       {0x0005, 0x13},  {0x0070, 0x23},  {0x9000, 0x43},   {0x0550, 0x325},
        {0x5555, 0x43215}, {0x000B, 0x17},  {0x0A00, 0x37},  {0x0A55, 0x2139}, {0x59A7, 0x43129},
        {0x0A0A, 0x31C},   {0x0B0A, 0x31C}, {0x5BA5, 0x32C}, {0x0BA0, 0x32C},  {0x5AAA, 0x321D},
        {0xBBBB, 0x4321D}, {0x1239, 0x13},  {0x0009, 0x13},  {0x3333, 0},      {0xAAAE, 0},
        {0x5E55, 0},       {0x000F, 0},     {0x0405, 0},     {0xC00A, 0},      {0x0D50, 0},
        {0x6005, 0},       {0x8A00, 0},
    };
    // Each row pins one entry; e.g. 0x5555, grade 5 in every direction, must give 0x43215: class
    // 5, directions 1 to 4.
    for (const auto& row : rows) {
        EXPECT_EQ(GSM[row.word], row.descriptor) << std::hex << "word 0x" << row.word;
    }
}

TEST_F(Descriptors, CountsByClassDigit) {
    std::map<int, int> byClass;
    std::set<std::int32_t> distinct;
    for (int w = 0; w < 65536; ++w) {
        if (GSM[w] == 0) continue;
        ++byClass[ClassDigit(GSM[w])];
        distinct.insert(GSM[w]);
    }
    const std::map<int, int> expected = {{3, 768},  {5, 1377},   {7, 512},
                                         {9, 2232}, {0xC, 1176}, {0xD, 240}};
    EXPECT_EQ(byClass, expected);
    int total = 0;
    for (const auto& [digit, count] : byClass) total += count;
    // Every nonzero entry lands in one of the six expected classes, so the class counts must add
    // up to 6305.
    EXPECT_EQ(total, 6305);
    EXPECT_EQ(distinct.size(), 58u);
}

// Readers walk the list digit by digit until a 0 digit, so every list must be
// one to four different Directions with nothing above it.
TEST_F(Descriptors, EveryListIsWellFormed) {
    for (int w = 0; w < 65536; ++w) {
        const std::int32_t v = GSM[w];
        if (v == 0) continue;
        const auto list = DirectionList(v);
        ASSERT_GE(list.size(), 1u) << std::hex << w;
        ASSERT_LE(list.size(), 4u) << std::hex << w;
        // Nothing may sit above the ending 0 nibble: 0x43215 has four directions, and 0x43215 >>
        // 20 is 0.
        ASSERT_EQ(v >> (4 * (list.size() + 1)), 0) << std::hex << w;
        const std::set<int> unique(list.begin(), list.end());
        ASSERT_EQ(unique.size(), list.size()) << std::hex << w;
        for (int d : list) {
            ASSERT_TRUE(d >= 1 && d <= 4) << std::hex << w;
            // Direction d reads its own nibble d-1 of the word, and that nibble must hold grade 5,
            // 7, 9, 10 or 11.
            const unsigned g = (w >> (4 * (d - 1))) & 0xF;
            ASSERT_TRUE(g == 5 || g == 7 || g == 9 || g == 10 || g == 11) << std::hex << w;
        }
    }
}

class DescriptorsExcept : public Descriptors {};

// Column j drops direction j; for 0x0055, column 1 leaves direction 2 alone as 0x23, and column 3
// drops nothing (direction 3 holds grade 0) and gives 0x215.
TEST_F(DescriptorsExcept, WordsOfEveryKind) {
    const struct {
        std::uint32_t word;
        std::int32_t except[5];  // columns 0 to 4
    } rows[] = {
        {0x0005, {0, 0, 0x13, 0x13, 0x13}},
        {0x0055, {0, 0x23, 0x13, 0x215, 0x215}},
        {0x0A55, {0, 0x239, 0x139, 0x215, 0x2139}},
        {0x095A, {0, 0x325, 0x319, 0x219, 0x3219}},
        {0x9A07, {0, 0x439, 0x4139, 0x415, 0x139}},
        {0x0AA0, {0, 0x32C, 0x37, 0x27, 0x32C}},
        {0xAAAA, {0, 0x432D, 0x431D, 0x421D, 0x321D}},
        {0x5555, {0, 0x4325, 0x4315, 0x4215, 0x3215}},
        {0x3B21, {0, 0x37, 0x37, 0, 0x37}},
        {0x3210, {0, 0, 0, 0, 0}},
        {0x0000, {0, 0, 0, 0, 0}},
        // An open four or a five empties the row even in its own column.
        {0x00E5, {0, 0, 0, 0, 0}},
        {0xF00A, {0, 0, 0, 0, 0}},
        {0x0405, {0, 0, 0, 0, 0}},
        {0xAC00, {0, 0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(GSMExcept[row.word][j], row.except[j])
                << std::hex << "word 0x" << row.word << " column " << j;
        }
    }
}

TEST_F(DescriptorsExcept, EveryColumnHasTheSameCounts) {
    const std::map<int, int> expected = {{3, 1296}, {5, 1215},  {7, 864},
                                         {9, 1782}, {0xC, 756}, {0xD, 72}};
    std::int32_t largest = 0;
    for (int j = 0; j < 5; ++j) {
        std::map<int, int> byClass;
        std::set<std::int32_t> distinct;
        int nonZero = 0;
        for (int w = 0; w < 65536; ++w) {
            const std::int32_t v = GSMExcept[w][j];
            if (v == 0) continue;
            ++nonZero;
            ++byClass[ClassDigit(v)];
            distinct.insert(v);
            largest = std::max(largest, v);
            // Checked for column 0 too, whose entries must all be 0.
            for (int d : DirectionList(v)) EXPECT_NE(d, j) << std::hex << w;
        }
        if (j == 0) {
            EXPECT_EQ(nonZero, 0);
            continue;
        }
        // Columns 1 to 4 must each hold 5985 nonzero entries, with the same class split and 23
        // distinct values.
        EXPECT_EQ(nonZero, 5985) << "column " << j;
        EXPECT_EQ(byClass, expected) << "column " << j;
        EXPECT_EQ(distinct.size(), 23u) << "column " << j;
    }
    EXPECT_EQ(largest, 0x432D);
}

// What the life scans read: a threat class remains exactly when another line
// holds an open three or a four and no line holds an open four, a five or a
// grade no line table makes.
TEST_F(DescriptorsExcept, ThreatClassMeansAThreatOnAnotherLine) {
    for (int w = 0; w < 65536; ++w) {
        bool barred = false;
        for (int i = 0; i < 4; ++i) {
            const unsigned g = (w >> (4 * i)) & 0xF;
            // Any nibble of grade 4, 6, 8, or 12 and up bars every column of the word.
            barred |= g == 4 || g == 6 || g == 8 || g >= 12;
        }
        for (int j = 1; j <= 4; ++j) {
            bool otherThreat = false;
            for (int i = 0; i < 4; ++i) {
                const unsigned g = (w >> (4 * i)) & 0xF;
                // Only grade 10 or 11 in a line other than direction j counts; e.g. 0x3B21 gives
                // 0x37 in columns 1, 2 and 4 from the 11 in direction 3, but 0 in column 3.
                otherThreat |= i != j - 1 && (g == 10 || g == 11);
            }
            // Classes 7, 9, 0xC and 0xD are above 6 and so count as threat classes; 3 and 5 do
            // not.
            ASSERT_EQ(ClassDigit(GSMExcept[w][j]) > 6, !barred && otherThreat)
                << std::hex << "word 0x" << w << " column " << j;
        }
    }
}

}  // namespace
