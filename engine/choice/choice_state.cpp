// Storage of the move choice's globals.
#include "engine/choice/choice_state.h"

// Defined at namespace scope, so every word and array here starts at zero before main runs.
std::int32_t BestChessPosX;
std::int32_t BestChessPosY;

VRecordEntry VRecord[30];
std::int32_t CellScore[15][15];
std::int32_t CellScoreMax;

std::int32_t BLN1HoldsFlag;
std::int32_t BLN2HoldsFlag;
std::int32_t BLN3Flag;
std::int32_t BLN3X;
std::int32_t BLN3Y;
std::int32_t BLN4Flag;
std::int32_t BLN4X;
std::int32_t BLN4Y;
std::int32_t RLN1HoldsFlag;
std::int32_t RLN2HoldsFlag;
std::int32_t RLN2CounteredFlag;
std::int32_t RLN3Flag;
std::int32_t RLN3X;
std::int32_t RLN3Y;
std::int32_t RLN4Flag;
std::int32_t RLN4X;
std::int32_t RLN4Y;

LayerRecord PrepareL;
DPosList T21D;

PosSeriesRecord PosSeries;
LayerRecord SeriesL;
LayerRecord SeriesWorkL;
LayerRecord Best11L;

std::int32_t TriedCell[15][15];
std::int32_t BestValue;
std::int32_t TrialCount;
std::int32_t ValuedCount;

std::int32_t FArgMax7[823543];
DCListRecord DCList;
DPosList FVerifyD;
// Nine records so that F8PC can name index 8.
FnPCRecord FPlyRecords[9];

std::int32_t FBest[6];
std::int32_t FArea;
std::int32_t FDepth;
std::int32_t FNotProven;
// Indexed directly by ply number, hence size 8 for plies up to 7.
std::int32_t FPlyPosX[8];
std::int32_t FPlyPosY[8];
std::int32_t FPlyDirection[8];
std::int32_t FPlyJn[8];
DPosList FPlyD[8];
