#include "tables/line/line_rule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using linerule::FiveMarker;
using linerule::MakeLineEntry;

constexpr int kWhite = 2;
constexpr int kBlack = 1;

// A window written point 0 first: o own stone, x opponent stone, . empty,
// '3' the code no board line holds. Keyed for the side whose stones are `own`.
std::uint32_t Key(const std::string& window, int own) {
    std::uint32_t key = 0;
    for (std::size_t i = 0; i < window.size(); ++i) {
        std::uint32_t code = 0;
        if (window[i] == 'o') code = static_cast<std::uint32_t>(own);
        if (window[i] == 'x') code = static_cast<std::uint32_t>(3 - own);
        if (window[i] == '3') code = 3;
        key |= code << (2 * i);
    }
    return key;
}

std::vector<int> Grades(std::uint64_t entry, std::size_t n) {
    std::vector<int> grades;
    for (std::size_t i = 0; i < n; ++i)
        grades.push_back(static_cast<int>((entry >> (4 * i)) & 0xF));
    return grades;
}

struct Row {
    const char* window;
    std::vector<int> grades;  // occupied points written as 0
};

// Whole windows with the grades of every point, for both sides.
TEST(MakeLineEntry, GradesOfWindows) {
    const Row rows[] = {
        {".....", {0, 0, 0, 0, 0}},
        {"o....", {0, 2, 2, 2, 2}},
        {"oo...", {0, 0, 7, 7, 7}},
        {"ooo..", {0, 0, 0, 11, 11}},
        {"oooo.", {0, 0, 0, 0, 15}},
        {".o.o.", {7, 0, 7, 0, 7}},
        {"x....", {0, 0, 0, 0, 0}},
        {"......", {0, 1, 1, 1, 1, 0}},
        {".o....", {0, 0, 5, 5, 5, 0}},
        {"..oo..", {3, 10, 0, 0, 10, 3}},
        {".ooo..", {11, 0, 0, 0, 14, 11}},
        {".oooo.", {15, 0, 0, 0, 0, 15}},
        {".......", {0, 1, 1, 1, 1, 1, 0}},
        {".o.o.o.", {3, 0, 11, 0, 11, 0, 3}},
        {"...oooo", {3, 11, 15, 0, 0, 0, 0}},
        {"........", {0, 1, 1, 2, 2, 1, 1, 0}},
        {"......o.", {0, 0, 1, 5, 5, 5, 0, 0}},
        {"....o..o", {0, 5, 7, 9, 0, 9, 7, 0}},
        {"...oo...", {3, 10, 10, 0, 0, 10, 10, 3}},
        {"....o.o.", {0, 3, 5, 10, 0, 10, 0, 3}},
        {"x.......", {0, 0, 1, 1, 1, 1, 1, 0}},
        {".........", {0, 1, 1, 2, 2, 2, 1, 1, 0}},
        {"....o....", {0, 5, 7, 9, 0, 9, 7, 5, 0}},
        {"...ooo...", {3, 11, 14, 0, 0, 0, 14, 11, 3}},
        {"..o.o.o..", {3, 10, 0, 11, 0, 11, 0, 10, 3}},
        {"x.......x", {0, 0, 1, 1, 1, 1, 1, 0, 0}},
        {"..........", {0, 1, 1, 2, 2, 2, 2, 1, 1, 0}},
        {"...........", {0, 1, 1, 2, 2, 2, 2, 2, 1, 1, 0}},
        {".....o.....", {0, 0, 5, 7, 9, 0, 9, 7, 5, 0, 0}},
        {"....oo.....", {0, 3, 10, 10, 0, 0, 10, 10, 3, 0, 0}},
        {"o..........", {0, 2, 2, 2, 2, 2, 2, 2, 1, 1, 0}},
        // Two segments are graded each on its own.
        {"o....x....o", {0, 2, 2, 2, 2, 0, 2, 2, 2, 2, 0}},
        // A five that needs no stone on 0 is only a four for it.
        {"x...oooox", {0, 3, 11, 15, 0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        const std::string window = row.window;
        const int n = static_cast<int>(window.size());
        for (int own : {kWhite, kBlack}) {
            EXPECT_EQ(Grades(MakeLineEntry(Key(window, own), n, own), window.size()), row.grades)
                << window << " own " << own;
        }
    }
}

TEST(MakeLineEntry, EntriesAsStored) {
    struct Case {
        std::uint32_t key;
        int n;
        int own;
        std::uint64_t entry;
    };
    const Case cases[] = {
        {2, 5, kWhite, 0x22220},  {160, 6, kWhite, 0x3A00A3}, {512, 9, kWhite, 0x57909750},
        {1, 5, kBlack, 0x22220},  {21, 5, kBlack, 0xBB000},   {85, 5, kBlack, 0xF0000},
        {256, 5, kBlack, 0x2222}, {0, 6, kBlack, 0x11110},    {0, 10, kWhite, 0x112222110},
        {42, 5, kWhite, 0xBB000}, {0, 5, kWhite, 0},          {1, 5, kWhite, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeLineEntry(c.key, c.n, c.own), c.entry) << c.key << " n " << c.n;
    }
}

TEST(MakeLineEntry, FivesAndCodeThree) {
    struct Case {
        const char* window;
        std::uint64_t entry;
    };
    const Case cases[] = {
        {"ooooo..", FiveMarker},
        {".oooooo", FiveMarker},  // an overline is a five too
        {"xooooox", FiveMarker},
        {"ooooox.o.", FiveMarker},  // the five decides; the other segment is not graded
        {"ooooo", FiveMarker},
        {"ooooooooooo", FiveMarker},
        {"ooooooooooooo", FiveMarker},
        {"xxxxx.", 0},  // the opponent's five is nothing for this side
        {"3ooooo.", 0},
        {"....3", 0},
        {"..........3", 0},
        {"3..........", 0},
    };
    for (const Case& c : cases) {
        const std::string window = c.window;
        for (int own : {kWhite, kBlack}) {
            EXPECT_EQ(MakeLineEntry(Key(window, own), static_cast<int>(window.size()), own),
                      c.entry)
                << window << " own " << own;
        }
    }
}

// Windows of play of n points (codes 0, 1, 2 only).
std::vector<std::uint32_t> Windows(int n) {
    std::vector<std::uint32_t> keys{0};
    for (int i = 0; i < n; ++i) {
        const std::size_t before = keys.size();
        for (std::uint32_t code = 1; code <= 2; ++code) {
            for (std::size_t j = 0; j < before; ++j) keys.push_back(keys[j] | (code << (2 * i)));
        }
    }
    return keys;
}

bool HasFive(std::uint32_t key, int n, int own) {
    int run = 0;
    for (int i = 0; i < n; ++i) {
        run = ((key >> (2 * i)) & 3u) == static_cast<std::uint32_t>(own) ? run + 1 : 0;
        if (run >= 5) return true;
    }
    return false;
}

// Longer windows than the line tables use, for the other tables' rules: an
// opponent stone on an end point still acts as the window's end, and no
// graded entry is mistaken for a five although nibble 11 reaches bit 44.
TEST(MakeLineEntry, WindowsOfTwelveAndThirteenPoints) {
    for (int n = 12; n <= 13; ++n) {
        for (int own : {kWhite, kBlack}) {
            const std::uint32_t opponent = static_cast<std::uint32_t>(3 - own);
            std::size_t differ = 0, falseFives = 0;
            for (std::uint32_t key : Windows(n - 1)) {
                const std::uint64_t e = MakeLineEntry(key, n - 1, own);
                const std::uint64_t moved = e == FiveMarker ? e : e << 4;
                differ += MakeLineEntry(key | (opponent << (2 * (n - 1))), n, own) != e;
                differ += MakeLineEntry((key << 2) | opponent, n, own) != moved;
            }
            for (std::uint32_t key : Windows(n)) {
                falseFives += MakeLineEntry(key, n, own) == FiveMarker && !HasFive(key, n, own);
            }
            EXPECT_EQ(differ, 0u) << n << " own " << own;
            EXPECT_EQ(falseFives, 0u) << n << " own " << own;
        }
    }
}

}  // namespace
