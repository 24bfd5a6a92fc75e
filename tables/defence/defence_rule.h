// The defence grade: what a black stone on each empty cell of a line window
// would achieve there, 0 to 12, and the filler that stores it for every
// window of n cells. Read by the BDS5..BDS13 table classes.
#pragma once

#include <cstdint>

namespace defencerule {

// Entry of the n-cell window `window` (n = 5..13; cell i in bits 2i, 2i+1:
// 0 empty, 1 black, 2 white; higher bits are not read): nibble i is the
// grade of cell i. Occupied cells, cells of segments (runs free of white
// stones, split at the window ends too) shorter than five, and every cell of
// a window that holds five or more stones of one colour in a row read 0; so
// does a window holding a cell of code 3.
// Examples: n = 5, window 1 (black on cell 0) -> 0x11110;
// n = 6, window 320 (. . . X X .) -> 0x400664.
std::uint64_t DefenceEntry(std::uint32_t window, int n);

// Writes DefenceEntry(key, n) into table[key] for every key in
// [firstKey, lastKey] whose cells hold only 0, 1 or 2 and whose entry is
// non-zero; every other slot is left untouched. `table` holds 4^n entries.
void FillDefenceRange(std::uint64_t* table, int n, std::uint32_t firstKey, std::uint32_t lastKey);

// The pieces of the grade, on one segment: `length` cells (at most 15),
// black stones on the set bits of `stones`, k an empty cell.

// Weight of a shape category in the loss count: 0 below an open two, 1 for
// an open two or closed three, 3 for an open three or a four, 9 for an open
// four or a five.
int CategoryWeight(int category);

// What a black stone on the empty cell k would make there.
int CellCategory(int length, std::uint32_t stones, int k);

// What a white stone on k takes from black's other empty cells: the sum of
// their weight drops when the segment is cut at k (a piece shorter than five
// cells keeps nothing).
int CellLoss(int length, std::uint32_t stones, int k);

// Grade of a cell of category 5, 7, 10 or 11 with the given loss.
int LossGrade(int category, int loss);

// Grade of the empty cell k, 0..12; 0 in a segment shorter than five cells.
int SegmentGrade(int length, std::uint32_t stones, int k);

// Grades of every cell of the segment, nibble i for cell i (stones read 0),
// memoised: the first call for a length grades every segment of that length.
// The segment must hold no five.
std::uint64_t SegmentGrades(int length, std::uint32_t stones);

}  // namespace defencerule
