/*
 * Splits a cell word into bit sets of the directions that hold open threes, fours, open fours and
 * barred grades. Five rules read those sets to name the line, or pair of lines, of one kind of
 * threat. FillDirectionTables runs every rule over all 65536 words and stores only non-zero
 * results in the matching JDir table; CJPOS1::CreateJDir is the one entry point to it.
 */
#include "tables/cell/jdir.h"

#include <bit>

#include "tables/cell/jpos1.h"

std::int32_t JDir14[65536];
std::int32_t JDir13[65536];
std::int32_t JDir12[65536];
std::int32_t JDir11[65536];
std::int32_t JDir10[65536];

namespace cellword {

namespace {

// The lines of a word by what they hold, as bit sets (bit d-1 = Direction d).
struct Threats {
    unsigned threes = 0;  // 10
    unsigned fours = 0;   // 11
    unsigned open = 0;    // 14
    // Any barred line makes all five rules return 0.
    unsigned barred = 0;  // 12, 13 and the five
};

Threats ThreatsOf(std::uint32_t word) {
    Threats t;
    for (int i = 0; i < 4; ++i) {
        const unsigned g = (word >> (4 * i)) & 0xFu;
        const unsigned line = 1u << i;
        if (g == 10) t.threes |= line;
        if (g == 11) t.fours |= line;
        if (g == 14) t.open |= line;
        if (g == 12 || g == 13 || g == 15) t.barred |= line;
    }
    return t;
}

// Lowest is the trailing-zero count plus 1 (0b0100 → 3), and Highest is the bit width (0b0101 →
// 3). Every caller passes a non-empty set.
std::int32_t Lowest(unsigned lines) { return std::countr_zero(lines) + 1; }
std::int32_t Highest(unsigned lines) { return std::bit_width(lines); }
int Count(unsigned lines) { return std::popcount(lines); }

std::int32_t OpenFour(const Threats& t) {
    if (t.barred || !t.open) return 0;
    // For 0xE00B, the open four is in bit 3 alone, so the result is 4.
    return Count(t.open) == 1 ? Lowest(t.open) : kOnlyHere;
}

std::int32_t Four(const Threats& t) {
    if (t.barred || t.open || t.threes || Count(t.fours) != 1) return 0;
    return Lowest(t.fours);
}

std::int32_t OpenThree(const Threats& t) {
    if (t.barred || t.open || t.fours || Count(t.threes) != 1) return 0;
    return Lowest(t.threes);
}

std::int32_t FourThree(const Threats& t) {
    // Needs at least one four and at least two threat lines in all.
    if (t.barred || t.open || !t.fours || Count(t.fours | t.threes) < 2) return 0;
    if (Count(t.fours) == 1 && Count(t.threes) == 1) {
        // For 0x00AB, the four is in Direction 1 and the three in Direction 2, giving 0x12.
        return Lowest(t.fours) << 4 | Lowest(t.threes);
    }
    return kOnlyHere;
}

std::int32_t TwoThrees(const Threats& t) {
    if (t.barred || t.open || t.fours || Count(t.threes) < 2) return 0;
    // The higher direction goes in the upper digit: 0x00AA gives 0x21.
    if (Count(t.threes) == 2) return Highest(t.threes) << 4 | Lowest(t.threes);
    return kOnlyHere;
}

}  // namespace

std::int32_t OpenFourDirection(std::uint32_t word) { return OpenFour(ThreatsOf(word)); }
std::int32_t FourDirection(std::uint32_t word) { return Four(ThreatsOf(word)); }
std::int32_t OpenThreeDirection(std::uint32_t word) { return OpenThree(ThreatsOf(word)); }
std::int32_t FourThreeDirections(std::uint32_t word) { return FourThree(ThreatsOf(word)); }
std::int32_t TwoThreeDirections(std::uint32_t word) { return TwoThrees(ThreatsOf(word)); }

namespace {

void FillDirectionTables() {
    for (std::uint32_t w = 0; w < 65536; ++w) {
        if (const auto v = OpenFourDirection(w)) JDir14[w] = v;
        if (const auto v = FourThreeDirections(w)) JDir13[w] = v;
        if (const auto v = TwoThreeDirections(w)) JDir12[w] = v;
        if (const auto v = FourDirection(w)) JDir11[w] = v;
        if (const auto v = OpenThreeDirection(w)) JDir10[w] = v;
    }
}

}  // namespace

}  // namespace cellword

void CJPOS1::CreateJDir() { cellword::FillDirectionTables(); }
