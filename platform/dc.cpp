/*
 * Gives the window code GDI-style drawing calls built on cairo and pango. Each CDC opens its own
 * cairo context on the shared screen surface, clipped to its window's rectangle and translated so
 * that drawing coordinates are window-relative. Pen, brush and font are borrowed pointers: they
 * start at shared stock objects, SelectObject swaps them, and each draw reads them. The drawing
 * calls report the screen rectangle they may have touched through Changed. CPaintDC adds the
 * optional erase of a paint.
 */
#include "platform/dc.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/font_faces.h"
#include "platform/screen_surface.h"
#include "platform/wnd.h"

namespace {

// What a fresh context holds: a black pen one pixel wide, a white brush and
// the system font.
CPen* StockPen() {
    // Each stock object is a function-local static, built once and shared by every CDC. A context
    // only borrows it, and the destructor frees nothing but the cairo context.
    static CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    return &pen;
}

CBrush* StockBrush() {
    static CBrush brush(RGB(255, 255, 255));
    return &brush;
}

CFont* StockFont() {
    static CFont font;
    // The font is created on the first call, and again on a later call if that first creation left
    // it uncreated.
    if (!font.IsCreated()) {
        font.CreateFontW(16, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, L"黑体");
    }
    return &font;
}

template <typename T>
T* Select(T*& slot, T* object) {
    // A null or uncreated object is refused with nullptr, and the current object stays selected.
    // Otherwise the old object is returned so the caller can put it back.
    if (object == nullptr || !object->IsCreated()) {
        return nullptr;
    }
    return std::exchange(slot, object);
}

// Edges of a push button, outer and inner ring, top-left then bottom-right.
struct Bevel {
    COLORREF outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
};
constexpr COLORREF kHighlight = RGB(255, 255, 255);
constexpr COLORREF kLight = RGB(227, 227, 227);
constexpr COLORREF kShadow = RGB(160, 160, 160);
constexpr COLORREF kDarkShadow = RGB(105, 105, 105);
// A pushed button swaps the light and dark colours of each ring, so it reads as sunken.
constexpr Bevel kRaised{kHighlight, kDarkShadow, kLight, kShadow};
constexpr Bevel kPushed{kDarkShadow, kHighlight, kShadow, kLight};

}  // namespace

CDC::CDC(CWnd* window)
    : area_(window != nullptr ? window->SurfaceRect()
                              : CRect(0, 0, platform::ScreenWidth(), platform::ScreenHeight())),
      pen_(StockPen()),
      brush_(StockBrush()),
      font_(StockFont()) {
    cr_ = cairo_create(platform::ScreenSurface());
    // Antialiasing is off, so each pixel is either fully drawn or left alone. The clip limits
    // drawing to the window area, and the translation makes (0, 0) its top-left corner; Changed
    // undoes that offset when it reports screen rectangles.
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(cr_, area_.left, area_.top, area_.Width(), area_.Height());
    cairo_clip(cr_);
    cairo_translate(cr_, area_.left, area_.top);
}

CDC::~CDC() { cairo_destroy(cr_); }

CPen* CDC::SelectObject(CPen* pen) { return Select(pen_, pen); }
CBrush* CDC::SelectObject(CBrush* brush) { return Select(brush_, brush); }
CFont* CDC::SelectObject(CFont* font) { return Select(font_, font); }

COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(textColor_, color); }
COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(bkColor_, color); }

// Any mode other than TRANSPARENT or OPAQUE returns 0 and keeps the current mode.
int CDC::SetBkMode(int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) {
        return 0;
    }
    return std::exchange(bkMode_, mode);
}

void CDC::SetSource(COLORREF color) {
    cairo_set_source_rgb(cr_, GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                         GetBValue(color) / 255.0);
}

// Turns window-relative bounds into a screen rectangle: floor and ceil widen it to whole pixels,
// then it is clamped to the window area. With area_.left 100 and left -3.2, floor gives -4, which
// is 96 on screen and is clamped to 100. An empty result reports nothing.
void CDC::Changed(double left, double top, double right, double bottom) {
    RECT r{area_.left + static_cast<LONG>(std::floor(left)),
           area_.top + static_cast<LONG>(std::floor(top)),
           area_.left + static_cast<LONG>(std::ceil(right)),
           area_.top + static_cast<LONG>(std::ceil(bottom))};
    r.left = std::max(r.left, area_.left);
    r.top = std::max(r.top, area_.top);
    r.right = std::min(r.right, area_.right);
    r.bottom = std::min(r.bottom, area_.bottom);
    if (r.left < r.right && r.top < r.bottom) {
        platform::ScreenChanged(r);
    }
}

