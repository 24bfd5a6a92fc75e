// The defence-grade tables of 11, 12 and 13 cells as the program fills
// them: worked windows, entry counts per table and per constructor's range,
// which cells carry which grades, grade histograms, mirror symmetry, and how
// an opponent stone at a window's end makes a long window repeat a shorter
// one.
#include "tables/defence/bds_long.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>

namespace {

struct LongTable {
    const char* name;
    int cells;
    const std::uint64_t* data;
};

const LongTable kBDS11{"BDS11", 11, BDS11};
const LongTable kBDS12{"BDS12", 12, BDS12};
const LongTable kBDS13{"BDS13", 13, BDS13};

int CellOf(std::uint32_t key, int i) { return static_cast<int>((key >> (2 * i)) & 3u); }

int GradeOf(std::uint64_t entry, int i) { return static_cast<int>((entry >> (4 * i)) & 0xFu); }

// Calls visit(key) for every n-cell window whose cells hold 0, 1 or 2, in
// key order.
void ForEachWindow(int cells, const std::function<void(std::uint32_t)>& visit) {
    std::array<int, 16> digit{};
    std::uint32_t key = 0;
    for (;;) {
        visit(key);
        int i = 0;
        while (i < cells && digit[i] == 2) {
            digit[i] = 0;
            key &= ~(3u << (2 * i));
            ++i;
        }
        if (i == cells) return;
        ++digit[i];
        key += 1u << (2 * i);
    }
}

std::uint32_t Mirror(std::uint32_t key, int cells) {
    std::uint32_t out = 0;
    for (int i = 0; i < cells; ++i)
        out |= static_cast<std::uint32_t>(CellOf(key, i)) << (2 * (cells - 1 - i));
    return out;
}

std::uint64_t MirrorEntry(std::uint64_t entry, int cells) {
    std::uint64_t out = 0;
    for (int i = 0; i < cells; ++i)
        out |= static_cast<std::uint64_t>(GradeOf(entry, i)) << (4 * (cells - 1 - i));
    return out;
}

bool HasWhiteFive(std::uint32_t key, int cells) {
    int run = 0;
    for (int i = 0; i < cells; ++i) {
        run = CellOf(key, i) == 2 ? run + 1 : 0;
        if (run >= 5) return true;
    }
    return false;
}

class BDSLong : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static const bool built = [] {
            CBDS13I bds13;
            CBDS12B bds12;
            CBDS11 bds11;
            return true;
        }();
        (void)built;
    }
};

struct Window {
    int cells;
    std::uint32_t key;
    std::uint64_t entry;
    const char* picture;  // cell 0 first: X black, O white, . empty, 3 no cell
};

