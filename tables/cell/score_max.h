// The verdict of a point for one side: from its cell word (the four line
// grades a stone there would reach) to its GS value 0..15. Read by the layer
// update after every stone and by the series valuation of the move choice.
#pragma once

#include <cstdint>

#include "platform/object.h"

// Verdict of a cell word: nibble 0 row, 1 column, 2 diagonal, 3 anti-diagonal.
//   15 some line makes five; 14 an open four; 13 a four with an open three or
//   two fours; 12 two or more open threes; 11 a four; 10 an open three;
//   0..9 the largest grade. A nibble of 12 or 13 (no line grade) gives 0.
// Examples: 0x0B0A -> 13, 0x00EA -> 14, 0x00AA -> 12, 0x00FC -> 0.
int CellVerdict(std::uint32_t word);

extern std::int32_t ScoreMax[65536];

class CScoreMax : public CObject {
public:
    CScoreMax();
    ~CScoreMax() override = default;
};
