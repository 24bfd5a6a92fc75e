// A small program for the real-window test: it opens the game's kind of
// window, paints a board corner, a title and an owner-drawn exit button, and
// logs on stdout what its handlers see, so the test script can drive it with
// xdotool and compare screenshots.
#include <time.h>

#include <cstdio>

#include "platform/dialog.h"
#include "platform/screen_surface.h"
#include "platform/seams.h"
#include "platform/system.h"
#include "platform/winapp.h"

namespace {

// Milliseconds since start on the monotonic clock; the nanosecond difference may be negative, and
// the seconds term makes up for it.
double MillisecondsSince(const timespec& start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec - start.tv_sec) * 1000.0 +
           static_cast<double>(now.tv_nsec - start.tv_nsec) / 1e6;
}

// Set at the top of main and read once the first frame has been shown.
timespec gStart;

// Draws the stock push-button frame, sunk while selected, then centres its caption in the title's
// colour and restores the previous text colour.
class ExitButton : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        CDC* dc = CDC::FromHandle(item->hDC);
        dc->DrawFrameControl(
            &item->rcItem, DFC_BUTTON,
            DFCS_BUTTONPUSH | ((item->itemState & ODS_SELECTED) ? DFCS_PUSHED : 0));
        CString caption;
        GetWindowTextW(caption);
        const COLORREF previous = dc->SetTextColor(RGB(130, 100, 0));
        dc->DrawTextW(caption, &item->rcItem, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc->SetTextColor(previous);
    }
};

class SmokeDialog : public CDialogEx {
public:
    SmokeDialog() : CDialogEx(102) {}

    // Creates the drawing objects once, before any paint uses them, and creates the exit button
    // with IDCANCEL so its click reaches OnCommand.
    BOOL OnInitDialog() override {
        CDialogEx::OnInitDialog();
        ShowWindow(SW_SHOWMAXIMIZED);
        gridPen_.CreatePen(PS_SOLID, 1, RGB(100, 100, 100));
        starBrush_.CreateSolidBrush(RGB(100, 100, 100));
        stoneBrush_.CreateSolidBrush(RGB(255, 0, 0));
        titleFont_.CreateFontW(58, 0, 0, 0, 900, 0, 0, 0, 0, 0, 0, 0, 0x20, L"华文楷体");
        exit_.Create(L"退  出", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(700, 600, 816, 635),
                     this, IDCANCEL);
        exit_.ShowWindow(SW_SHOW);
        return TRUE;
    }

    void OnPaint() override {
        // The base class paints first; the board and title are then drawn over the result on a
        // client context.
        CDialogEx::OnPaint();
        CClientDC dc(this);
        dc.FillSolidRect(0, 0, 512, 768, RGB(200, 170, 0));
        dc.FillSolidRect(512, 0, 512, 460, RGB(239, 235, 213));
        // Each object is swapped back out after use, so the context keeps its originals.
        CPen* oldPen = dc.SelectObject(&gridPen_);
        dc.MoveTo(50, 100);
        dc.LineTo(450, 100);
        dc.SelectObject(oldPen);
        CBrush* oldBrush = dc.SelectObject(&starBrush_);
        dc.Ellipse(251, 295, 261, 305);
        dc.SelectObject(oldBrush);
        CFont* oldFont = dc.SelectObject(&titleFont_);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(130, 100, 0));
        const CString title(L"五 子 棋");
        dc.TextOutW(600, 50, title);
        const CSize extent = dc.GetTextExtent(title);
        dc.SelectObject(oldFont);
        // Only the first paint flushes the screen and prints the title's extent, its origin and
        // the time to first frame, for the script to check.
        if (!painted_) {
            painted_ = true;
            platform::FlushScreen();
            std::printf("title %d %d %d %d\n", static_cast<int>(extent.cx),
                        static_cast<int>(extent.cy), 600, 50);
            std::printf("first frame %.1f ms\n", MillisecondsSince(gStart));
        }
    }

    void OnLButtonDown(UINT /*flags*/, CPoint point) override {
        CClientDC dc(this);
        CBrush* old = dc.SelectObject(&stoneBrush_);
        dc.Ellipse(point.x - 10, point.y - 10, point.x + 10, point.y + 10);
        dc.SelectObject(old);
        std::printf("click %d %d\n", static_cast<int>(point.x), static_cast<int>(point.y));
        // The lower left corner stands for a long think: the clock is read
        // as the engine reads it, and clicks made meanwhile must wait.
        if (point.x < 100 && point.y > 668) {
            std::printf("busy\n");
            const DWORD start = GetTickCount();
            // Busy-waits on GetTickCount through TicksSince for 2500 ticks, so the handler blocks
            // the whole time.
            while (platform::TicksSince(start, GetTickCount()) < 2500) {
            }
            std::printf("done\n");
        }
    }

    // Prints the id, then passes it on to CDialogEx.
    BOOL OnCommand(UINT id) override {
        std::printf("command %u\n", id);
        return CDialogEx::OnCommand(id);
    }

private:
    bool painted_ = false;
    CPen gridPen_;
    CBrush starBrush_;
    CBrush stoneBrush_;
    CFont titleFont_;
    ExitButton exit_;
};

class SmokeApp : public CWinApp {
public:
    // Runs the dialog modally as the main window, prints its result and returns FALSE.
    BOOL InitInstance() override {
        SmokeDialog dialog;
        m_pMainWnd = &dialog;
        std::printf("result %ld\n", static_cast<long>(dialog.DoModal()));
        return FALSE;
    }
};

SmokeApp theApp;

}  // namespace

// Line buffering sends each printed line to the script as soon as it ends.
int main() {
    clock_gettime(CLOCK_MONOTONIC, &gStart);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return platform::RunApp();
}