CPoint CDC::MoveTo(int x, int y) { return std::exchange(position_, CPoint(x, y)); }

BOOL CDC::LineTo(int x, int y) {
    // The pen position moves to the end point even when the line is empty and nothing is drawn.
    const CPoint from = std::exchange(position_, CPoint(x, y));
    const double dx = x - from.x;
    const double dy = y - from.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) {
        return TRUE;
    }
    // Through pixel centres, each end pulled back half a pixel: the first
    // pixel is drawn and the last is not. A whole coordinate would miss the row.
    const double backX = 0.5 * dx / length;
    const double backY = 0.5 * dy / length;
    const double width = pen_->Width();
    cairo_new_path(cr_);
    cairo_move_to(cr_, from.x + 0.5 - backX, from.y + 0.5 - backY);
    cairo_line_to(cr_, x + 0.5 - backX, y + 0.5 - backY);
    cairo_set_line_width(cr_, width);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    SetSource(pen_->Color());
    cairo_stroke(cr_);
    const double margin = width / 2 + 1;
    Changed(std::min<double>(from.x, x) - margin, std::min<double>(from.y, y) - margin,
            std::max<double>(from.x, x) + margin, std::max<double>(from.y, y) + margin);
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) {
        return FALSE;
    }
    // An arc of radius (right - left) / 2 fills [left, right) exactly; a wide
    // pen straddles that edge.
    cairo_new_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, (left + right) / 2.0, (top + bottom) / 2.0);
    cairo_scale(cr_, (right - left) / 2.0, (bottom - top) / 2.0);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
    // Restoring before the stroke keeps the scaled path but drops the scale, so the pen width
    // stays in pixels rather than being stretched by the radii.
    cairo_restore(cr_);
    SetSource(brush_->Color());
    // The same path is filled with the brush first and then outlined with the pen.
    cairo_fill_preserve(cr_);
    const double width = pen_->Width();
    cairo_set_line_width(cr_, width);
    SetSource(pen_->Color());
    cairo_stroke(cr_);
    const double margin = width / 2 + 1;
    Changed(left - margin, top - margin, right + margin, bottom + margin);
    return TRUE;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y, cx, cy);
    SetSource(color);
    cairo_fill(cr_);
    // The min and max calls keep the reported rectangle ordered when cx or cy is negative.
    Changed(std::min(x, x + cx), std::min(y, y + cy), std::max(x, x + cx), std::max(y, y + cy));
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
}

void CDC::DrawText(int x, int y, const std::wstring& text) {
    PangoLayout* layout = pango_layout_new(platform::TextContext());
    pango_layout_set_font_description(layout, font_->Description());
    const std::string utf8 = platform::ToUtf8(text);
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    PangoRectangle logical{};
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    const int cell = font_->CellHeight();
    if (bkMode_ == OPAQUE) {
        cairo_new_path(cr_);
        // The background covers the text's logical width and one font cell of height.
        cairo_rectangle(cr_, x, y, logical.width, cell);
        SetSource(bkColor_);
        cairo_fill(cr_);
    }
    // The cell's top is at y, so the baseline lies the font's ascent below it,
    // wherever pango's line box would put it.
    const long baseline =
        std::lround(static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE);
    cairo_new_path(cr_);
    // With an ascent of 13 and a layout baseline of 15, the layout starts at y - 2, which puts its
    // baseline at y + 13.
    cairo_move_to(cr_, x, static_cast<double>(y + font_->Ascent() - baseline));
    SetSource(textColor_);
    pango_cairo_show_layout(cr_, layout);
    g_object_unref(layout);
    // Ink may reach past the cell (overhangs, fallback faces).
    Changed(x - cell, y - cell, x + logical.width + cell, y + 2 * cell);
}

