// A new game: the board, the move lists, the master layer and black's
// defence grades back to the empty board, black to move.
#include "engine/layer/game_state.h"
#include "engine/layer/sun.h"
#include "tables/cell/judge.h"

void CSun::NewGame() {
    LastX = -1;
    LastY = -1;
    for (std::int32_t& found : RFoundByMove) {
        found = 3;
    }
    CurrentColor = 2;  // the last stone counts as white, so black moves
    VsComputer = 1;
    ThinkFlag = 0;
    MArea = 0;
    TArea = 0;
    BMoveCount = 0;
    RMoveCount = 0;
    SL.RGSMax = 0;
    SL.BGSMax = 0;
    RFound = 0;
    BFound = 0;
    RestrictRule = 0;
    for (int i = 0; i < 120; ++i) {
        BMoves[i] = {0, 0};
        RMoves[i] = {0, 0};
    }
    for (int k = 0; k <= 20; ++k) {
        SL.DiagCode[k] = 0;
        SL.AntiCode[k] = 0;
    }
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            ChessBoard[y][x] = 0;
            BDSState[y][x] = 0;
        }
    }
    // SL's verdicts and best points stay: the next stone's rescan rewrites them.
    for (int j = 0; j < 15; ++j) {
        SL.RowCode[j] = 0;
        SL.ColCode[j] = 0;
        for (int x = 0; x < 15; ++x) {
            SL.BState[j][x] = EmptyCellWord[j][x];
            SL.RState[j][x] = EmptyCellWord[j][x];
        }
    }
}
