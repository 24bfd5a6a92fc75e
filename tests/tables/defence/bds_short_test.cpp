// The defence-grade tables of 5 to 10 cells as their classes fill them:
// counts, listings, telling rows, and the rules every entry obeys.
#include "tables/defence/bds_short.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tables/defence/defence_rule.h"
#include "tables/line/line_rule.h"

namespace {

// Builds every table once, as start-up does.
const std::uint64_t* Table(int n) {
    // The function-local static runs the lambda on the first call only; each CBDS object is built
    // as a local and dropped, and the tests then read the global BDS arrays its constructor
    // filled.
    static const bool built = [] {
        CBDS10 bds10;
        CBDS9 bds9;
        CBDS8 bds8;
        CBDS7 bds7;
        CBDS6 bds6;
        CBDS5 bds5;
        return true;
    }();
    (void)built;
    // Lengths 5 to 9 map to their own array; 10 and any other value fall to the default and return
    // BDS10.
    switch (n) {
        case 5:
            return BDS5;
        case 6:
            return BDS6;
        case 7:
            return BDS7;
        case 8:
            return BDS8;
        case 9:
            return BDS9;
        default:
            return BDS10;
    }
}

// Each cell takes two bits, cell 0 lowest: in key 20 (0b010100), cells 1 and 2 read 1, which is
// what WindowKey gives for ".XX...".
std::uint32_t Cell(std::uint32_t key, int i) { return (key >> (2 * i)) & 3u; }

// ANDing the key with itself shifted by one leaves a set even bit only where both bits of a cell
// are set, that is code 3. Key 6 (cells 2 and 1) gives 6 & 3 = 2, and the 0x55555555 mask drops
// that bit, so the result is false.
bool HoldsThree(std::uint32_t key) { return (key & (key >> 1) & 0x55555555u) != 0; }

// Every key of n cells whose cells hold 0, 1 or 2, in increasing order.
template <class F>
void ForEachWindow(int n, F&& f) {
    // Walks the keys upward through the table size and skips those with a code-3 cell, so each
    // visited key is a window of X, O and empty.
    for (std::uint32_t key = 0; key < BDSSize(n); ++key) {
        if (!HoldsThree(key)) f(key);
    }
}

// A window: X black, O white, . empty.
std::uint32_t WindowKey(const std::string& text) {
    std::uint32_t key = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Character i lands in bits 2i and 2i+1, and any character other than X or O counts as
        // empty, so ".XX..." gives 4 + 16 = 20.
        key |= (text[i] == 'X' ? 1u : text[i] == 'O' ? 2u : 0u) << (2 * i);
    }
    return key;
}

std::vector<int> Nibbles(std::uint64_t entry, int n) {
    std::vector<int> out;
    // Grade i sits in bits 4i to 4i+3, cell 0 lowest: for n = 10, entry 0x122201 splits into 1, 0,
    // 2, 2, 2, 1 and four zeros.
    for (int i = 0; i < n; ++i) out.push_back(static_cast<int>((entry >> (4 * i)) & 0xF));
    return out;
}

bool HoldsFive(std::uint32_t key, int n) {
    int black = 0;
    int white = 0;
    // Each colour keeps its current run length, reset by any other code, so only five or more
    // consecutive stones count, overlines included; "XXXXOX..." peaks at four and returns false.
    for (int i = 0; i < n; ++i) {
        black = Cell(key, i) == 1 ? black + 1 : 0;
        white = Cell(key, i) == 2 ? white + 1 : 0;
        if (black >= 5 || white >= 5) return true;
    }
    return false;
}

// Some five cells free of white hold both the cell and a black stone.
bool Live(std::uint32_t key, int n, int cell) {
    // The start covers every five-cell span that contains the cell and fits inside 0..n-1. For n =
    // 6, only span 1-5 qualifies for cell 5, so in "X....." that cell is not live, matching its 0
    // grade.
    for (int start = std::max(0, cell - 4); start <= std::min(cell, n - 5); ++start) {
        bool free = true;
        bool black = false;
        for (int i = start; i < start + 5; ++i) {
            free = free && Cell(key, i) != 2;
            black = black || Cell(key, i) == 1;
        }
        if (free && black) return true;
    }
    return false;
}

// Cell i moves to cell n-1-i: for n = 6, key 20 (".XX...") becomes 320 ("...XX.").
std::uint32_t Mirror(std::uint32_t key, int n) {
    std::uint32_t out = 0;
    for (int i = 0; i < n; ++i) out |= Cell(key, i) << (2 * (n - 1 - i));
    return out;
}

