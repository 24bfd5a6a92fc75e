// The window position-list tables and the board-cell list: for a point's
// 9-cell window, the five point of a four, the answers to an open three and
// the follow-ups of a new stone, as JPosKeys, and JPosCells that turns a key
// into board points. Read by the layer records, the searches and the choice.
#pragma once

#include <cstdint>

// [9-cell WindowCode]; side B (white) and side R (black).
extern std::int32_t BFourJPos[262144];
extern std::int32_t RFourJPos[262144];
extern std::int32_t BThreeJPos[262144];
extern std::int32_t RThreeJPos[262144];

// [WindowCode with the side's stone on the point][OffLineCount].
extern std::int32_t BLifeJPos[174592][5];
extern std::int32_t RLifeJPos[174592][5];

// [CellIndex][Direction][JPosKey]: PosXY bytes from the key's last digit on,
// their number in bits 32-63.
extern std::uint64_t JPosCells[225][5][13440];