BOOL CDC::TextOutW(int x, int y, LPCTSTR text, int count) {
    if (text == nullptr || count < 0) {
        return FALSE;
    }
    // Exactly count characters are copied, so the text needs no terminator. A null text or a
    // negative count fails.
    DrawText(x, y, std::wstring(text, static_cast<std::size_t>(count)));
    return TRUE;
}

BOOL CDC::TextOutW(int x, int y, const CString& text) {
    DrawText(x, y, text.str());
    return TRUE;
}

CSize CDC::GetTextExtent(const CString& text) {
    PangoLayout* layout = pango_layout_new(platform::TextContext());
    pango_layout_set_font_description(layout, font_->Description());
    const std::string utf8 = platform::ToUtf8(text.str());
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    PangoRectangle logical{};
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return CSize(logical.width, font_->CellHeight());
}

int CDC::DrawTextW(const CString& text, LPRECT rect, UINT format) {
    if (rect == nullptr) {
        return 0;
    }
    // Every text of the game is one line; it is placed as such in any format.
    const CSize extent = GetTextExtent(text);
    // With a 100-wide rectangle and a 40-wide text, DT_CENTER gives x = left + 30 and DT_RIGHT
    // gives right - 40.
    const CRect r(*rect);
    int x = r.left;
    if (format & DT_CENTER) {
        x = r.left + (r.Width() - extent.cx) / 2;
    } else if (format & DT_RIGHT) {
        x = r.right - extent.cx;
    }
    int y = r.top;
    if (format & DT_VCENTER) {
        y = r.top + (r.Height() - extent.cy) / 2;
    } else if (format & DT_BOTTOM) {
        y = r.bottom - extent.cy;
    }
    // The text is clipped to the rectangle, and the save and restore bring back the window-area
    // clip afterwards. The result is the cell height, not a line count.
    cairo_save(cr_);
    cairo_rectangle(cr_, r.left, r.top, r.Width(), r.Height());
    cairo_clip(cr_);
    DrawText(x, y, text.str());
    cairo_restore(cr_);
    return extent.cy;
}

BOOL CDC::DrawFrameControl(LPRECT rect, UINT type, UINT state) {
    // Only push buttons are drawn; any other type or state fails with FALSE.
    if (rect == nullptr || type != DFC_BUTTON || (state & DFCS_BUTTONPUSH) == 0) {
        return FALSE;
    }
    const CRect r(*rect);
    const Bevel& bevel = (state & DFCS_PUSHED) ? kPushed : kRaised;
    auto fill = [this](int x, int y, int cx, int cy, COLORREF color) {
        cairo_new_path(cr_);
        cairo_rectangle(cr_, x, y, cx, cy);
        SetSource(color);
        cairo_fill(cr_);
    };
    auto ring = [&](int inset, COLORREF topLeft, COLORREF bottomRight) {
        const int l = r.left + inset, t = r.top + inset;
        const int w = r.Width() - 2 * inset, h = r.Height() - 2 * inset;
        if (w <= 0 || h <= 0) {
            return;
        }
        // The bottom-right colour fills the whole ring, and the top-left colour fills all but its
        // last column and row. That leaves a one-pixel bottom and right edge.
        fill(l, t, w, h, bottomRight);
        fill(l, t, w - 1, h - 1, topLeft);
    };
    ring(0, bevel.outerTopLeft, bevel.outerBottomRight);
    ring(1, bevel.innerTopLeft, bevel.innerBottomRight);
    // For a 10 by 10 button, the outer ring is 10 by 10, the inner ring is 8 by 8 at (1, 1), and
    // the face is 6 by 6 at (2, 2).
    if (r.Width() > 4 && r.Height() > 4) {
        fill(r.left + 2, r.top + 2, r.Width() - 4, r.Height() - 4, platform::kFaceColor);
    }
    Changed(r.left, r.top, r.right, r.bottom);
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* window) : CDC(window) {
    // A null window keeps the whole-screen context built by CDC, with no erase and no validation.
    if (window == nullptr) {
        return;
    }
    // A paint asked for with erasing starts from the window's background.
    if (window->TakeErase()) {
        CRect client;
        window->GetClientRect(&client);
        FillSolidRect(&client, platform::kFaceColor);
    }
    window->ValidateRect(nullptr);
}