// Windows with their entries: X black, O white; the entry's nibble i (read
// from the right) is the grade of cell i. They include the first and last
// key of every range with their neighbours, fives of either colour that
// wipe a whole window, segments too short to grade, and code-3 keys.
TEST_F(BDSLong, WorkedWindows) {
    const Window windows[] = {
        {11, 0, 0x0, "..........."},
        {11, 8, 0x0, ".O........."},
        {11, 341, 0x0, "XXXXX......"},
        {11, 1365, 0x0, "XXXXXX....."},
        {11, 17066, 0x0, "OOOOO..X..."},
        {11, 16896, 0x12202100000, "....O..X..."},
        {11, 1, 0x11110, "X.........."},
        {11, 1024, 0x1124042110, ".....X....."},
        {11, 2098178, 0x1124042110, "O....X....O"},
        {11, 85, 0x124C0000, "XXXX......."},
        {11, 84, 0x128B0008, ".XXX......."},
        {11, 2791764, 0xC, ".XXXXOXOOOO"},
        {11, 2796202, 0x0, "OOOOOOOOOOO"},
        {11, 4416, 0x11290B00A43, "...XX.X...."},
        {11, 20544, 0x35500970211, "...X..XX..."},
        {12, 1, 0x11110, "X..........."},
        {12, 5, 0x133300, "XX.........."},
        {12, 2, 0x0, "O..........."},
        {12, 2703400, 0x3331000, ".OO....XXOO."},
        {12, 2703401, 0x3331000, "XOO....XXOO."},
        {12, 1318912, 0x300330000000, "......O..XX."},
        {12, 75780, 0x111010011101, ".X...OO.X..."},
        {12, 2130, 0x0, "O.XX.O......"},
        {12, 17730, 0x11250C000B80, "O..XXX.X...."},
        {12, 698369, 0x0, "X....OOOOO.."},
        {12, 1399040, 0x0, "....XOXXXXX."},
        {12, 6825040, 0x70072, "..XX.XO..OOX"},
        {12, 3145728, 0x0, "..........3."},
        {12, 6292480, 0x1124042110, ".....X....OX"},
        {12, 6825041, 0x60060, "X.XX.XO..OOX"},
        {12, 11168084, 0xC, ".XXXXOOXOOOO"},
        {12, 11168085, 0x0, "XXXXXOOXOOOO"},
        {12, 6987777, 0x0, "X.....OOOOOX"},
        {12, 9966084, 0x0, ".X..O.X..OXO"},
        {12, 8389952, 0x128B000B82, "...XXX.....O"},
        {12, 6837248, 0x8000B8210, ".....XXX.OOX"},
        {12, 6832464, 0x208B000B8, "..XXX..X.OOX"},
        {12, 8392960, 0x11370A07311, "....X.X....O"},
        {12, 8388692, 0x128B0008, ".XXX.......O"},
        {12, 8390992, 0x66, "..XXXO.....O"},
        {12, 86018, 0x28B000B82100, "O.....XXX..."},
        {12, 11184810, 0x0, "OOOOOOOOOOOO"},
        {12, 1118481, 0x204070306030, "X.X.X.X.X.X."},
        {12, 1331525, 0x300C00C00C00, "XX.XX.XX.XX."},
        {13, 1, 0x11110, "X............"},
        {13, 6, 0x111100, "OX..........."},
        {13, 24, 0x1111000, ".OX.........."},
        {13, 4096, 0x11240421100, "......X......"},
        {13, 84, 0x128B0008, ".XXX........."},
        {13, 1361, 0x124C0000C0, "X.XXXX......."},
        {13, 6145, 0x11110011110, "X....OX......"},
        {13, 87637, 0x124C000000000, "XXXXOXXXX...."},
        {13, 2188625, 0xC0, "X.XXXXOXX.O.."},
        {13, 1706, 0x0, "OOOOOX......."},
        {13, 426, 0x111100000, "OOOOX........"},
        {13, 6485, 0x0, "XXXXXOX......"},
        {13, 3, 0x0, "3............"},
        {13, 2188626, 0xC0, "O.XXXXOXX.O.."},
        {13, 5573185, 0xC0000C3000000, "X..XOO..XXXX."},
        {13, 2228548, 0x34A00B08, ".X.XX...O.O.."},
        {13, 2189333, 0x66000, "XXX..OOXX.O.."},
        {13, 5572948, 0xC0000C300000C, ".XXXXO..XXXX."},
        {13, 4325376, 0x0, "........O..X."},
        {13, 5573186, 0xC0000C3000000, "O..XOO..XXXX."},
        {13, 5574656, 0xC0000C0521100, "......X.XXXX."},
        {13, 5574976, 0xC0000C0B00A43, "...XX.X.XXXX."},
        {13, 9979160, 0x80B008000, ".OX.XX.X.OXO."},
        {13, 9520280, 0x800B080000, ".OXO.X.XX.XO."},
        {13, 5604010, 0x0, "OOOOO..OXXXX."},
        {13, 5575957, 0xC0000C000C000, "XXX.XXX.XXXX."},
        {13, 9979161, 0x80B008000, "XOX.XX.X.OXO."},
        {13, 11168084, 0xC, ".XXXXOOXOOOO."},
        {13, 11173889, 0x0, "X......OOOOO."},
        {13, 12582912, 0x0, "...........3."},
        {13, 16777216, 0x111100000000, "............X"},
        {13, 16777557, 0x0, "XXXXX.......X"},
        {13, 17933718, 0x606000000000, "OXXOXXOOX.X.X"},
        {13, 17933719, 0x0, "3XXOXXOOX.X.X"},
        {13, 17933720, 0x606000000000, ".OXOXXOOX.X.X"},
        {13, 16777488, 0x11111370A063, "..X.X.......X"},
        {13, 21513541, 0x30C000C00, "XX.XXX.X.O.XX"},
        {13, 18895893, 0x8B000B8000, "XXX..XXX..O.X"},
        {13, 18874710, 0x124C00000, "OXXXX.....O.X"},
        {13, 18088277, 0x0, "XXXXX....XX.X"},
        {13, 21041834, 0x0, "OOOOO.X.X..XX"},
        {13, 21513542, 0x30C000C00, "OX.XXX.X.O.XX"},
        {13, 25716740, 0x11101, ".X...OOX.O.OX"},
        {13, 25186560, 0x34A00B09211, "....X.XX...OX"},
        {13, 22107136, 0xC0000C4210, ".....XXXX.XXX"},
        {13, 22372432, 0x0, "..XX..OXXXXXX"},
        {13, 25716741, 0x33300, "XX...OOX.O.OX"},
        {13, 27945300, 0xC, ".XXXXOOXOOOOX"},
        {13, 27951109, 0x0, "XX.....OOOOOX"},
        {13, 29911045, 0x0, "XX...OOX.O.3X"},
        {13, 33554432, 0x0, "............O"},
        {13, 33572949, 0x1222010C0000, "XXXX.O.X....O"},
        {13, 33573205, 0x0, "XXXXXO.X....O"},
        {13, 34186309, 0x60600, "XX.X.XOOXO..O"},
        {13, 34186310, 0x60600, "OX.X.XOOXO..O"},
        {13, 38277378, 0x360906310, "O...X.X..O.XO"},
        {13, 35655940, 0x1350909503, ".X..X.X...O.O"},
        {13, 34607364, 0x102350709503, ".X..X.X...X.O"},
        {13, 34252801, 0x0, "X....OOOOO..O"},
        {13, 38277380, 0x350909503, ".X..X.X..O.XO"},
        {13, 38277445, 0x280B00C00, "XX.XX.X..O.XO"},
        {13, 42222593, 0x20709043110, "X....X.X.X.OO"},
        {13, 38277379, 0x0, "3...X.X..O.XO"},
        {13, 42222594, 0x20709043110, "O....X.X.X.OO"},
        {13, 44673364, 0xC, ".XXXXOOOXOOOO"},
        {13, 44673365, 0x0, "XXXXXOOOXOOOO"},
        {13, 44695616, 0x0, "...X....OOOOO"},
        {13, 44040192, 0x0, "..........OOO"},
    };
    for (const Window& w : windows) {
        const std::uint64_t* table = w.cells == 11 ? BDS11 : w.cells == 12 ? BDS12 : BDS13;
        EXPECT_EQ(table[w.key], w.entry) << w.cells << "-cell key " << w.key << " " << w.picture
                                         << std::hex << " entry 0x" << table[w.key];
    }
}