// Reverses the first n nibbles the same way, so the grades 4,0,0,6,6,4 of ".XX..." turn into the
// 4,6,6,0,0,4 listed for "...XX."; nibbles above n-1 are dropped.
std::uint64_t MirrorEntry(std::uint64_t entry, int n) {
    std::uint64_t out = 0;
    for (int i = 0; i < n; ++i) out |= ((entry >> (4 * i)) & 0xF) << (4 * (n - 1 - i));
    return out;
}

// Expected figures per length: the count of nonzero entries, the count of those whose key holds no
// white stone, and the largest key with a nonzero entry.
struct Figures {
    int n;
    int nonZero;
    int withoutWhite;  // -1: not checked
    std::uint32_t highest;
};

TEST(BDSTables, CountsAndHighestKeys) {
    const Figures figures[] = {
        {5, 30, 30, 340},      {6, 120, 60, 2388},     {7, 449, 119, 10580},
        {8, 1613, 235, 43348}, {9, 5636, 463, 174420}, {10, 19238, -1, 697682},
    };
    for (const auto& f : figures) {
        const std::uint64_t* table = Table(f.n);
        int nonZero = 0;
        int withoutWhite = 0;
        std::uint32_t highest = 0;
        for (std::uint32_t key = 0; key < BDSSize(f.n); ++key) {
            if (table[key] == 0) continue;
            ++nonZero;
            // Keys rise, so the last nonzero key seen is the highest.
            highest = key;
            bool white = false;
            for (int i = 0; i < f.n; ++i) white = white || Cell(key, i) == 2;
            withoutWhite += !white;
        }
        EXPECT_EQ(nonZero, f.nonZero) << f.n;
        EXPECT_EQ(highest, f.highest) << f.n;
        if (f.withoutWhite >= 0) {
            EXPECT_EQ(withoutWhite, f.withoutWhite) << f.n;
        }
        // The empty window, all black and all white have nothing to grade.
        const std::uint32_t allBlack = static_cast<std::uint32_t>((BDSSize(f.n) - 1) / 3);
        EXPECT_EQ(table[0], 0u);
        EXPECT_EQ(table[allBlack], 0u);
        EXPECT_EQ(table[2 * allBlack], 0u);
    }
}

TEST(BDSTables, FiveCellTableInFull) {
    // These are the 30 nonzero entries of the five-cell table, and any key missing here must read
    // 0; key 1 ("X....") maps to 0x11110, grade 1 on cells 1 to 4.
    const std::map<std::uint32_t, std::uint64_t> listing{
        {1, 0x11110},  {4, 0x11101},  {16, 0x11011}, {64, 0x10111}, {256, 0x1111}, {5, 0x33300},
        {17, 0x33030}, {20, 0x33003}, {65, 0x30330}, {68, 0x30303}, {80, 0x30033}, {257, 0x3330},
        {260, 0x3303}, {272, 0x3033}, {320, 0x333},  {21, 0x66000}, {69, 0x60600}, {81, 0x60060},
        {84, 0x60006}, {261, 0x6600}, {273, 0x6060}, {276, 0x6006}, {321, 0x660},  {324, 0x606},
        {336, 0x66},   {85, 0xC0000}, {277, 0xC000}, {325, 0xC00},  {337, 0xC0},   {340, 0xC},
    };
    // ASSERT_EQ inside the lambda returns only from the lambda at the first mismatch, so the test
    // still goes on to the second pass.
    const auto check = [&] {
        for (std::uint32_t key = 0; key < BDSSize(5); ++key) {
            const auto it = listing.find(key);
            ASSERT_EQ(BDS5[key], it == listing.end() ? 0u : it->second) << key;
        }
    };
    Table(5);
    check();
    // The dialog's own member fills the table once more, to the same values.
    CBDS5 again;
    check();
}

// One hand-checked window: its length, its text, the key WindowKey must give, and the expected
// grade of each cell.
struct Row {
    int n;
    const char* window;
    std::uint32_t key;  // 0: not checked
    std::vector<int> grades;
};

