// Cell-word arithmetic of the layer update: replace one line grade of a cell
// word, find the diagonal and anti-diagonal numbers of a point, and merge the
// grades that two overlapping windows give one point. Read by the stone
// insertion of every layer and by the life scans.
#pragma once

#include <cstdint>

namespace judge {

// `word` with the grade of direction d (0 row, 1 column, 2 diagonal,
// 3 anti-diagonal; nibble d) replaced by `grade`.
// Examples: (0x1234, 0, 9) -> 0x1239, (0xFFFF, 2, 0) -> 0xF0FF.
std::int32_t WithGrade(std::uint32_t word, int d, int grade);

// Number of the diagonal (Y - X constant) through (x, y): y - x + 10, or 21
// when that line has fewer than five points. Example: (10, 0) -> 0, (11, 0) -> 21.
int DiagonalNumber(int x, int y);

// Number of the anti-diagonal (X + Y constant): x + y - 4, or 21.
// Example: (4, 0) -> 0, (3, 0) -> 21.
int AntiDiagonalNumber(int x, int y);

}  // namespace judge
