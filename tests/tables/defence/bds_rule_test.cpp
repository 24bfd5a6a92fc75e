// The defence grade of a cell and of a window: segment shapes, categories
// and losses, the loss-grade table's reach, and the range filler.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tables/defence/defence_rule.h"

namespace {

using defencerule::CellCategory;
using defencerule::CellLoss;
using defencerule::DefenceEntry;
using defencerule::SegmentGrade;
using defencerule::SegmentGrades;

// A segment written as in the game: X black stone, . or # empty.
struct Segment {
    int length = 0;
    std::uint32_t stones = 0;
    int marked = -1;  // position of '#'
};

Segment ParseSegment(const std::string& text) {
    Segment s;
    s.length = static_cast<int>(text.size());
    for (int i = 0; i < s.length; ++i) {
        if (text[i] == 'X') s.stones |= 1u << i;
        if (text[i] == '#') s.marked = i;
    }
    return s;
}

std::vector<int> Nibbles(std::uint64_t entry, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(static_cast<int>((entry >> (4 * i)) & 0xF));
    return out;
}

// A window: X black, O white, . empty, 3 the code a stone on a stone leaves.
std::uint32_t WindowKey(const std::string& text) {
    std::uint32_t key = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint32_t code = text[i] == 'X' ? 1 : text[i] == 'O' ? 2 : text[i] == '3' ? 3 : 0;
        key |= code << (2 * i);
    }
    return key;
}

bool HasFive(std::uint32_t stones) {
    return (stones & (stones >> 1) & (stones >> 2) & (stones >> 3) & (stones >> 4)) != 0;
}

struct SegmentCase {
    const char* segment;
    std::vector<int> grades;  // 0 on stones
};

