// The drawn game: a full board and the blinking message that says so.
#include "app/drawn_game.h"

#include "engine/choice/winner_mark.h"
#include "engine/layer/game_state.h"

bool BoardIsFull() {
    for (const auto& row : ChessBoard) {
        for (const std::int32_t point : row) {
            if (point == 0) {
                return false;
            }
        }
    }
    return true;
}

void ShowDraw(CDC* dc) { BlinkGameOver(dc, L"和  棋 !", RGB(100, 100, 100)); }
