// The reply words and the point they name.
#include "engine/choice/reply_point.h"

#include "engine/choice/choice_state.h"
#include "engine/layer/board_geometry.h"

namespace {

// Counts every SetReplyPoint call and is never reset.
std::uint64_t gWrites = 0;

}  // namespace

void SetReplyPoint(int X, int Y) {
    const BoardGeometry& g = EngineGeometry;
    // With CellSize 40 and BoardLeft 20, X 3 gives pixel 140.
    BestChessPosX = X * g.CellSize + g.BoardLeft;
    BestChessPosY = Y * g.CellSize + g.BoardTop;
    ++gWrites;
}

bool ReplyPoint(int& X, int& Y) {
    const BoardGeometry& g = EngineGeometry;
    // A zero or negative cell size would break the division below.
    if (g.CellSize <= 0) {
        return false;
    }
    const int dx = BestChessPosX - g.BoardLeft;
    const int dy = BestChessPosY - g.BoardTop;
    if (dx < 0 || dy < 0) {
        return false;
    }
    // Integer division maps any pixel inside a cell back to its point: (140 - 20) / 40 = 3.
    X = dx / g.CellSize;
    Y = dy / g.CellSize;
    return X <= 14 && Y <= 14;
}

std::uint64_t ReplyWrites() { return gWrites; }