TEST(BDSTables, TellingRows) {
    const Row rows[] = {
        {6, "X.....", 1, {0, 1, 1, 1, 1, 0}},
        {6, ".X....", 4, {1, 0, 2, 2, 2, 1}},
        {6, "..X...", 16, {1, 2, 0, 2, 2, 1}},
        {6, ".XX...", 20, {4, 0, 0, 6, 6, 4}},
        {6, "...XX.", 320, {4, 6, 6, 0, 0, 4}},
        {6, ".XXX..", 84, {8, 0, 0, 0, 11, 8}},
        {6, "..XXX.", 336, {8, 11, 0, 0, 0, 8}},  // a four against the edge is not open
        {6, "XXXX..", 85, {0, 0, 0, 0, 12, 3}},
        {6, "XXXX.O", 0, {0, 0, 0, 0, 12, 0}},
        {7, "...X...", 64, {1, 2, 2, 0, 2, 2, 1}},
        {7, "XXX....", 21, {0, 0, 0, 7, 7, 2, 1}},
        {7, "..XX...", 80, {3, 6, 0, 0, 9, 6, 3}},
        {7, "X.XX...", 81, {0, 7, 0, 0, 8, 4, 3}},
        {7, "X.XX..X", 4177, {0, 3, 0, 0, 8, 3, 0}},
        {7, "..XXX..", 336, {8, 11, 0, 0, 0, 11, 8}},
        {7, "...XX.X", 0, {3, 4, 8, 0, 0, 7, 0}},
        {7, "X.XXX..", 337, {0, 12, 0, 0, 0, 11, 8}},
        {7, ".XXX...", 0, {8, 0, 0, 0, 11, 8, 2}},
        {8, "...X....", 64, {1, 1, 3, 0, 3, 3, 1, 1}},
        {8, "...XX...", 320, {3, 5, 9, 0, 0, 9, 5, 3}},
        {8, ".X.XX...", 324, {8, 0, 11, 0, 0, 10, 4, 3}},
        {8, "X....X..", 1025, {0, 1, 2, 2, 2, 0, 2, 1}},
        {8, "XXX.XXX.", 0, {0, 0, 0, 12, 0, 0, 0, 3}},
        {8, ".XX...XX", 0, {4, 0, 0, 6, 6, 4, 0, 0}},
        {9, "....X....", 256, {1, 1, 2, 4, 0, 4, 2, 1, 1}},
        {9, "..X.X....", 272, {3, 6, 0, 10, 0, 7, 3, 1, 1}},
        {9, ".X..X....", 260, {4, 0, 5, 8, 0, 4, 1, 1, 1}},
        {9, "X.X.X.X..", 4369, {0, 3, 0, 8, 0, 7, 0, 4, 3}},
        {9, "X...XO...", 2305, {0, 3, 3, 3, 0, 0, 0, 0, 0}},
        {9, "XXXX.O...", 2133, {0, 0, 0, 0, 12, 0, 0, 0, 0}},
        {9, "O.XX..XO.", 36946, {0, 2, 0, 0, 7, 7, 0, 0, 0}},
        {9, "XXXO..X..", 0, {0, 0, 0, 0, 1, 1, 0, 1, 1}},
        {9, ".XX...XX.", 0, {3, 0, 0, 6, 9, 6, 0, 0, 3}},
        {9, ".XXXXOOOO", 174420, {12, 0, 0, 0, 0, 0, 0, 0, 0}},
        {9, "XXXXOX...", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {9, "XXXXX....", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {10, "X.........", 1, {0, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {10, "OX........", 6, {0, 0, 1, 1, 1, 1, 0, 0, 0, 0}},
        {10, "....X.....", 256, {1, 1, 2, 4, 0, 4, 2, 1, 1, 0}},
        {10, ".....X....", 1024, {0, 1, 1, 2, 4, 0, 4, 2, 1, 1}},
        {10, "O...X....O", 524546, {0, 1, 1, 3, 0, 3, 3, 1, 1, 0}},
        {10, "....XX....", 1280, {1, 3, 5, 9, 0, 0, 9, 5, 3, 1}},
        {10, "...X.X....", 1088, {1, 3, 6, 0, 10, 0, 7, 3, 1, 1}},
        {10, "..XXX.....", 336, {8, 11, 0, 0, 0, 11, 8, 2, 1, 0}},
        {10, "..XXXX....", 1360, {3, 12, 0, 0, 0, 0, 12, 4, 2, 1}},
        {10, "XXXX......", 85, {0, 0, 0, 0, 12, 4, 2, 1, 0, 0}},
        {10, "....OXX...", 5632, {0, 0, 0, 0, 0, 0, 0, 3, 3, 3}},
        {10, "........XO", 589824, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0}},
        {10, "O.XXXXOOOO", 697682, {0, 12, 0, 0, 0, 0, 0, 0, 0, 0}},
        {10, ".X....OOOO", 0, {1, 0, 2, 2, 2, 1, 0, 0, 0, 0}},
        {10, ".X........", 0, {1, 0, 2, 2, 2, 1, 0, 0, 0, 0}},
        {10, "XXXXX.....", 341, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {10, "OOOOO.X...", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& r : rows) {
        const std::uint32_t key = WindowKey(r.window);
        // Rows with key 0 still look up their window; only the key comparison is skipped.
        if (r.key != 0) {
            EXPECT_EQ(key, r.key) << r.window;
        }
        EXPECT_EQ(Nibbles(Table(r.n)[key], r.n), r.grades) << r.window;
    }
    // Also checks one raw entry, which pins cell 0 to the lowest nibble: 0x122201 reads 1, 0, 2,
    // 2, 2, 1 upward, the grades of the matching row.
    EXPECT_EQ(BDS10[WindowKey(".X....OOOO")], 0x122201u);
}

// Grades stay on the scale, occupied cells and keys holding code 3 read 0,
// and a window has an entry exactly when it holds no five and some empty
// cell is live, the graded cells being exactly the live ones.
TEST(BDSTables, WhichCellsAreGraded) {
    for (int n = 5; n <= 10; ++n) {
        const std::uint64_t* table = Table(n);
        for (std::uint32_t key = 0; key < BDSSize(n); ++key) {
            const std::uint64_t entry = table[key];
            // Code-3 keys are not windows, so their entries must be zero and they skip the other
            // checks.
            if (HoldsThree(key)) {
                ASSERT_EQ(entry, 0u) << n << " key " << key;
                continue;
            }
            ASSERT_EQ(entry >> (4 * n), 0u) << n << " key " << key;
            // A five of either colour, overlines included, empties the whole entry.
            if (HoldsFive(key, n)) {
                ASSERT_EQ(entry, 0u) << n << " key " << key;
                continue;
            }
            for (int i = 0; i < n; ++i) {
                const auto grade = (entry >> (4 * i)) & 0xF;
                ASSERT_LE(grade, 12u);
                // A cell is graded exactly when it is empty and some five-cell span through it is
                // free of white and holds black.
                ASSERT_EQ(grade != 0, Cell(key, i) == 0 && Live(key, n, i))
                    << n << " key " << key << " cell " << i;
            }
        }
    }
}

TEST(BDSTables, MirroredWindowsGradeMirrored) {
    for (int n = 5; n <= 10; ++n) {
        const std::uint64_t* table = Table(n);
        // Fives need no special case here, because their entries are 0 and mirror to 0.
        ForEachWindow(n, [&](std::uint32_t key) {
            ASSERT_EQ(table[Mirror(key, n)], MirrorEntry(table[key], n)) << n << " key " << key;
        });
    }
}

// A white stone added at either end repeats the shorter window's entry,
// unless it completes a white five.
TEST(BDSTables, ExtensionByAWhiteStone) {
    for (int n = 5; n <= 10; ++n) {
        const std::uint64_t* shorter = Table(n);
        const auto longer = [&](std::uint32_t key) {
            // Length 11 has no BDS array, so the ten-cell case compares against
            // defencerule::DefenceEntry for 11 cells.
            return n < 10 ? Table(n + 1)[key] : defencerule::DefenceEntry(key, n + 1);
        };
        ForEachWindow(n, [&](std::uint32_t key) {
            // Code 2 in cell n appends a white stone after the window, leaving cell indices and
            // grades where they were.
            const std::uint32_t whiteAfter = key | (2u << (2 * n));
            // Shifting by two bits moves every cell up one and puts white in cell 0, so grades
            // move up one nibble: BDS5[1] = 0x11110 for "X...." requires the six-cell entry of key
            // 6 ("OX....") to be 0x111100.
            const std::uint32_t whiteBefore = (key << 2) | 2u;
            // The added stone can complete a white five, as white before "OOOO." gives "OOOOO.",
            // and then the longer entry must be 0.
            ASSERT_EQ(longer(whiteAfter), HoldsFive(whiteAfter, n + 1) ? 0 : shorter[key])
                << n << " key " << key;
            ASSERT_EQ(longer(whiteBefore), HoldsFive(whiteBefore, n + 1) ? 0 : shorter[key] << 4)
                << n << " key " << key;
        });
    }
}

// Where neither colour has five, 12 stands exactly where black's own line
// grade is a five and 11 exactly where it is a straight open four.
TEST(BDSTables, FivesAndOpenFoursMatchTheLineGrades) {
    for (int n = 5; n <= 10; ++n) {
        const std::uint64_t* table = Table(n);
        ForEachWindow(n, [&](std::uint32_t key) {
            // Windows with a five are skipped, since their defence entry is 0.
            if (HoldsFive(key, n)) return;
            const std::uint64_t line = linerule::MakeLineEntry(key, n, 1);
            for (int i = 0; i < n; ++i) {
                const auto grade = (table[key] >> (4 * i)) & 0xF;
                const auto lineGrade = (line >> (4 * i)) & 0xF;
                ASSERT_EQ(grade == 12, lineGrade == 15) << n << " key " << key << " cell " << i;
                ASSERT_EQ(grade == 11, lineGrade == 14) << n << " key " << key << " cell " << i;
            }
        });
    }
}

}  // namespace
