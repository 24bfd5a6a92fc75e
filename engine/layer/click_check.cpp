// The click check: which left clicks may place black's stone under the
// opening rules, and the register of refused first clicks that enters the
// demonstration mode.
#include "engine/layer/board_geometry.h"
#include "engine/layer/game_state.h"
#include "engine/layer/sun.h"
#include "tables/line/demo_codes.h"

namespace {

constexpr int kCentre = 7;

// With the restriction on, black's second stone goes on the line from the
// centre through white's first stone, beyond it with one point between:
// the centre plus three times the step to white's stone.
constexpr int RestrictedSecond(int white) { return kCentre + 3 * (white - kCentre); }

bool RestrictionAllows(int X, int Y) {
    // White's first stone is a neighbour of the centre; try them column by column.
    for (int wx = kCentre - 1; wx <= kCentre + 1; ++wx) {
        for (int wy = kCentre - 1; wy <= kCentre + 1; ++wy) {
            if ((wx != kCentre || wy != kCentre) && ChessBoard[wy][wx] == 2 &&
                X == RestrictedSecond(wx) && Y == RestrictedSecond(wy)) {
                return true;
            }
        }
    }
    return false;
}

// Files a refused first click: X in the high and Y in the low nibble of the
// next byte down from bits 40-47; from the seventh click on, bits 0-7 again.
void RegisterRefusedClick(int X, int Y) {
    const int s = ClickShift;
    ClickRegister |=
        (static_cast<std::uint64_t>(X) << s) | (static_cast<std::uint64_t>(Y) << (s - 4));
    ClickShift = s > 8 ? s - 8 : 4;
    for (int i = 0; i < 3; ++i) {
        if (ClickRegister == DemoCodes[i]) {
            DemoMode = i + 1;
        }
    }
}

}  // namespace

int CSun::CheckClick(int x, int y) {
    const BoardGeometry& g = EngineGeometry;
    if (x > g.BoardLeft + 14 * g.CellSize + g.SunRadius) {
        return 1;
    }
    if (y > g.BoardTop + 14 * g.CellSize + g.SunRadius) {
        return 1;
    }
    if (CurrentColor == 0) {
        return 1;
    }
    // A screen too small for a board has no point to click; on a low screen
    // the far left or top margin lies a whole cell before line 0 and is
    // refused like a click right of or below the board.
    if (g.CellSize <= 0) {
        return 1;
    }
    const int X = PointOfPixel(x, g.BoardLeft, g.CellSize);
    const int Y = PointOfPixel(y, g.BoardTop, g.CellSize);
    if (X < 0 || Y < 0) {
        return 1;
    }
    if (ChessBoard[Y][X] > 0 && DemoMode == 0) {
        return 1;
    }
    if (RMoveCount == 0) {
        if (X == kCentre && Y == kCentre) {
            return 0;
        }
        RegisterRefusedClick(X, Y);
        return 1;
    }
    if (RestrictRule != 1) {
        return 0;
    }
    if (RMoveCount != 1) {
        return 0;
    }
    return RestrictionAllows(X, Y) ? 0 : 1;
}
