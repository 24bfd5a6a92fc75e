// The game as the engine and the window share it: board, move lists, side
// to move, opening rule, demonstration entry, black's defence grades, and
// the search words that a new game clears. Written by the stone placement,
// the new game and the click check; read across the engine.
#pragma once

#include <cstdint>

struct MovePoint {
    std::int32_t X;
    std::int32_t Y;
};

// Points a placement must leave without a verdict for one side.
struct InvalidPointList {
    std::int32_t Count;
    std::int32_t Y[10];
    std::int32_t X[10];
};

extern std::int32_t ChessBoard[15][15];  // SunColor at [Y][X]: 0 empty, 1 black, 2 white
extern MovePoint RMoves[120];            // black's stones in order of play
extern MovePoint BMoves[120];            // white's stones
extern std::int32_t RMoveCount;
extern std::int32_t BMoveCount;
extern std::int32_t LastX;  // point of the last stone, -1 before the first
extern std::int32_t LastY;
// Colour of the last stone: 2 after a new game (black to move), 0 once a
// five has ended the game.
extern std::int32_t CurrentColor;
extern std::int32_t RestrictRule;  // 1 while black's second stone is restricted
extern std::int32_t ThinkFlag;     // 1 while the computer is asked for a reply
extern std::int32_t VsComputer;
extern std::int32_t RFoundByMove[120];  // black's proven wins, by black stone count

// Demonstration mode: 0 in normal play, 1 to 3 for a stored game. Entered
// by refused first clicks and never left.
extern std::int64_t DemoMode;
extern std::uint64_t ClickRegister;  // points of refused first clicks, a byte each
extern std::int32_t ClickShift;      // bit position of the next refused click

// Black's cell words on the defence scale for the game position.
extern std::int32_t BDSState[15][15];

// Points whose cell word the threat-only placement clears after every stone.
extern InvalidPointList BInvalidList;
extern InvalidPointList RInvalidList;

// Threat weight of each side in the last record summed.
extern std::int32_t BThreatSum;
extern std::int32_t RThreatSum;

// Search words that a new game clears: the path words of the M and T
// searches and whether either side's win was proven.
extern std::uint32_t MArea;
extern std::uint32_t TArea;
extern std::int32_t BFound;
extern std::int32_t RFound;
