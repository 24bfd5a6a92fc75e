#include "tables/cell/judge_empty_board.h"

#include <algorithm>
#include <cstdlib>

#include "tables/cell/judge.h"

std::int32_t EmptyCellWord[15][15];

namespace judge {

int EmptyLineGrade(int length, int p) {
    if (length < 5) return 0;
    const int windows = std::min(p, length - 5) - std::max(0, p - 4) + 1;
    return windows >= 4 ? 2 : windows >= 2 ? 1 : 0;
}

std::int32_t EmptyWord(int x, int y) {
    // Length and position of the point's line in each direction, in the
    // order of the cell word's nibbles.
    const int sum = x + y;
    const int lengths[4] = {15, 15, 15 - std::abs(y - x), 15 - std::abs(sum - 14)};
    const int positions[4] = {x, y, std::min(x, y), sum <= 14 ? y : 14 - x};
    std::int32_t word = 0;
    for (int d = 0; d < 4; ++d) word |= EmptyLineGrade(lengths[d], positions[d]) << (4 * d);
    return word;
}

}  // namespace judge

void CJudge::CreateInitCode() {
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (const std::int32_t word = judge::EmptyWord(x, y)) EmptyCellWord[y][x] = word;
        }
    }
}