TEST_F(BDSLong, EntriesPerTable) {
    const struct {
        LongTable table;
        int entries;
    } cases[] = {{kBDS11, 63744}, {kBDS12, 208184}, {kBDS13, 672057}};
    for (const auto& c : cases) {
        int entries = 0;
        ForEachWindow(c.table.cells, [&](std::uint32_t key) { entries += c.table.data[key] != 0; });
        EXPECT_EQ(entries, c.entries) << c.table.name;
    }
}

// What every entry says of each cell, read from the window alone: stones and
// windows holding a five read 0; an empty cell grades above 0 exactly when
// five cells free of white hold it and a black stone; 12 exactly where black
// makes five or more; 11 exactly where black makes a straight four with an
// empty cell of the window at both ends. Long windows hold two segments.
TEST_F(BDSLong, GradesFollowTheWindow) {
    for (const LongTable& table : {kBDS11, kBDS12, kBDS13}) {
        const int n = table.cells;
        int broken = 0;
        ForEachWindow(n, [&](std::uint32_t key) {
            const std::uint64_t entry = table.data[key];
            const auto fail = [&](const char* what, int cell) {
                if (++broken <= 3) {
                    ADD_FAILURE() << table.name << " key " << key << " cell " << cell << ": "
                                  << what << std::hex << " (entry 0x" << entry << ")";
                }
            };
            int black = 0;
            int white = 0;
            bool five = false;
            for (int i = 0; i < n; ++i) {
                black = CellOf(key, i) == 1 ? black + 1 : 0;
                white = CellOf(key, i) == 2 ? white + 1 : 0;
                five = five || black >= 5 || white >= 5;
            }
            if (entry >> (4 * n) != 0) fail("nibble past the window", n);
            if (five) {
                if (entry != 0) fail("entry beside a five", 0);
                return;
            }
            std::array<bool, 16> live{};
            for (int start = 0; start + 5 <= n; ++start) {
                bool free = true;
                bool stone = false;
                for (int i = start; i < start + 5; ++i) {
                    free = free && CellOf(key, i) != 2;
                    stone = stone || CellOf(key, i) == 1;
                }
                for (int i = start; free && stone && i < start + 5; ++i) live[i] = true;
            }
            for (int i = 0; i < n; ++i) {
                const int grade = GradeOf(entry, i);
                if (CellOf(key, i) != 0) {
                    if (grade != 0) fail("grade on a stone", i);
                    continue;
                }
                int low = i;
                int high = i;
                while (low > 0 && CellOf(key, low - 1) == 1) --low;
                while (high < n - 1 && CellOf(key, high + 1) == 1) ++high;
                const bool makesFive = high - low + 1 >= 5;
                const bool makesOpenFour = high - low + 1 == 4 && low > 0 && high < n - 1 &&
                                           CellOf(key, low - 1) == 0 && CellOf(key, high + 1) == 0;
                if (grade > 12) fail("grade above 12", i);
                if ((grade > 0) != live[i]) fail("graded exactly where live", i);
                if ((grade == 12) != makesFive) fail("12 exactly where black makes five", i);
                if ((grade == 11) != makesOpenFour) fail("11 exactly at a straight four", i);
            }
        });
        EXPECT_EQ(broken, 0) << table.name;
    }
}

