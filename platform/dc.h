// Device contexts: the drawing calls of the board, the panel, the stones and
// the buttons. Every context paints on the one screen surface in its window's
// coordinates, clipped to that window; what it draws shows at once, or at the
// end of the frame that is running (platform::FrameBatch). Lines and shapes
// land on whole pixels.
#pragma once

#include <cairo.h>

#include "platform/cstring.h"
#include "platform/gdi_objects.h"
#include "platform/rect.h"

class CWnd;
class CDC;
using HDC = CDC*;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// DrawTextW formats: one line, placed in the rectangle.
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_SINGLELINE = 0x0020;

// DrawFrameControl: the push-button frame, raised or held down.
constexpr UINT DFC_BUTTON = 4;
constexpr UINT DFCS_BUTTONPUSH = 0x0010;
constexpr UINT DFCS_PUSHED = 0x0200;

namespace platform {
// The face of buttons and the background of the dialog.
constexpr COLORREF kFaceColor = RGB(240, 240, 240);
}  // namespace platform

class CDC {
public:
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    static CDC* FromHandle(HDC dc) { return dc; }
    HDC GetSafeHdc() { return this; }

    // Each returns the object selected before; nullptr (and no change) for an
    // object that was never created.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);

    COLORREF SetTextColor(COLORREF color);
    COLORREF SetBkColor(COLORREF color);
    int SetBkMode(int mode);

    CPoint MoveTo(int x, int y);
    // Draws with the pen from the current position up to, not including, (x, y).
    BOOL LineTo(int x, int y);
    // Fills with the brush, then outlines with the pen, the ellipse that fits
    // [left, right) x [top, bottom).
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(LPCRECT rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillSolidRect(LPCRECT rect, COLORREF color);

    // The text's top-left corner is (x, y); an opaque background fills its cell.
    BOOL TextOutW(int x, int y, LPCTSTR text, int count);
    BOOL TextOutW(int x, int y, const CString& text);
    int DrawTextW(const CString& text, LPRECT rect, UINT format);
    // Width of the text and height of the font's cell.
    CSize GetTextExtent(const CString& text);

    BOOL DrawFrameControl(LPRECT rect, UINT type, UINT state);

protected:
    // Draws in the window's client coordinates, inside its client area.
    explicit CDC(CWnd* window);

private:
    void Changed(double left, double top, double right, double bottom);
    void SetSource(COLORREF color);
    void DrawText(int x, int y, const std::wstring& text);

    cairo_t* cr_ = nullptr;
    CRect area_;  // the window's client area on the surface
    CPen* pen_;
    CBrush* brush_;
    CFont* font_;
    COLORREF textColor_ = RGB(0, 0, 0);
    COLORREF bkColor_ = RGB(255, 255, 255);
    int bkMode_ = OPAQUE;
    CPoint position_;
};

// A context for drawing outside a paint: what it draws shows at once, unless
// the drawing routine gathers it into one frame.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window) : CDC(window) {}
};

// The context of a paint: it marks the window painted.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
};
