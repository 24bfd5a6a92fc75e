// The board half of placing a stone.
#include "engine/layer/sun_placement.h"

#include "engine/layer/game_state.h"
#include "platform/system.h"

namespace {

void Append(MovePoint (&moves)[120], std::int32_t& count, int X, int Y) {
    if (count < 120) {
        moves[count] = {X, Y};
        ++count;
    }
}

}  // namespace

SunPlacement PlaceSunOnBoard(int X, int Y) {
    SunPlacement placed{1, 0, -1, -1};
    if (X < 0 || X > 14 || Y < 0 || Y > 14) {
        return placed;
    }
    if (ChessBoard[Y][X] > 0 && DemoMode == 0) {
        placed.result = 0;
        return placed;
    }
    // Puts a stone of `color` down, lists it, and names the opponent's last
    // stone, which loses its last-move mark.
    const auto put = [&](int color, MovePoint(&own)[120], std::int32_t& ownCount,
                         const MovePoint(&other)[120], std::int32_t otherCount) {
        ChessBoard[Y][X] = color;
        CurrentColor = color;
        Append(own, ownCount, X, Y);
        LastX = X;
        LastY = Y;
        placed.color = color;
        if (otherCount > 0) {
            placed.plainX = other[otherCount - 1].X;
            placed.plainY = other[otherCount - 1].Y;
        }
    };
    switch (CurrentColor) {
        case 2:  // black to play
            put(1, RMoves, RMoveCount, BMoves, BMoveCount);
            break;
        case 1:  // white to play
            put(2, BMoves, BMoveCount, RMoves, RMoveCount);
            break;
        case 0:  // the game is over
            break;
        default:
            AfxMessageBox("CImage::PlaceSun(),switch(CurrentColor)，出错 !");
            break;
    }
    return placed;
}