// Each constructor of a chain fills its own run of keys; a wrong bound
// moves entries from one range to the next and shows in these counts. The
// first and last key of every range hold an entry, and no entry lies
// outside the ranges.
TEST_F(BDSLong, EntriesPerRange) {
    const struct {
        LongTable table;
        BDSKeyRange range;
        int entries;
    } cases[] = {
        {kBDS12, kBDS12Ranges[0], 69980}, {kBDS12, kBDS12Ranges[1], 69990},
        {kBDS12, kBDS12Ranges[2], 68214}, {kBDS13, kBDS13Ranges[0], 69980},
        {kBDS13, kBDS13Ranges[1], 69990}, {kBDS13, kBDS13Ranges[2], 69990},
        {kBDS13, kBDS13Ranges[3], 69990}, {kBDS13, kBDS13Ranges[4], 69990},
        {kBDS13, kBDS13Ranges[5], 69990}, {kBDS13, kBDS13Ranges[6], 69990},
        {kBDS13, kBDS13Ranges[7], 69990}, {kBDS13, kBDS13Ranges[8], 59990},
        {kBDS13, kBDS13Ranges[9], 52157},
    };
    for (const auto& c : cases) {
        int entries = 0;
        ForEachWindow(c.table.cells, [&](std::uint32_t key) {
            entries += key >= c.range.first && key <= c.range.last && c.table.data[key] != 0;
        });
        EXPECT_EQ(entries, c.entries) << c.table.name << " from " << c.range.first;
        EXPECT_NE(c.table.data[c.range.first], 0u) << c.table.name << " key " << c.range.first;
        EXPECT_NE(c.table.data[c.range.last], 0u) << c.table.name << " key " << c.range.last;
    }

    const auto outside = [](const LongTable& table, const auto& ranges) {
        int entries = 0;
        ForEachWindow(table.cells, [&](std::uint32_t key) {
            bool inside = false;
            for (const BDSKeyRange& r : ranges)
                inside = inside || (key >= r.first && key <= r.last);
            entries += !inside && table.data[key] != 0;
        });
        return entries;
    };
    EXPECT_EQ(outside(kBDS12, kBDS12Ranges), 0);
    EXPECT_EQ(outside(kBDS13, kBDS13Ranges), 0);
}

