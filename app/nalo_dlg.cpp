// The main dialog: construction of the engine's start state, the window's
// set-up, the paint, one turn per accepted click, and the three buttons.
#include "app/nalo_dlg.h"

#include "app/app_icon.h"
#include "app/draw_objects.h"
#include "app/drawn_game.h"
#include "app/image.h"
#include "engine/choice/choice_state.h"
#include "engine/layer/board_geometry.h"
#include "engine/layer/game_state.h"
#include "engine/layer/sun.h"
#include "platform/screen_surface.h"
#include "platform/winapp.h"

namespace {

int Trunc(double value) { return static_cast<int>(value); }

// The move choice with what it draws in the panel shown as one frame: the
// move mark whole. The winner's message still blinks phase by phase, since
// its waits read the clock, which shows each phase.
int ChooseAndShow(CAnalyze& analyze, CDC* dc) {
    platform::FrameBatch frame;
    return analyze.GetBestChessPos(dc);
}

}  // namespace

// The engine members fill the diagonal shifts, lay out the board and start
// a new game; the 5-point defence table is filled once more.
CNaloDlg::CNaloDlg() : CDialogEx(IDD_NALO_DIALOG) {
    CWinApp* app = AfxGetApp();
    m_hIcon = app != nullptr ? app->LoadIcon(IDR_MAINFRAME) : nullptr;
}

BOOL CNaloDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    ShowWindow(SW_SHOWMAXIMIZED);
    // The first paint and the buttons' places need the layout and the pens.
    CImage::InitDrawObjects();
    CreateButtons();
    return TRUE;
}

void CNaloDlg::CreateButtons() {
    struct PanelButton {
        CMButton* button;
        LPCTSTR caption;
        UINT id;
        double top;  // share of the screen height
    };
    const PanelButton buttons[] = {
        {&m_Buttons[3], L"开  始", IDC_START, 0.70},
        {&m_Buttons[6], L"业余高手", IDC_RESTRICT, 0.78},
        {&m_Buttons[0], L"退  出", IDCANCEL, 0.86},
    };
    const int c = UIGeometry.PanelCenterX;
    for (const PanelButton& s : buttons) {
        const int top = Trunc(s.top * UIGeometry.ScreenCY);
        s.button->Create(s.caption, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                         CRect(c - 58, top, c + 58, top + 35), this, s.id);
        s.button->ShowWindow(SW_SHOW);
    }
}

void CNaloDlg::OnPaint() {
    if (IsIconic()) {
        // A minimised window is not drawn on this desktop: the task bar shows
        // the icon. The paint only validates.
        CPaintDC dc(this);
        return;
    }
    CDialogEx::OnPaint();
    CImage::DrawChessBoard(this);
    CImage::RedrawSuns(this);
}

void CNaloDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (CSun::CheckClick(point.x, point.y) == 1) {
        return;
    }
    CClientDC dc(this);
    if (CImage::PlaceSun(this, point.x, point.y) == 0) {
        return;
    }
    m_RecordFile.Rewrite(m_RecordBuffer);
    if (BoardIsFull()) {
        // Black took the last point: there is no reply to choose. The stone
        // only goes into the master layer and is tested for five; without
        // one the game is drawn.
        if (ChooseAndShow(m_Analyze, &dc) != 0) {
            ShowDraw(&dc);
        }
        return;
    }
    ThinkFlag = 1;
    if (ChooseAndShow(m_Analyze, &dc) == 0) {
        return;  // black's five: the game is over
    }
    ThinkFlag = 0;
    // The move choice, never asked on a full board, names an empty point
    // whenever it answers 1, so white's stone always lands here.
    CImage::PlaceSun(this, BestChessPosX, BestChessPosY);
    ChooseAndShow(m_Analyze, &dc);
    CDialogEx::OnLButtonDown(flags, point);
}

BOOL CNaloDlg::OnCommand(UINT id) {
    switch (id) {
        case IDC_START:
            OnBnClickedStart();
            return TRUE;
        case IDC_RESTRICT:
            OnBnClickedRestrict();
            return TRUE;
        case IDCANCEL:
            OnBnClickedCancel();
            return TRUE;
        case 1000:
        case 1001:
        case 1003:
        case 1004:
        case 1006:
        case 1007:
            OnBnClickedButton();
            return TRUE;
        default:
            return CDialogEx::OnCommand(id);
    }
}

void CNaloDlg::OnBnClickedStart() {
    CSun::NewGame();
    Invalidate(TRUE);
    CurrentColor = 2;
}

void CNaloDlg::OnBnClickedRestrict() {
    if (RestrictRule == 0) {
        RestrictRule = 1;
        CImage::ShowRestrictRule(this);
        return;
    }
    RestrictRule = 0;
    CClientDC dc(this);
    const BoardGeometry& e = EngineGeometry;
    const int left = PanelLeft(e);
    const int height = UIGeometry.ScreenCY;
    dc.FillSolidRect(left, Trunc(0.56 * height), UIGeometry.ScreenCX - left, Trunc(0.06 * height),
                     PanelColor);
}

void CNaloDlg::OnBnClickedCancel() { CDialogEx::OnCancel(); }
