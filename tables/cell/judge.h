// The judge tables: win tests, the stage of the move choice, the defender's
// decisions between base points, the multi-threat summary, the empty board's
// cell words, the demonstration games and the cell-word arithmetic of the
// layer update. Read by the layer update, the threat searches and the move
// choice; CJudge fills them all at start-up.
#pragma once

#include <cstdint>

#include "platform/object.h"

// Win tests, [RGSMax][BGSMax]: above 0 when white (BWin) or black (RWin),
// to move, wins by force on these two best verdicts.
extern std::int32_t BWin[16][16];
extern std::int32_t RWin[16][16];
// The least best verdict with which white (BWinLeast) or black (RWinLeast)
// wins in its table against any opponent; 16 when none does. Below it the
// side cannot win to move, whatever the opponent holds.
extern std::int32_t BWinLeast;
extern std::int32_t RWinLeast;
// [Y1][X1][Y2][X2]: 1 when the two points are one point.
extern std::int32_t SameCell[15][15][15][15];
// Stage of the move choice, [RGSMax][BGSMax][RFound][BFound].
extern std::int32_t JUTable[16][16][8][8];
// Defender's decision between two or three base points, indexed by grade
// (GS - 12) and summary of each base point, base point 0 fastest.
extern std::int32_t VVTable2[4][7][4][7];
extern std::int32_t VVTable3[4][7][4][7][4][7];

// Cell-word arithmetic of the layer update: one line grade replaced, the
// diagonal numbers of a point (21 on lines of fewer than five points), and
// the larger of two values.
extern std::int32_t SetNibble0[65536][16];
extern std::int32_t SetNibble1[65536][16];
extern std::int32_t SetNibble2[65536][16];
extern std::int32_t SetNibble3[65536][16];
extern std::int32_t DiagNum[16][16];
extern std::int32_t AntiNum[16][16];
extern std::int32_t MaxTable[512][512];

// Cell word of every point of the empty board, the same for both sides.
extern std::int32_t EmptyCellWord[15][15];

// Non-zero for a cell word whose threats can be stopped only on the point.
extern std::int32_t MultiThreat[65536];

class CJudge : public CObject {
public:
    CJudge();
    ~CJudge() override = default;

    void CreateJudge();
    void CreateJudgeIndex();
    void CreateInitCode();
    void CreateMultiThreat();
};
