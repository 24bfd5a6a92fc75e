// The stone half of CImage: a stone drawn as concentric rings, the newest
// one ringed in its side's mark colour; placing a stone for the side to move
// and redrawing every stone after a paint.
#include <algorithm>

#include "app/draw_objects.h"
#include "app/image.h"
#include "engine/layer/game_state.h"
#include "engine/layer/sun_placement.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/screen_surface.h"
#include "platform/system.h"

namespace {

constexpr int kBlack = 1;

void DrawCircle(CDC& dc, CPen* pen, int cx, int cy, int radius) {
    CPen* oldPen = dc.SelectObject(pen);
    dc.Ellipse(cx - radius, cy - radius, cx + radius, cy + radius);
    dc.SelectObject(oldPen);
}

// Ring j of a stone of radius r has radius r - j; the outermost ring of a
// marked stone is its side's mark pen, which a plain stone drawn over it covers.
void DrawSun(CDC& dc, int X, int Y, int color, bool marked) {
    const BoardGeometry& g = UIGeometry;
    const int cx = g.BoardLeft + X * g.CellSize;
    const int cy = g.BoardTop + Y * g.CellSize;
    const int r = g.SunRadius;
    CPen* rings = color == kBlack ? DarkStonePens : LightStonePens;
    int j = 0;
    if (marked) {
        DrawCircle(dc, color == kBlack ? &BlackMarkPen : &WhiteMarkPen, cx, cy, r);
        j = 1;
    }
    for (; j < r; ++j) {
        DrawCircle(dc, &rings[std::min(j, kRingPens - 1)], cx, cy, r - j);
    }
}

}  // namespace

int CImage::PlaceSun(CDialogEx* window, int x, int y) {
    const BoardGeometry& g = UIGeometry;
    // The new stone and the mark taken off the other side's last one are
    // seen together, each stone whole, when the placement ends.
    platform::FrameBatch frame;
    CClientDC dc(window);
    if (g.CellSize <= 0) {
        return 1;  // no board fits the screen: nothing to place on
    }
    const int X = PointOfPixel(x, g.BoardLeft, g.CellSize);
    const int Y = PointOfPixel(y, g.BoardTop, g.CellSize);
    const SunPlacement placed = PlaceSunOnBoard(X, Y);
    if (placed.color == 0) {
        return placed.result;
    }
    DrawSun(dc, X, Y, placed.color, true);
    Beep(9472, 50);
    if (placed.plainX >= 0) {
        DrawSun(dc, placed.plainX, placed.plainY, 3 - placed.color, false);
    }
    return 1;
}

void CImage::RedrawSuns(CDialogEx* window) {
    platform::FrameBatch frame;
    CClientDC dc(window);
    for (int Y = 0; Y <= 14; ++Y) {
        for (int X = 0; X <= 14; ++X) {
            if (ChessBoard[Y][X] != 0) {
                DrawSun(dc, X, Y, ChessBoard[Y][X], false);
            }
        }
    }
    if (LastX == -1 || LastY == -1) {
        return;
    }
    // The side that moved last is the one that is not to move.
    if (CurrentColor == 1) {
        DrawSun(dc, LastX, LastY, 1, true);
    } else if (CurrentColor == 2) {
        DrawSun(dc, LastX, LastY, 2, true);
    }
}
