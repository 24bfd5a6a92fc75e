// Per-point records of the four lines through every board point: which line
// of the layer record holds it and how to cut the point's 9-cell window out
// of that line. Read by the defence points, the searches and the life scans.
#pragma once

#include <cstdint>

// [CellIndex 15*Y+X][Direction 1 row, 2 column, 3 diagonal, 4 anti-diagonal];
// entry 0 of every point is never written. 0 on lines shorter than five.
extern std::int32_t CellLines[225][5];   // index of the line in its LineCode array
extern std::int32_t CellShifts[225][5];  // WindowShift | OffLineCount << 8 | CellBitPos << 12

namespace cellrecords {

// The line through a point in one direction: its number in the layer
// record, the point's place in the line's LineCode and the line's length.
struct LineThrough {
    int number = 0;
    int position = 0;
    int length = 0;
};

// Geometry of the line through (x, y) in direction d (1 to 4); lines of one
// to four points have their true length here, although no table holds them.
LineThrough LineOf(int x, int y, int d);

// The board point at LineCode position q of the line through (x, y) in d.
struct BoardPoint {
    int x = 0;
    int y = 0;
};
BoardPoint PointOfLine(int x, int y, int d, int q);

// The CellShifts word of a point at `position` on a line of `length` >= 5.
std::int32_t ShiftsWord(int position, int length);

// The three fields of a CellShifts word.
constexpr int WindowShift(std::int32_t word) { return word & 0xFF; }
constexpr int OffLineCount(std::int32_t word) { return (word >> 8) & 0xF; }
constexpr int CellBitPos(std::int32_t word) { return word >> 12; }

}  // namespace cellrecords
