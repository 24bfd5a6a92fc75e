// The three stored games of the demonstration mode: white's replies, played
// in turn whatever black does. Read by the move choice while the mode is on.
#pragma once

#include <cstdint>

// White's stones of one stored game: the (k + 1)-th at (X[k], Y[k]).
// Entries behind the game's last move, up to Capacity, are (0, 0).
struct DemoGame {
    const std::int32_t* X;
    const std::int32_t* Y;
    int Capacity;
};

// Games 1, 2 and 3 (the mode's values) at 0, 1 and 2: 46, 38 and 29 moves
// within capacities 50, 40 and 30.
extern std::int32_t DemoMovesX1[50];
extern std::int32_t DemoMovesY1[50];
extern std::int32_t DemoMovesX2[40];
extern std::int32_t DemoMovesY2[40];
extern std::int32_t DemoMovesX3[30];
extern std::int32_t DemoMovesY3[30];
extern const DemoGame DemoMoves[3];

namespace judge {

struct DemoPoint {
    int x;
    int y;
};

// White's reply in game `game` (1..3) at a count of k white stones. Past the
// capacity the game goes on at (0, 0), as behind its last stored move, and
// nothing outside the lists is read; so does a game number outside 1..3.
DemoPoint DemoReply(std::int64_t game, int k);

// Writes the three games into DemoMoves.
void FillDemoMoves();

}  // namespace judge
