/*
 * Computes and memoises the category of an own stone in a segment. ShapeCategory looks up a
 * per-length table and calls Compute on a miss. Compute reads the run through k directly for a
 * five or a straight open four. Otherwise it tries every empty point, recursing through
 * ShapeCategory, and steps the best result one rung down the ladder.
 */
#include "tables/line/shape_rule.h"

#include <algorithm>
#include <array>
#include <vector>

namespace linerule {

namespace {

// memo[length][stones * length + k], -1 while unknown.
std::vector<std::int8_t>& Memo(int length) {
    static std::array<std::vector<std::int8_t>, kMaxSegment + 1> memo;
    auto& slot = memo[length];
    if (slot.empty()) {
        // The table has 2^length patterns times length positions, so length 15 needs 491,520
        // one-byte slots.
        slot.assign((std::size_t{1} << length) * static_cast<std::size_t>(length), -1);
    }
    return slot;
}

bool Holds(std::uint32_t stones, int i) { return (stones >> i) & 1u; }

int Compute(int length, std::uint32_t stones, int k) {
    int a = k;
    while (a > 0 && Holds(stones, a - 1)) --a;
    int b = k;
    while (b < length - 1 && Holds(stones, b + 1)) ++b;
    const int run = b - a + 1;
    if (run >= 5) return 15;
    // A four touching the segment's end is only a four, whatever lies beyond.
    if (run == 4 && a >= 1 && b <= length - 2) return 14;

    int best = -1;
    for (int e = 0; e < length; ++e) {
        if (!Holds(stones, e)) {
            best = std::max(best, ShapeCategory(length, stones | (1u << e), k));
        }
    }
    // With no empty point left nothing can grow, so the answer is 0. The recursion ends there
    // because each level adds a stone.
    return best < 0 ? 0 : StepDown(best);
}

}  // namespace

int StepDown(int best) {
    switch (best) {
        case 15:
            return 11;
        case 14:
            return 10;
        case 11:
            return 7;
        case 10:
            return 5;
        case 7:
            return 2;
        case 5:
            return 1;
        default:
            return 0;
    }
}

int ShapeCategory(int length, std::uint32_t stones, int k) {
    auto& memo = Memo(length);
    auto& slot = memo[static_cast<std::size_t>(stones) * static_cast<std::size_t>(length) +
                      static_cast<std::size_t>(k)];
    if (slot < 0) {
        slot = static_cast<std::int8_t>(Compute(length, stones, k));
    }
    return slot;
}

}  // namespace linerule
