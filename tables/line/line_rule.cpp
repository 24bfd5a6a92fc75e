#include "tables/line/line_rule.h"

#include <array>
#include <bit>
#include <vector>

#include "tables/line/shape_rule.h"

namespace linerule {

namespace {

constexpr std::uint64_t kUnknown = ~std::uint64_t{0};

bool Holds(std::uint32_t stones, int i) { return (stones >> i) & 1u; }

// Grade from the category c of the graded point and m, the points that the
// stone newly makes strong.
int GradeOf(int c, int m) {
    switch (c) {
        case 7:
            return m >= 3 ? 9 : 3 + 2 * m;
        case 5:
            return m >= 4 ? 9 : 1 + 2 * m;
        case 2:
            return m == 0 ? 0 : (m <= 2 ? 1 : 2);
        case 1:
            return m <= 1 ? 0 : (m <= 4 ? 1 : 2);
        default:
            return c;  // 15, 14, 11, 10 stand as they are; 0 is 0
    }
}

// One bit per point from the low bits of the 2-bit points: point i to bit i.
std::uint32_t PackPoints(std::uint32_t bits) {
    bits &= 0x55555555u;
    bits = (bits | (bits >> 1)) & 0x33333333u;
    bits = (bits | (bits >> 2)) & 0x0F0F0F0Fu;
    bits = (bits | (bits >> 4)) & 0x00FF00FFu;
    return (bits | (bits >> 8)) & 0x0000FFFFu;
}

bool HoldsFive(std::uint32_t own) { return (own & own >> 1 & own >> 2 & own >> 3 & own >> 4) != 0; }

}  // namespace

int GradeEmptyCell(int length, std::uint32_t stones, int k) {
    if (length < 5) return 0;
    const std::uint32_t withK = stones | (1u << k);
    const int c = ShapeCategory(length, withK, k);
    if (c == 0 || c >= 10) return c;
    // A follow-up lifts the stone on k to the level; it counts only when the
    // point was not already that strong before the stone on k.
    const int level = (c == 7 || c == 5) ? 10 : 5;
    int m = 0;
    for (int e = 0; e < length; ++e) {
        if (e == k || Holds(stones, e)) continue;
        if (ShapeCategory(length, withK | (1u << e), k) >= level &&
            ShapeCategory(length, stones | (1u << e), e) < level) {
            ++m;
        }
    }
    return GradeOf(c, m);
}

std::uint64_t SegmentGrades(int length, std::uint32_t stones) {
    static std::array<std::vector<std::uint64_t>, kMaxSegment + 1> memo;
    auto& byPattern = memo[length];
    if (byPattern.empty()) byPattern.assign(std::size_t{1} << length, kUnknown);
    auto& slot = byPattern[stones];
    if (slot == kUnknown) {
        std::uint64_t grades = 0;
        for (int k = 0; k < length; ++k) {
            if (!Holds(stones, k)) {
                grades |= static_cast<std::uint64_t>(GradeEmptyCell(length, stones, k)) << (4 * k);
            }
        }
        slot = grades;
    }
    return slot;
}

std::uint64_t MakeLineEntry(std::uint32_t window, int n, int own) {
    window &= (1u << (2 * n)) - 1u;          // n <= 13
    const std::uint32_t low = window;        // code 1 or 3
    const std::uint32_t high = window >> 1;  // code 2 or 3
    if (PackPoints(low & high) != 0) return 0;
    const std::uint32_t black = PackPoints(low & ~high);
    const std::uint32_t white = PackPoints(high & ~low);
    const std::uint32_t ownStones = own == 2 ? white : black;
    if (HoldsFive(ownStones)) return FiveMarker;

    // Opponent stones and the window's end bound the segments.
    std::uint32_t bounds = (own == 2 ? black : white) | (1u << n);
    std::uint64_t entry = 0;
    int start = 0;
    while (bounds != 0) {
        const int end = std::countr_zero(bounds);
        const int length = end - start;
        // Fewer than five points can never hold a five: nothing to grade.
        if (length >= 5) {
            const std::uint32_t pattern = (ownStones >> start) & ((1u << length) - 1u);
            entry |= SegmentGrades(length, pattern) << (4 * start);
        }
        start = end + 1;
        bounds &= bounds - 1;
    }
    return entry;
}

std::uint64_t ThreatOnlyEntry(std::uint64_t full) {
    if (full == FiveMarker) return full;
    // A nibble of 10 or more has its top bit and one of the next two set.
    constexpr std::uint64_t kTop = 0x8888888888888888ull;
    const std::uint64_t keep = full & kTop & ((full << 1) | (full << 2));
    return full & ((keep >> 3) * 0xF);
}

}  // namespace linerule
