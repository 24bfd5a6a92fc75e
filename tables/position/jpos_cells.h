// The board-cell list: turns a JPosKey of window positions, under the point
// and direction whose window it was cut from, into board points (PosXY bytes)
// and their number. Filled by CJPOS3; read wherever a position list is used.
#pragma once

#include <cstdint>
#include <vector>

#include "tables/position/window.h"

namespace jpos {

// The keys JPosCells answers: every single position, pairs at most four
// apart, triples within six cells, and a, a+1, a+4, a+5 for a = 1 to 3.
// Ascending; 88 keys from 0x1 to 0x3478.
const std::vector<JPosKey>& CellKeySet();

// The JPosCells word of point (x, y), direction d (1 to 4) and key: byte i
// the PosXY (X low nibble, Y high nibble) of the point at the key's i-th
// digit from the right, the number of digits in bits 32-63. 0 for a key
// outside the set, a line shorter than five, or a position more than four
// cells from the point or past the line's end.
//   (7, 7), row, 0x126 -> 3 << 32 | 0x737478
std::uint64_t JPosCellsEntry(int x, int y, int d, JPosKey key);

}  // namespace jpos
