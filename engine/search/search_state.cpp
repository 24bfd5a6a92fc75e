// Storage of the search words; see search_state.h.
#include "engine/search/search_state.h"

// Every word here has static storage, so it is zero until the move choice or a root first writes
// it.
std::int32_t BMaxDepth;
std::int32_t RMaxDepth;
std::int64_t BTimeLimit;
std::int64_t RTimeLimit;
std::int64_t SpyStartTick;
std::int64_t TStartTick;

std::int32_t MDepth;
std::int32_t MNotProven;
std::int32_t MRefute;
std::int32_t TDepth;
std::int32_t TNotProven;
std::int32_t TRefute;
std::int32_t SpyKind;

// Twelve entries per array: index k backs the level-2k aliases M0 to M22 and T0 to T22, and the
// level-2k+1 aliases M1 to M23 and T1 to T23 in search_state.h.
std::int32_t MPosX[12];
std::int32_t MPosY[12];
DPosList MD[12];
std::int32_t MDirection[12];
std::int32_t MJn[12];
std::int32_t TPosX[12];
std::int32_t TPosY[12];
DPosList TD[12];
std::int32_t TDirection[12];
std::int32_t TJn[12];

std::int32_t BWinX;
std::int32_t BWinY;
std::int32_t RWinX;
std::int32_t RWinY;
// Unlike the other result words, the path word is unsigned.
std::uint32_t BWinArea;

std::int32_t VerifyM0BX;
std::int32_t VerifyM0BY;

std::int32_t QRefuted;
DPosList Q0D;
std::int32_t Q1PosX;
std::int32_t Q1PosY;
std::int32_t Q1Direction;
std::int32_t Q3PosX;
std::int32_t Q3PosY;
std::int32_t Q3Direction;

std::int32_t BLifeX;
std::int32_t BLifeY;
std::int32_t RLifeX;
std::int32_t RLifeY;
std::int32_t LifePos1X;
std::int32_t LifePos1Y;
std::int32_t LifePos2X;
std::int32_t LifePos2Y;
DPosList LifeD;

std::int32_t T0BLifeCode;
std::int32_t T0RLifeCode;
