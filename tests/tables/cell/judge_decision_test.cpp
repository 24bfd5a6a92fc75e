#include <gtest/gtest.h>

#include <map>

#include "tables/cell/judge.h"

namespace {

const CJudge gJudge;

// Entries written as (GS1, S1; GS0, S0) and (GS2, S2; GS1, S1; GS0, S0).
int Pair(int gs1, int s1, int gs0, int s0) { return VVTable2[gs1 - 12][s1][gs0 - 12][s0]; }
int Triple(int gs2, int s2, int gs1, int s1, int gs0, int s0) {
    return VVTable3[gs2 - 12][s2][gs1 - 12][s1][gs0 - 12][s0];
}

// Both base points with two open threes: rows S1, columns S0.
constexpr int kTwoThrees[7][7] = {
    {0, 0x201, 0x202, 0x201, 0x202, 0x111, 0x202},
    {0x211, 0x201, 0x202, 0x201, 0x202, 0x111, 0x202},
    {0x212, 0x212, 0x202, 0x212, 0x202, 0x212, 0x202},
    {0x211, 0x211, 0x202, 0x201, 0x202, 0x111, 0x202},
    {0x212, 0x212, 0x212, 0x212, 0x202, 0x212, 0x202},
    {0x101, 0x101, 0x202, 0x101, 0x202, 0x101, 0x202},
    {0x212, 0x212, 0x212, 0x212, 0x212, 0x212, 0x202},
};

// Beside a four (13 or 14) a summary of 1 or 2 counts as 0: the rows of base
// point 1 when base point 0 holds a four, the columns of base point 0 when
// base point 1 does.
TEST(VVTable2, GridsForEveryGradePair) {
    for (int gs1 = 12; gs1 <= 14; ++gs1) {
        for (int gs0 = gs1; gs0 <= 14; ++gs0) {
            for (int s1 = 0; s1 < 7; ++s1) {
                for (int s0 = 0; s0 < 7; ++s0) {
                    const int row = gs0 >= 13 && (s1 == 1 || s1 == 2) ? 0 : s1;
                    const int column = gs1 >= 13 && (s0 == 1 || s0 == 2) ? 0 : s0;
                    EXPECT_EQ(Pair(gs1, s1, gs0, s0), kTwoThrees[row][column])
                        << gs1 << "," << s1 << "; " << gs0 << "," << s0;
                }
            }
        }
    }
}

TEST(VVTable2, TellingEntries) {
    EXPECT_EQ(Pair(12, 0, 12, 0), 0);
    EXPECT_EQ(Pair(12, 5, 12, 5), 0x101);
    EXPECT_EQ(Pair(12, 0, 12, 5), 0x111);
    EXPECT_EQ(Pair(12, 2, 12, 0), 0x212);
    EXPECT_EQ(Pair(12, 2, 13, 0), 0);      // base point 1's 2 no longer counts
    EXPECT_EQ(Pair(12, 0, 13, 1), 0x201);  // base point 0's 1 still does
    EXPECT_EQ(Pair(12, 6, 12, 4), 0x212);  // a 6 outranks a 4
    EXPECT_EQ(Pair(12, 4, 12, 6), 0x202);
}

TEST(VVTable2, CountsAndEmptyGrades) {
    std::map<std::pair<int, int>, int> byGrades;
    std::map<int, int> byValue;
    for (int g1 = 0; g1 < 4; ++g1)
        for (int s1 = 0; s1 < 7; ++s1)
            for (int g0 = 0; g0 < 4; ++g0)
                for (int s0 = 0; s0 < 7; ++s0) {
                    const int vv = VVTable2[g1][s1][g0][s0];
                    if (vv == 0) continue;
                    ++byValue[vv];
                    ++byGrades[{g1 + 12, g0 + 12}];
                }
    const std::map<std::pair<int, int>, int> grades = {
        {{12, 12}, 48}, {{12, 13}, 46}, {{12, 14}, 46},
        {{13, 13}, 40}, {{13, 14}, 40}, {{14, 14}, 40},
    };
    EXPECT_EQ(byGrades, grades);  // nothing out of order, nothing with a five
    const std::map<int, int> values = {{0x101, 27}, {0x111, 23}, {0x201, 31},
                                       {0x211, 16}, {0x202, 93}, {0x212, 70}};
    EXPECT_EQ(byValue, values);
}

TEST(VVTable3, TellingEntries) {
    struct Row {
        int gs2, s2, gs1, s1, gs0, s0, vv;
    };
    const Row rows[] = {
        {12, 0, 12, 4, 12, 6, 0x212},  // a single 4 goes first
        {12, 2, 12, 0, 12, 6, 0x222},  // 2 and 6 on base points 0 and 2: base point 2
        {12, 6, 12, 0, 12, 2, 0x222},
        {12, 0, 12, 2, 12, 6, 0x202},  // on base points 0 and 1: base point 0
        {12, 4, 12, 0, 12, 0, 0},      // one strong verdict
        {13, 2, 13, 2, 13, 4, 0},      // the 2s are too slow beside fours
        {12, 2, 12, 2, 12, 4, 0x202},
        {12, 2, 13, 4, 13, 2, 0x212},
        {12, 2, 14, 0, 14, 4, 0},
        {12, 2, 12, 0, 13, 6, 0x222},  // K from the verdicts as they are
        {12, 6, 12, 6, 12, 6, 0x202},  // three strong: by the lead table
        {12, 4, 12, 2, 12, 6, 0x222},
        {12, 6, 12, 4, 12, 2, 0x212},
        {13, 2, 12, 2, 12, 2, 0},  // grades out of order
        {12, 2, 12, 2, 15, 2, 0},  // a five
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Triple(r.gs2, r.s2, r.gs1, r.s1, r.gs0, r.s0), r.vv)
            << r.gs2 << "," << r.s2 << "; " << r.gs1 << "," << r.s1 << "; " << r.gs0 << "," << r.s0;
    }
}

