#include "app/drawn_game.h"

#include "app/draw_objects.h"
#include "engine/choice/winner_mark.h"
#include "engine/layer/game_state.h"
#include "platform/seams.h"
#include "platform/system.h"

namespace {

constexpr COLORREF kFirstColor = RGB(0, 200, 0);  // the winner message's first colour
constexpr COLORREF kDrawColor = RGB(100, 100, 100);
constexpr DWORD kBlinkStep = 200;  // ms

void DrawMessage(CDC* dc, COLORREF color) {
    const BoardGeometry& g = UIGeometry;
    CFont* previous = dc->SelectObject(&WinTextFont);
    dc->SetTextColor(color);
    dc->SetBkMode(TRANSPARENT);
    dc->TextOutW(g.PanelCenterX - 60, g.ScreenCY / 4, CString(L"和  棋 !"));
    dc->SelectObject(previous);
}

// Reads the clock until `step` ms have passed since *t; *t = that reading.
void Wait(DWORD* t, DWORD step) {
    DWORD now = GetTickCount();
    while (platform::TicksSince(*t, now) < step) {
        now = GetTickCount();
    }
    *t = now;
}

}  // namespace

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

void ShowDraw(CDC* dc) {
    CurrentColor = 0;
    DWORD t = GetTickCount();
    for (int i = 0; i < 5; ++i) {
        DrawMessage(dc, kFirstColor);
        Wait(&t, kBlinkStep);
        DrawMessage(dc, kDrawColor);
        Wait(&t, kBlinkStep);
    }
}
