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
    switch (CurrentColor) {
        case 2:  // black to play
            ChessBoard[Y][X] = 1;
            CurrentColor = 1;
            Append(RMoves, RMoveCount, X, Y);
            LastX = X;
            LastY = Y;
            placed.color = 1;
            if (BMoveCount > 0) {
                placed.plainX = BMoves[BMoveCount - 1].X;
                placed.plainY = BMoves[BMoveCount - 1].Y;
            }
            break;
        case 1:  // white to play
            ChessBoard[Y][X] = 2;
            CurrentColor = 2;
            Append(BMoves, BMoveCount, X, Y);
            LastX = X;
            LastY = Y;
            placed.color = 2;
            if (RMoveCount > 0) {
                placed.plainX = RMoves[RMoveCount - 1].X;
                placed.plainY = RMoves[RMoveCount - 1].Y;
            }
            break;
        case 0:  // the game is over
            break;
        default:
            AfxMessageBox("CImage::PlaceSun(),switch(CurrentColor)，出错 !");
            break;
    }
    return placed;
}
