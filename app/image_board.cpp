// The board half of CImage: the layout from the screen size, the drawing
// objects, and the paint of board, grid, star points, labels, panel and
// title, with the display-depth check; also the restriction notice.
#include <string>

#include "app/draw_objects.h"
#include "app/image.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/screen_surface.h"
#include "platform/system.h"

BoardGeometry UIGeometry;

namespace {

constexpr COLORREF kGridColor = RGB(100, 100, 100);
constexpr COLORREF kTitleColor = RGB(130, 100, 0);
constexpr COLORREF kLabelColor = RGB(250, 250, 250);
constexpr COLORREF kNoticeColor = RGB(100, 100, 100);
constexpr COLORREF kWarningBackground = RGB(230, 230, 230);
constexpr COLORREF kWarningText = RGB(220, 0, 0);

// Font with the game's fixed attributes: sans-serif family, defaults elsewhere.
void CreateGameFont(CFont& font, int height, int weight, LPCTSTR face) {
    font.CreateFontW(height, 0, 0, 0, weight, 0, 0, 0, 0, 0, 0, 0, 0x20, face);
}

// Greys of ring i of a stone of radius r: black stones lighten towards the
// centre from 100, white ones from 255 - r * (75 / r) up to nearly 255.
int DarkRingGrey(int i, int r) { return 100 + i * (110 / r); }
int LightRingGrey(int i, int r) { return 255 - (r - i) * (75 / r); }

struct StarPoint {
    int X, Y;
};
constexpr StarPoint kStarPoints[] = {{7, 7}, {3, 3}, {3, 11}, {11, 3}, {11, 11}};

int Trunc(double value) { return static_cast<int>(value); }

// A 32-bit display is required; unreadable settings are not held against it.
bool DisplayTooShallow() {
    DEVMODEW mode;
    return EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) && mode.dmBitsPerPel < 32;
}

void ShowColourWarning(CDC& dc, const BoardGeometry& g) {
    dc.FillSolidRect(0, 0, g.ScreenCX, g.ScreenCY, kWarningBackground);
    CFont* oldFont = dc.SelectObject(&WarningFont);
    dc.SetTextColor(kWarningText);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOutW(200, 260, CString(L"请将系统设置为32位高彩色 !"));
    dc.SelectObject(oldFont);
}

void DrawGrid(CDC& dc, const BoardGeometry& g) {
    CPen* oldPen = dc.SelectObject(&GridPen);
    const int far = 14 * g.CellSize;
    for (int i = 0; i <= 14; ++i) {
        const int x = g.BoardLeft + i * g.CellSize;
        dc.MoveTo(x, g.BoardTop);
        dc.LineTo(x, g.BoardTop + far);
    }
    for (int j = 0; j <= 14; ++j) {
        const int y = g.BoardTop + j * g.CellSize;
        dc.MoveTo(g.BoardLeft, y);
        dc.LineTo(g.BoardLeft + far, y);
    }
    dc.SelectObject(oldPen);
}

void DrawStarPoints(CDC& dc, const BoardGeometry& g) {
    CBrush* oldBrush = dc.SelectObject(&StarBrush);
    for (const StarPoint& p : kStarPoints) {
        const int x = g.BoardLeft + p.X * g.CellSize;
        const int y = g.BoardTop + p.Y * g.CellSize;
        dc.Ellipse(x - 5, y - 5, x + 5, y + 5);
    }
    dc.SelectObject(oldBrush);
}

// Rows count 15 at the top down to 1; columns run A to O from the left.
void DrawLabels(CDC& dc, const BoardGeometry& g) {
    CFont* oldFont = dc.SelectObject(&LabelFont);
    dc.SetTextColor(kLabelColor);
    for (int Y = 0; Y <= 14; ++Y) {
        const int number = 15 - Y;
        const int x = number >= 10 ? 5 : 12;
        dc.TextOutW(x, g.BoardTop + Y * g.CellSize - 8, CString(std::to_wstring(number)));
    }
    const int y = g.BoardTop + 14 * g.CellSize + g.SunRadius + 5;
    for (int X = 0; X <= 14; ++X) {
        const wchar_t letter[] = {static_cast<wchar_t>(L'A' + X), L'\0'};
        dc.TextOutW(g.BoardLeft + X * g.CellSize - 4, y, CString(letter));
    }
    dc.SelectObject(oldFont);
}

}  // namespace

void CImage::InitDrawObjects() {
    UIGeometry = MakeBoardGeometry(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const int r = UIGeometry.SunRadius;
    for (int i = 0; i < r && i < kRingPens; ++i) {
        const int dark = DarkRingGrey(i, r);
        const int light = LightRingGrey(i, r);
        DarkStonePens[i].CreatePen(PS_SOLID, 2, RGB(dark, dark, dark));
        LightStonePens[i].CreatePen(PS_SOLID, 2, RGB(light, light, light));
    }
    GridPen.CreatePen(PS_SOLID, 1, kGridColor);
    WhiteMarkPen.CreatePen(PS_SOLID, 2, RGB(0, 0, 200));
    BlackMarkPen.CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
    StarBrush.CreateSolidBrush(kGridColor);
    CreateGameFont(WarningFont, 56, FW_HEAVY, L"Arial");
    CreateGameFont(LabelFont, 18, FW_NORMAL, L"Arial");
    CreateGameFont(TitleFont, UIGeometry.ScreenCY >= 1000 ? 58 : 57, FW_HEAVY, L"华文楷体");
}

void CImage::DrawChessBoard(CDialogEx* window) {
    const BoardGeometry& g = UIGeometry;
    // One frame; the warning is seen on its own, since the pause shows what
    // was drawn before it.
    platform::FrameBatch frame;
    CClientDC dc(window);
    if (DisplayTooShallow()) {
        ShowColourWarning(dc, g);
        Sleep(4000);
        window->OnCancel();
        // The paint goes on; the dialog ends once it is over.
    }
    const int panelLeft = PanelLeft(g);
    dc.FillSolidRect(0, 0, panelLeft, g.ScreenCY, BoardColor);
    // The lower part of the panel keeps the dialog's background, under the buttons.
    dc.FillSolidRect(panelLeft, 0, g.ScreenCX - panelLeft, Trunc(0.6 * g.ScreenCY), PanelColor);
    dc.SetBkMode(TRANSPARENT);

    CFont* oldFont = dc.SelectObject(&TitleFont);
    dc.SetTextColor(kTitleColor);
    dc.TextOutW(g.PanelCenterX - 95, g.ScreenCY / 11, CString(L"五 子 棋"));
    dc.SelectObject(oldFont);

    DrawGrid(dc, g);
    DrawStarPoints(dc, g);
    DrawLabels(dc, g);
}

void CImage::ShowRestrictRule(CDialogEx* window) {
    const BoardGeometry& g = UIGeometry;
    platform::FrameBatch frame;
    CClientDC dc(window);
    CFont* oldFont = dc.SelectObject(&LabelFont);
    dc.SetTextColor(kNoticeColor);
    dc.SetBkMode(TRANSPARENT);
    const int x = g.PanelCenterX - 280;
    dc.TextOutW(x, Trunc(0.56 * g.ScreenCY),
                CString(L"黑方先行占优，为公平，拟采用下述限黑规定："));
    dc.TextOutW(
        x, Trunc(0.58 * g.ScreenCY),
        CString(L"对黑方第2步下子位有限制：黑1、白1和黑2须成一线，其次序为黑1白1空位黑2。"));
    dc.SelectObject(oldFont);
}
