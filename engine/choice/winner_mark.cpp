// The winner message, which ends the game, and the mark of an attacking
// reply in the side panel. Neither comes back after a repaint.
#include "engine/choice/winner_mark.h"

#include "engine/choice/analyze.h"
#include "engine/choice/reply_point.h"
#include "engine/layer/board_geometry.h"
#include "engine/layer/game_state.h"
#include "engine/layer/layer_table.h"
#include "platform/seams.h"
#include "platform/system.h"

CFont WinTextFont;
CFont MarkFont;

namespace {

constexpr COLORREF kPanelColor = RGB(239, 235, 213);
constexpr COLORREF kWinFirstColor = RGB(0, 200, 0);
constexpr COLORREF kMarkColor = RGB(200, 170, 0);
// Each blink is a green and a final-colour phase of 200 ms each, so the five blinks of
// BlinkGameOver hold the caller for about 2 s.
constexpr DWORD kBlinkStep = 200;  // ms

// Left edge of the side panel.
int PanelLeft(const BoardGeometry& g) { return g.BoardLeft + 14 * g.CellSize + g.SunRadius + 10; }

// Restores the previously selected font so the caller's device context is left as it was; the
// transparent mode draws the text without a box over the panel.
void DrawPanelText(CDC* dc, CFont& font, COLORREF color, int x, int y, const wchar_t* text) {
    CFont* previous = dc->SelectObject(&font);
    dc->SetTextColor(color);
    dc->SetBkMode(TRANSPARENT);
    dc->TextOutW(x, y, CString(text));
    dc->SelectObject(previous);
}

// Reads the clock until `step` ms have passed since *t; *t = that reading.
void BusyWait(DWORD* t, DWORD step) {
    DWORD now = GetTickCount();
    while (platform::TicksSince(*t, now) < step) {
        now = GetTickCount();
    }
    *t = now;
}

}  // namespace

void BlinkGameOver(CDC* dc, const wchar_t* text, COLORREF last) {
    const BoardGeometry& g = EngineGeometry;
    // Clearing CurrentColor first makes CheckClick refuse every click from here on, even while the
    // text still blinks.
    CurrentColor = 0;
    // Each wait counts from the previous reading, so the ten phases follow one another with no
    // gap; with a null dc the waits still run.
    DWORD t = GetTickCount();
    for (int i = 0; i < 5; ++i) {
        if (dc != nullptr) {
            DrawPanelText(dc, WinTextFont, kWinFirstColor, g.PanelCenterX - 60, g.ScreenCY / 4,
                          text);
        }
        BusyWait(&t, kBlinkStep);
        if (dc != nullptr) {
            DrawPanelText(dc, WinTextFont, last, g.PanelCenterX - 60, g.ScreenCY / 4, text);
        }
        BusyWait(&t, kBlinkStep);
    }
}

int CAnalyze::ShowWinner(CDC* dc, int w) {
    // Only 1 (black, ending in red) and 2 (white, ending in blue) end the game; any other w
    // returns 1 and changes nothing.
    if (w != 1 && w != 2) {
        return 1;
    }
    BlinkGameOver(dc, w == 1 ? L"黑方胜 !" : L"白方胜 !", w == 1 ? RGB(255, 0, 0) : RGB(0, 0, 255));
    return 0;
}

void CAnalyze::ShowMoveMark(CDC* dc) {
    if (dc == nullptr) {
        return;
    }
    const BoardGeometry& g = EngineGeometry;
    const int left = PanelLeft(g);
    // The strip is cleared before the reply point is checked, so an old mark disappears even when
    // there is no reply; on 1920 x 1080 it starts at x 1042, y 216, height 360.
    dc->FillSolidRect(left, g.ScreenCY / 5, g.ScreenCX - left, g.ScreenCY / 3, kPanelColor);
    int X = 0;
    int Y = 0;
    if (!ReplyPoint(X, Y)) {
        return;
    }
    const int grade = SL.BGS[Y][X];
    if (grade >= 10 && grade <= 14) {
        DrawPanelText(dc, MarkFont, kMarkColor, g.PanelCenterX - 20,
                      static_cast<int>(g.ScreenCY / 4.8), L"KZT");
    }
}
