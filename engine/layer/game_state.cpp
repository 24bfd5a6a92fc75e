// Storage of the game state shared by the engine and the window.
#include "engine/layer/game_state.h"

std::int32_t ChessBoard[15][15];
MovePoint RMoves[120];
MovePoint BMoves[120];
std::int32_t RMoveCount;
std::int32_t BMoveCount;
// ModifySL reads LastX, LastY and CurrentColor as the stone it puts into SL.
std::int32_t LastX;
std::int32_t LastY;
std::int32_t CurrentColor;
std::int32_t RestrictRule;
std::int32_t ThinkFlag;
std::int32_t VsComputer;
std::int32_t RFoundByMove[120];

std::int64_t DemoMode;
std::uint64_t ClickRegister;
std::int32_t ClickShift;

// ModifySL hands this grid to the full placement as its defence grid, so each game stone re-rates
// the defence grades of the lines it reaches here.
std::int32_t BDSState[15][15];

InvalidPointList BInvalidList;
InvalidPointList RInvalidList;

std::int32_t BThreatSum;
std::int32_t RThreatSum;

std::uint32_t MArea;
std::uint32_t TArea;
std::int32_t BFound;
std::int32_t RFound;