// Three strong verdicts on two open threes each: the lead base point for
// every (S2, S1, S0).
TEST(VVTable3, LeadWithThreeStrongVerdicts) {
    constexpr int kLead[3][3][3] = {
        {{0, 0, 0}, {1, 0, 1}, {0, 0, 0}},
        {{0, 0, 2}, {1, 0, 1}, {2, 0, 2}},
        {{2, 0, 0}, {1, 0, 0}, {1, 0, 0}},
    };
    for (int i2 = 0; i2 < 3; ++i2)
        for (int i1 = 0; i1 < 3; ++i1)
            for (int i0 = 0; i0 < 3; ++i0) {
                const int vv = Triple(12, 2 * i2 + 2, 12, 2 * i1 + 2, 12, 2 * i0 + 2);
                EXPECT_EQ(vv, 0x202 | kLead[i2][i1][i0] << 4) << i2 << i1 << i0;
            }
}

TEST(VVTable3, Counts) {
    std::map<std::tuple<int, int, int>, int> byGrades;
    std::map<int, int> byValue;
    for (int g2 = 0; g2 < 4; ++g2)
        for (int s2 = 0; s2 < 7; ++s2)
            for (int g1 = 0; g1 < 4; ++g1)
                for (int s1 = 0; s1 < 7; ++s1)
                    for (int g0 = 0; g0 < 4; ++g0)
                        for (int s0 = 0; s0 < 7; ++s0) {
                            const int vv = VVTable3[g2][s2][g1][s1][g0][s0];
                            if (vv == 0) continue;
                            ++byValue[vv];
                            ++byGrades[{g2 + 12, g1 + 12, g0 + 12}];
                        }
    const std::map<std::tuple<int, int, int>, int> grades = {
        {{12, 12, 12}, 135}, {{12, 12, 13}, 115}, {{12, 12, 14}, 115}, {{12, 13, 13}, 88},
        {{12, 13, 14}, 88},  {{12, 14, 14}, 88},  {{13, 13, 13}, 68},  {{13, 13, 14}, 68},
        {{13, 14, 14}, 68},  {{14, 14, 14}, 68},
    };
    EXPECT_EQ(byGrades, grades);
    const std::map<int, int> values = {{0x202, 492}, {0x212, 256}, {0x222, 153}};
    EXPECT_EQ(byValue, values);
}

}  // namespace