TEST(DefenceGrade, WholeSegments) {
    const SegmentCase cases[] = {
        // six cells
        {".....X", {0, 1, 1, 1, 1, 0}},
        {"....X.", {1, 2, 2, 2, 0, 1}},
        {"...X..", {1, 2, 2, 0, 2, 1}},
        {"...XX.", {4, 6, 6, 0, 0, 4}},
        {"..X.X.", {4, 6, 0, 6, 0, 4}},
        {".X...X", {1, 0, 3, 3, 3, 0}},
        {"X....X", {0, 1, 1, 1, 1, 0}},
        {"..XXX.", {8, 11, 0, 0, 0, 8}},
        {".X.XX.", {8, 0, 11, 0, 0, 8}},
        {"X...XX", {0, 3, 3, 3, 0, 0}},
        {"X..XXX", {0, 6, 6, 0, 0, 0}},
        {"XX..XX", {0, 0, 6, 6, 0, 0}},
        {"..XXXX", {3, 12, 0, 0, 0, 0}},
        {".XXXX.", {12, 0, 0, 0, 0, 12}},
        {"......", {0, 0, 0, 0, 0, 0}},
        // seven cells, two stones
        {".....XX", {0, 1, 3, 3, 3, 0, 0}},
        {"....XX.", {1, 4, 6, 6, 0, 0, 4}},
        {"...XX..", {3, 6, 9, 0, 0, 6, 3}},
        {"..X.X..", {3, 6, 0, 9, 0, 6, 3}},
        {".X....X", {1, 0, 2, 2, 2, 1, 0}},
        {".X...X.", {1, 0, 3, 3, 3, 0, 1}},
        {"X.....X", {0, 1, 1, 1, 1, 1, 0}},
        // longer segments
        {"...X.....", {1, 1, 3, 0, 3, 3, 1, 1, 0}},
        {"....X....", {1, 1, 2, 4, 0, 4, 2, 1, 1}},
        {"....XX....", {1, 3, 5, 9, 0, 0, 9, 5, 3, 1}},
        {"....X.X....", {1, 1, 3, 7, 0, 10, 0, 7, 3, 1, 1}},
        {".....X.....", {0, 1, 1, 2, 4, 0, 4, 2, 1, 1, 0}},
        {"....X..X....", {1, 1, 1, 4, 0, 7, 7, 0, 4, 1, 1, 1}},
        {"....X...X....", {1, 1, 2, 2, 0, 4, 3, 4, 0, 2, 2, 1, 1}},
        {"....XXX....", {1, 2, 8, 11, 0, 0, 0, 11, 8, 2, 1}},
        {"....X.XX....", {1, 1, 2, 9, 0, 11, 0, 0, 10, 4, 3, 1}},
        {".X..X..X", {4, 0, 5, 7, 0, 4, 2, 0}},
        {"X.X.X.X..", {0, 3, 0, 8, 0, 7, 0, 4, 3}},
        {"...XXXX..", {2, 4, 12, 0, 0, 0, 0, 12, 3}},
        {".XXX..XX.", {8, 0, 0, 0, 11, 8, 0, 0, 2}},
        // a far stone or a far end changes cell 0 through its loss
        {".XX...XX", {4, 0, 0, 6, 6, 4, 0, 0}},
        {".XX...XX.", {3, 0, 0, 6, 9, 6, 0, 0, 3}},
        // overline: both completions of the four still make an open four
        {"X.XXX..X", {0, 12, 0, 0, 0, 11, 8, 0}},
        {"XXX.XXX.", {0, 0, 0, 12, 0, 0, 0, 3}},
        // too short to hold a five
        {"XXXX", {0, 0, 0, 0}},
        {".X.", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Segment s = ParseSegment(c.segment);
        EXPECT_EQ(Nibbles(SegmentGrades(s.length, s.stones), s.length), c.grades) << c.segment;
    }
}

struct CellCase {
    const char* segment;  // '#' marks the graded cell
    int category;
    int loss;  // -1 where the grade does not depend on it
    int grade;
};

TEST(DefenceGrade, CategoryLossAndGradeOfOneCell) {
    const CellCase cases[] = {
        {"X#...", 2, -1, 1},
        {"XX#..", 7, 2, 3},
        {"XXX#.", 11, 3, 6},
        {"XXXX#", 15, -1, 12},
        {"..#XXX.", 14, -1, 11},
        {"....X#....", 5, 5, 4},
        {"...X#.....", 5, 4, 3},
        {"....X.#...", 5, 2, 2},
        {"....X..#..", 5, 1, 1},
        {"....X...#.", 2, -1, 1},
        {"....#X.....", 5, 5, 4},
        {"....X#X....", 10, 10, 10},
        {"....X.X#....", 10, 6, 7},
        {"....XX.#....", 10, 3, 5},
        {"....XX#....", 10, 8, 9},
        {".#.XX.", 10, 5, 6},
        {".#.XX.X", 10, 1, 4},
        {"...X#..X....", 7, 3, 3},
        {"#..XX.", 7, 4, 4},
        {"#..XXX", 7, 0, 2},
        {"#XX...XX", 7, 4, 4},
        {"#XX...XX.", 7, 2, 3},
        {"#XX...X..", 7, -1, 4},
        {"#.XXXX", 11, 0, 3},
        {"#.XXX.", 11, 6, 8},
        {"..#XX.X", 11, 7, 8},
        {"...XX#X", 11, 4, 7},
        {"..#X.....X", 5, 4, 3},
        {"..#X.....X.", 5, 3, 2},
        // the largest losses of each row
        {".X.XX#.XXX.", 11, 12, 10},
        {".X..X#..XX.", 7, 8, 5},
        {"....X#...X.", 5, 6, 4},
        // no five can pass through these
        {".#....", 1, -1, 0},
        {"#.....", 0, -1, 0},
    };
    for (const auto& c : cases) {
        const Segment s = ParseSegment(c.segment);
        EXPECT_EQ(CellCategory(s.length, s.stones, s.marked), c.category) << c.segment;
        if (c.loss >= 0) {
            EXPECT_EQ(CellLoss(s.length, s.stones, s.marked), c.loss) << c.segment;
        }
        EXPECT_EQ(SegmentGrade(s.length, s.stones, s.marked), c.grade) << c.segment;
    }
}

TEST(DefenceGrade, FiveCellSegmentsGradeByStoneCount) {
    const int byStones[] = {0, 1, 3, 6, 12};
    for (std::uint32_t stones = 0; stones < 31; ++stones) {
        const std::uint64_t grades = SegmentGrades(5, stones);
        const int count = std::popcount(stones);
        for (int k = 0; k < 5; ++k) {
            const int expected = (stones >> k) & 1u ? 0 : byStones[count];
            EXPECT_EQ(static_cast<int>((grades >> (4 * k)) & 0xF), expected) << stones << " " << k;
        }
    }
}

// Every segment of 5 to 13 cells without a five, each empty cell once.
template <class F>
void ForEachGradedCell(F&& f) {
    for (int length = 5; length <= 13; ++length) {
        for (std::uint32_t stones = 0; stones < (1u << length); ++stones) {
            if (HasFive(stones)) continue;
            for (int k = 0; k < length; ++k) {
                if (!((stones >> k) & 1u)) f(length, stones, k);
            }
        }
    }
}

TEST(DefenceGrade, LossesStayInsideTheirRowsAndReachEveryGrade) {
    std::map<int, int> largestLoss;
    std::map<int, std::set<int>> grades;
    ForEachGradedCell([&](int length, std::uint32_t stones, int k) {
        const int c = CellCategory(length, stones, k);
        const int g = SegmentGrade(length, stones, k);
        grades[c].insert(g);
        if (c == 5 || c == 7 || c == 10 || c == 11) {
            largestLoss[c] = std::max(largestLoss[c], CellLoss(length, stones, k));
        }
    });
    EXPECT_EQ(largestLoss, (std::map<int, int>{{5, 6}, {7, 8}, {10, 10}, {11, 12}}));
    const std::map<int, std::set<int>> expected{
        {0, {0}},
        {1, {0}},
        {2, {1}},
        {5, {1, 2, 3, 4}},
        {7, {2, 3, 4, 5}},
        {10, {3, 4, 5, 6, 7, 8, 9, 10}},
        {11, {3, 4, 5, 6, 7, 8, 9, 10}},
        {14, {11}},
        {15, {12}},
    };
    EXPECT_EQ(grades, expected);
}

std::uint32_t Reverse(std::uint32_t stones, int length) {
    std::uint32_t out = 0;
    for (int i = 0; i < length; ++i) {
        if ((stones >> i) & 1u) out |= 1u << (length - 1 - i);
    }
    return out;
}

TEST(DefenceGrade, MirroredSegmentsGradeMirrored) {
    ForEachGradedCell([](int length, std::uint32_t stones, int k) {
        ASSERT_EQ(SegmentGrade(length, stones, k),
                  SegmentGrade(length, Reverse(stones, length), length - 1 - k))
            << length << " " << stones << " " << k;
    });
}

// A stone eight or more cells away, or the segment's end nine or more cells
// away, never changes a grade: the grade sees seven cells each way.
TEST(DefenceGrade, GradeSeesSevenCellsEachWay) {
    ForEachGradedCell([](int length, std::uint32_t stones, int k) {
        const int grade = SegmentGrade(length, stones, k);
        for (int far = k + 8; far < length; ++far) {
            const std::uint32_t toggled = stones ^ (1u << far);
            if (!HasFive(toggled)) {
                ASSERT_EQ(SegmentGrade(length, toggled, k), grade) << stones << " " << k;
            }
        }
        if (length - 1 - k >= 9) {
            ASSERT_EQ(SegmentGrade(length - 1, stones & ~(1u << (length - 1)), k), grade)
                << stones << " " << k;
        }
    });
}

struct WindowCase {
    int n;
    const char* window;
    std::vector<int> grades;
};

TEST(DefenceEntry, WindowsOfElevenAndThirteenCells) {
    const WindowCase cases[] = {
        {11, ".....X.....", {0, 1, 1, 2, 4, 0, 4, 2, 1, 1, 0}},
        {13, "......X......", {0, 0, 1, 1, 2, 4, 0, 4, 2, 1, 1, 0, 0}},
        // two segments, each graded on its own
        {11, "..X..O..X..", {1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1}},
        {13, "X....OO.XX...", {0, 1, 1, 1, 1, 0, 0, 4, 0, 0, 6, 6, 4}},
        // the added white stone completes a white five
        {11, ".X....OOOOO", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {11, "OOOOO.X....", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // a black overline anywhere empties the window
        {13, "XXXXXX.......", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // a cell of code 3 empties the window
        {13, "......X.....3", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {11, "3....X.....", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Nibbles(DefenceEntry(WindowKey(c.window), c.n), c.n), c.grades) << c.window;
    }
    EXPECT_EQ(WindowKey("......X......"), 4096u);
}

struct RangeCase {
    int n;
    std::uint32_t first;
    std::uint32_t last;
};

// The filler writes exactly the non-zero entries of the range and nothing
// else: slots outside it, zero entries and keys holding code 3 keep whatever
// they held.
TEST(FillDefenceRange, WritesOnlyNonZeroEntriesOfTheRange) {
    const RangeCase cases[] = {
        {5, 0, 1023},             // the whole table
        {6, 0xF3, 0x2A3},         // both ends hold code 3
        {7, 5000, 5000},          // one key
        {7, 0x1500, 0xFFFFFFFF},  // the last key lies past the table
        {6, 700, 600},            // empty range
        {9, 174420, 174420},      // the highest key with an entry
        {8, 0x3FFF, 0x4000},      // from a key of threes across a carry
    };
    constexpr std::uint64_t kUntouched = 0xDEADBEEFull;
    for (const auto& c : cases) {
        const std::size_t size = std::size_t{1} << (2 * c.n);
        std::vector<std::uint64_t> table(size, kUntouched);
        defencerule::FillDefenceRange(table.data(), c.n, c.first, c.last);
        int written = 0;
        for (std::uint32_t key = 0; key < size; ++key) {
            const std::uint64_t entry = DefenceEntry(key, c.n);
            const bool inRange = key >= c.first && key <= c.last;
            const std::uint64_t expected = inRange && entry != 0 ? entry : kUntouched;
            ASSERT_EQ(table[key], expected) << c.n << " " << c.first << " key " << key;
            written += table[key] != kUntouched;
        }
        if (c.n == 5) {
            EXPECT_EQ(written, 30);
        }
        if (c.n == 9) {
            EXPECT_EQ(written, 1);
        }
    }
}

}  // namespace
