// The words of the threat-sequence searches: the limits and budgets that the
// move choice sets, the per-ply points, lines and answer lists of the M and
// T instances, the results, and the scratch words of the refutation checks
// and the life tests. Written and read by the search plies and the move choice.
#pragma once

#include <cstdint>

#include "engine/layer/defence_points.h"
#include "engine/layer/game_state.h"

// Set by the move choice before the searches of a reply. The depth maxima
// are exclusive bounds of MDepth; the budgets are milliseconds.
extern std::int32_t BMaxDepth;
extern std::int32_t RMaxDepth;
extern std::int64_t BTimeLimit;  // white's M searches
extern std::int64_t RTimeLimit;  // black's M search and every T search

// Tick count at the start of the current M search and T root call.
extern std::int64_t SpyStartTick;
extern std::int64_t TStartTick;

// Control words of a whole search (MArea and TArea, the path words, live
// with the game state). Depth: limit of the current pass; NotProven: 1 until
// an even ply proves a win; Refute: level mark of the ply whose move a
// counter-four refuted, or 0.
extern std::int32_t MDepth;
extern std::int32_t MNotProven;
extern std::int32_t MRefute;
extern std::int32_t TDepth;
extern std::int32_t TNotProven;
extern std::int32_t TRefute;
// 2 during white's fours-only search, 4 during its search of threes and fours.
extern std::int32_t SpyKind;

// Per-ply words, index k for ply 2k (points, answer lists) or ply 2k + 1
// (lines, answer counts); the named aliases below are what readers use.
extern std::int32_t MPosX[12];  // point chosen at even ply 2k
extern std::int32_t MPosY[12];
extern DPosList MD[12];              // defence points at even ply 2k
extern std::int32_t MDirection[12];  // line of the threat played at odd ply 2k + 1
extern std::int32_t MJn[12];         // number of answers to that ply's three
extern std::int32_t TPosX[12];
extern std::int32_t TPosY[12];
extern DPosList TD[12];
extern std::int32_t TDirection[12];
extern std::int32_t TJn[12];

// Results of the M searches: the first move of a proven win, and the path
// word when white's win was proven.
extern std::int32_t BWinX;
extern std::int32_t BWinY;
extern std::int32_t RWinX;
extern std::int32_t RWinY;
extern std::uint32_t BWinArea;

// The point that the first-move verification remembers with its result 1.
extern std::int32_t VerifyM0BX;
extern std::int32_t VerifyM0BY;

// Refutation checks: 1 once the defender's counter-fours beat the threat;
// the threat node's answer list; the defender's first and second four.
extern std::int32_t QRefuted;
extern DPosList Q0D;
extern std::int32_t Q1PosX;
extern std::int32_t Q1PosY;
extern std::int32_t Q1Direction;
extern std::int32_t Q3PosX;
extern std::int32_t Q3PosY;
extern std::int32_t Q3Direction;

// Life tests: the life point of each side and its follow-up points.
extern std::int32_t BLifeX;
extern std::int32_t BLifeY;
extern std::int32_t RLifeX;
extern std::int32_t RLifeY;
extern std::int32_t LifePos1X;
extern std::int32_t LifePos1Y;
extern std::int32_t LifePos2X;
extern std::int32_t LifePos2Y;
extern DPosList LifeD;  // answers to the threat at a follow-up point

// Life codes of the last scan of T0L for white and for black.
extern std::int32_t T0BLifeCode;
extern std::int32_t T0RLifeCode;

