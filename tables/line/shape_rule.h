// The shape ladder behind every line and defence grade: what an own stone
// on one point of a segment (a run of points free of opponent stones)
// achieves in that segment. Read by the line-pattern rule, the defence-grade
// rule and the life tables.
#pragma once

#include <cstdint>

namespace linerule {

constexpr int kMaxSegment = 15;

// Category of the own stone on position k of a segment of `length` points
// whose own stones are the set bits of `stones` (bit i = position i).
// Ladder: 15 five (overline too), 14 straight open four, 11 four, 10 open
// three, 7 closed three, 5 open two, 2 closed two, 1 open one, 0 none.
// Only the run through k counts: in "o . . o o o o" the stone on 0 is 7,
// since the five that a stone on 2 completes does not pass through it.
// Memoised per (length, stones, k); position k must hold a stone.
int ShapeCategory(int length, std::uint32_t stones, int k);

// One step down the ladder: the category now, given the best that one more
// stone can give (15 -> 11, 14 -> 10, 11 -> 7, 10 -> 5, 7 -> 2, 5 -> 1, else 0).
int StepDown(int best);

}  // namespace linerule