// How often each grade stands on an empty cell, over a table or one range.
TEST_F(BDSLong, GradeHistograms) {
    constexpr int kNotGiven = -1;
    const struct {
        LongTable table;
        BDSKeyRange keys;
        std::array<int, 13> emptyCells;  // by grade 0 to 12
    } cases[] = {
        {kBDS11,
         {0, BDSSize(11) - 1},
         {kNotGiven, 37835, 20135, 54296, 12031, 2689, 29626, 14302, 10831, 1796, 499, 5816,
          16680}},
        {kBDS12,
         kBDS12Ranges[2],
         {73411, 40073, 21336, 57981, 12755, 2796, 31779, 15266, 11501, 1868, 511, 6137, 17858}},
        {kBDS13,
         kBDS13Ranges[0],
         {144720, 73776, 33678, 67994, 20396, 4385, 28523, 17110, 15996, 4450, 1358, 9845, 14336}},
    };
    for (const auto& c : cases) {
        std::array<int, 16> count{};
        ForEachWindow(c.table.cells, [&](std::uint32_t key) {
            const std::uint64_t entry = c.table.data[key];
            if (entry == 0 || key < c.keys.first || key > c.keys.last) return;
            for (int i = 0; i < c.table.cells; ++i) {
                if (CellOf(key, i) == 0) ++count[GradeOf(entry, i)];
            }
        });
        for (int grade = 0; grade <= 12; ++grade) {
            if (c.emptyCells[grade] == kNotGiven) continue;
            EXPECT_EQ(count[grade], c.emptyCells[grade]) << c.table.name << " grade " << grade;
        }
        EXPECT_EQ(count[13] + count[14] + count[15], 0) << c.table.name;
    }
}

// A window read from the other end holds the same grades in reverse order,
// wherever in the table its mirror lies.
TEST_F(BDSLong, MirrorSymmetry) {
    for (const LongTable& table : {kBDS11, kBDS12, kBDS13}) {
        int broken = 0;
        ForEachWindow(table.cells, [&](std::uint32_t key) {
            const std::uint32_t mirror = Mirror(key, table.cells);
            if (table.data[mirror] != MirrorEntry(table.data[key], table.cells) && ++broken <= 3) {
                ADD_FAILURE() << table.name << " key " << key << " and its mirror " << mirror;
            }
        });
        EXPECT_EQ(broken, 0) << table.name;
    }
}

// A white stone at a window's end grades like the end itself, and a black
// stone cut off in a one-cell segment grades nothing: such a long window
// holds the shorter table's entry of its other cells, unless the added white
// stones complete a white five.
TEST_F(BDSLong, LongWindowsRepeatShorterOnes) {
    const struct {
        const char* what;
        LongTable longTable;
        std::uint32_t addedCells;  // the long window's cells outside the short one
        int offset;                // long-window cell of the short window's cell 0
        LongTable shortTable;
    } cases[] = {
        {"BDS12, white on cell 11", kBDS12, 2u << 22, 0, kBDS11},
        {"BDS12, white on cell 0", kBDS12, 2u, 1, kBDS11},
        {"BDS13, white on cell 12", kBDS13, 2u << 24, 0, kBDS12},
        {"BDS13, white on cell 0", kBDS13, 2u, 1, kBDS12},
        {"BDS13, white on cells 11 and 12", kBDS13, (2u << 22) | (2u << 24), 0, kBDS11},
        {"BDS13, white on cell 11, black on 12", kBDS13, (2u << 22) | (1u << 24), 0, kBDS11},
        {"BDS13, white on cell 11, cell 12 empty", kBDS13, 2u << 22, 0, kBDS11},
    };
    for (const auto& c : cases) {
        int broken = 0;
        ForEachWindow(c.shortTable.cells, [&](std::uint32_t shortKey) {
            const std::uint32_t longKey = c.addedCells | (shortKey << (2 * c.offset));
            const std::uint64_t expected = HasWhiteFive(longKey, c.longTable.cells)
                                               ? 0
                                               : c.shortTable.data[shortKey] << (4 * c.offset);
            if (c.longTable.data[longKey] != expected && ++broken <= 3) {
                ADD_FAILURE() << c.what << ": key " << longKey << std::hex << " holds 0x"
                              << c.longTable.data[longKey] << ", expected 0x" << expected;
            }
        });
        EXPECT_EQ(broken, 0) << c.what;
    }
}

}  // namespace