// M instance, by level.
inline std::int32_t& M0PosX = MPosX[0];
inline std::int32_t& M0PosY = MPosY[0];
inline std::int32_t& M2PosX = MPosX[1];
inline std::int32_t& M2PosY = MPosY[1];
inline std::int32_t& M4PosX = MPosX[2];
inline std::int32_t& M4PosY = MPosY[2];
inline std::int32_t& M6PosX = MPosX[3];
inline std::int32_t& M6PosY = MPosY[3];
inline std::int32_t& M8PosX = MPosX[4];
inline std::int32_t& M8PosY = MPosY[4];
inline std::int32_t& M10PosX = MPosX[5];
inline std::int32_t& M10PosY = MPosY[5];
inline std::int32_t& M12PosX = MPosX[6];
inline std::int32_t& M12PosY = MPosY[6];
inline std::int32_t& M14PosX = MPosX[7];
inline std::int32_t& M14PosY = MPosY[7];
inline std::int32_t& M16PosX = MPosX[8];
inline std::int32_t& M16PosY = MPosY[8];
inline std::int32_t& M18PosX = MPosX[9];
inline std::int32_t& M18PosY = MPosY[9];
inline std::int32_t& M20PosX = MPosX[10];
inline std::int32_t& M20PosY = MPosY[10];
inline std::int32_t& M22PosX = MPosX[11];
inline std::int32_t& M22PosY = MPosY[11];
inline DPosList& M0D = MD[0];
inline DPosList& M2D = MD[1];
inline DPosList& M4D = MD[2];
inline DPosList& M6D = MD[3];
inline DPosList& M8D = MD[4];
inline DPosList& M10D = MD[5];
inline DPosList& M12D = MD[6];
inline DPosList& M14D = MD[7];
inline DPosList& M16D = MD[8];
inline DPosList& M18D = MD[9];
inline DPosList& M20D = MD[10];
inline DPosList& M22D = MD[11];
inline std::int32_t& M1Direction = MDirection[0];
inline std::int32_t& M3Direction = MDirection[1];
inline std::int32_t& M5Direction = MDirection[2];
inline std::int32_t& M7Direction = MDirection[3];
inline std::int32_t& M9Direction = MDirection[4];
inline std::int32_t& M11Direction = MDirection[5];
inline std::int32_t& M13Direction = MDirection[6];
inline std::int32_t& M15Direction = MDirection[7];
inline std::int32_t& M17Direction = MDirection[8];
inline std::int32_t& M19Direction = MDirection[9];
inline std::int32_t& M21Direction = MDirection[10];
inline std::int32_t& M23Direction = MDirection[11];
inline std::int32_t& M1Jn = MJn[0];
inline std::int32_t& M3Jn = MJn[1];
inline std::int32_t& M5Jn = MJn[2];
inline std::int32_t& M7Jn = MJn[3];
inline std::int32_t& M9Jn = MJn[4];
inline std::int32_t& M11Jn = MJn[5];
inline std::int32_t& M13Jn = MJn[6];
inline std::int32_t& M15Jn = MJn[7];
inline std::int32_t& M17Jn = MJn[8];
inline std::int32_t& M19Jn = MJn[9];
inline std::int32_t& M21Jn = MJn[10];
inline std::int32_t& M23Jn = MJn[11];
// T instance, by level.
inline std::int32_t& T0PosX = TPosX[0];
inline std::int32_t& T0PosY = TPosY[0];
inline std::int32_t& T2PosX = TPosX[1];
inline std::int32_t& T2PosY = TPosY[1];
inline std::int32_t& T4PosX = TPosX[2];
inline std::int32_t& T4PosY = TPosY[2];
inline std::int32_t& T6PosX = TPosX[3];
inline std::int32_t& T6PosY = TPosY[3];
inline std::int32_t& T8PosX = TPosX[4];
inline std::int32_t& T8PosY = TPosY[4];
inline std::int32_t& T10PosX = TPosX[5];
inline std::int32_t& T10PosY = TPosY[5];
inline std::int32_t& T12PosX = TPosX[6];
inline std::int32_t& T12PosY = TPosY[6];
inline std::int32_t& T14PosX = TPosX[7];
inline std::int32_t& T14PosY = TPosY[7];
inline std::int32_t& T16PosX = TPosX[8];
inline std::int32_t& T16PosY = TPosY[8];
inline std::int32_t& T18PosX = TPosX[9];
inline std::int32_t& T18PosY = TPosY[9];
inline std::int32_t& T20PosX = TPosX[10];
inline std::int32_t& T20PosY = TPosY[10];
inline std::int32_t& T22PosX = TPosX[11];
inline std::int32_t& T22PosY = TPosY[11];
inline DPosList& T0D = TD[0];
inline DPosList& T2D = TD[1];
inline DPosList& T4D = TD[2];
inline DPosList& T6D = TD[3];
inline DPosList& T8D = TD[4];
inline DPosList& T10D = TD[5];
inline DPosList& T12D = TD[6];
inline DPosList& T14D = TD[7];
inline DPosList& T16D = TD[8];
inline DPosList& T18D = TD[9];
inline DPosList& T20D = TD[10];
inline DPosList& T22D = TD[11];
inline std::int32_t& T1Direction = TDirection[0];
inline std::int32_t& T3Direction = TDirection[1];
inline std::int32_t& T5Direction = TDirection[2];
inline std::int32_t& T7Direction = TDirection[3];
inline std::int32_t& T9Direction = TDirection[4];
inline std::int32_t& T11Direction = TDirection[5];
inline std::int32_t& T13Direction = TDirection[6];
inline std::int32_t& T15Direction = TDirection[7];
inline std::int32_t& T17Direction = TDirection[8];
inline std::int32_t& T19Direction = TDirection[9];
inline std::int32_t& T21Direction = TDirection[10];
inline std::int32_t& T23Direction = TDirection[11];
inline std::int32_t& T1Jn = TJn[0];
inline std::int32_t& T3Jn = TJn[1];
inline std::int32_t& T5Jn = TJn[2];
inline std::int32_t& T7Jn = TJn[3];
inline std::int32_t& T9Jn = TJn[4];
inline std::int32_t& T11Jn = TJn[5];
inline std::int32_t& T13Jn = TJn[6];
inline std::int32_t& T15Jn = TJn[7];
inline std::int32_t& T17Jn = TJn[8];
inline std::int32_t& T19Jn = TJn[9];
inline std::int32_t& T21Jn = TJn[10];
inline std::int32_t& T23Jn = TJn[11];
