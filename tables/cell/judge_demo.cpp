#include "tables/cell/judge_demo.h"

#include <iterator>

std::int32_t DemoMovesX1[50];
std::int32_t DemoMovesY1[50];
std::int32_t DemoMovesX2[40];
std::int32_t DemoMovesY2[40];
std::int32_t DemoMovesX3[30];
std::int32_t DemoMovesY3[30];

const DemoGame DemoMoves[3] = {
    {DemoMovesX1, DemoMovesY1, 50},
    {DemoMovesX2, DemoMovesY2, 40},
    {DemoMovesX3, DemoMovesY3, 30},
};

namespace judge {

namespace {

// White's side of three whole games, (x, y) in order. Black opened on the
// centre each time and white answered next to it; both sides blocked every
// four and open three they saw, and white's last stone closes a five: a
// column in game 1, a diagonal in game 2, a row in game 3. No point is
// played twice and none is the centre, which black's first stone holds.
constexpr DemoPoint kGame1[] = {
    {8, 7}, {6, 6},  {11, 11}, {7, 8},  {8, 9},  {9, 11}, {9, 6},  {7, 4},  {6, 7},  {6, 5},
    {5, 6}, {3, 8},  {5, 8},   {4, 6},  {5, 9},  {9, 4},  {11, 5}, {10, 4}, {8, 2},  {7, 3},
    {5, 3}, {10, 2}, {10, 8},  {7, 9},  {7, 10}, {6, 11}, {9, 8},  {6, 12}, {10, 9}, {5, 14},
    {7, 2}, {7, 0},  {4, 9},   {3, 10}, {1, 7},  {2, 10}, {2, 4},  {2, 9},  {1, 8},  {0, 3},
    {6, 3}, {4, 11}, {3, 5},   {1, 10}, {1, 9},  {1, 11},
};
constexpr DemoPoint kGame2[] = {
    {6, 7},  {8, 6},  {5, 9},  {7, 5},  {7, 9}, {6, 10}, {4, 8},  {8, 12}, {5, 5},  {8, 7},
    {6, 6},  {7, 8},  {4, 7},  {2, 4},  {9, 2}, {7, 3},  {2, 8},  {9, 5},  {11, 5}, {10, 4},
    {10, 3}, {12, 3}, {4, 11}, {9, 11}, {9, 9}, {7, 10}, {10, 7}, {11, 8}, {7, 12}, {9, 4},
    {12, 6}, {13, 5}, {11, 2}, {10, 2}, {8, 2}, {10, 1}, {13, 4}, {14, 5},
};
constexpr DemoPoint kGame3[] = {
    {7, 6},  {8, 8},  {4, 4},  {7, 5},  {6, 7}, {6, 3}, {8, 2},  {4, 6},  {2, 5},  {5, 1},
    {10, 6}, {6, 8},  {10, 4}, {10, 3}, {9, 4}, {8, 3}, {12, 5}, {11, 6}, {11, 2}, {10, 2},
    {10, 1}, {13, 0}, {12, 3}, {7, 8},  {5, 8}, {4, 9}, {12, 6}, {13, 6}, {14, 6},
};

static_assert(std::size(kGame1) == 46 && std::size(kGame2) == 38 && std::size(kGame3) == 29);

template <std::size_t N>
void Store(const DemoPoint (&moves)[N], std::int32_t* xs, std::int32_t* ys) {
    for (std::size_t k = 0; k < N; ++k) {
        if (moves[k].x != 0) xs[k] = moves[k].x;
        if (moves[k].y != 0) ys[k] = moves[k].y;
    }
}

}  // namespace

DemoPoint DemoReply(std::int64_t game, int k) {
    if (game < 1 || game > 3) return {0, 0};
    const DemoGame& g = DemoMoves[game - 1];
    if (k < 0 || k >= g.Capacity) return {0, 0};
    return {g.X[k], g.Y[k]};
}

void FillDemoMoves() {
    Store(kGame1, DemoMovesX1, DemoMovesY1);
    Store(kGame2, DemoMovesX2, DemoMovesY2);
    Store(kGame3, DemoMovesX3, DemoMovesY3);
}

}  // namespace judge
