// Cell words of the empty board: the grade a lone stone reaches on each line
// through each point. Copied into both sides' words of the game position at
// every new game.
#pragma once

#include <cstdint>

namespace judge {

// Grade of position p on an empty line of `length` points: by the number n
// of five-point windows that hold p, 0 for n = 1, 1 for 2 or 3, 2 for 4 or
// 5; lines of fewer than five points give 0.
// Examples: (15, 7) -> 2, (15, 1) -> 1, (5, 2) -> 0, (8, 3) -> 2.
int EmptyLineGrade(int length, int p);

// Cell word of (x, y) on the empty board. Examples: (7, 7) -> 0x2222,
// (3, 3) -> 0x1222, (0, 4) -> 0x0020.
std::int32_t EmptyWord(int x, int y);

}  // namespace judge
