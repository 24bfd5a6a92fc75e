#include "platform/wnd.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/screen_surface.h"
#include "platform/x11_window.h"

CWnd::~CWnd() {
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    }
    for (CWnd* child : children_) {
        child->parent_ = nullptr;
    }
}

BOOL CWnd::ShowWindow(int command) {
    const BOOL was = IsWindowVisible();
    const bool show = command != SW_HIDE;
    if (system_ != nullptr) {
        // A hidden desktop window is mapped by its dialog with its first frame.
        if (!show) {
            SDL_HideWindow(system_);
        } else if ((SDL_GetWindowFlags(system_) & SDL_WINDOW_SHOWN) != 0) {
            SDL_RaiseWindow(system_);
        }
    }
    visible_ = show;
    if (show && !was) {
        Invalidate(TRUE);
    } else if (!show && was && parent_ != nullptr) {
        parent_->Invalidate(TRUE);
    }
    return was;
}

BOOL CWnd::IsIconic() const {
    return system_ != nullptr && (SDL_GetWindowFlags(system_) & SDL_WINDOW_MINIMIZED) != 0;
}

void CWnd::Invalidate(BOOL erase) {
    invalid_ = true;
    erase_ = erase_ || erase != FALSE;
}

void CWnd::ValidateRect(LPCRECT /*rect*/) {
    invalid_ = false;
    erase_ = false;
}

void CWnd::UpdateWindow() { PaintPending(); }

bool CWnd::NeedsPaint() const {
    if (!visible_) {
        return false;
    }
    return invalid_ || std::any_of(children_.begin(), children_.end(),
                                   [](const CWnd* child) { return child->NeedsPaint(); });
}

void CWnd::PaintPending() {
    if (!NeedsPaint()) {
        return;
    }
    platform::FrameBatch batch;
    if (invalid_) {
        eraseNow_ = erase_;
        invalid_ = erase_ = false;
        OnPaint();
        eraseNow_ = false;
        // Our paint may have covered the children: they paint again on top.
        for (CWnd* child : children_) {
            child->invalid_ = true;
        }
    }
    for (CWnd* child : children_) {
        child->PaintPending();
    }
}

void CWnd::GetClientRect(LPRECT rect) const {
    if (rect != nullptr) {
        const CRect area = SurfaceRect();
        *rect = CRect(0, 0, area.Width(), area.Height());
    }
}

BOOL CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    rect_ = CRect(x, y, x + width, y + height);
    if (repaint) {
        if (parent_ != nullptr) {
            parent_->Invalidate(TRUE);
        }
        Invalidate(TRUE);
    }
    return TRUE;
}

BOOL CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    return MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                      repaint);
}

HICON CWnd::SetIcon(HICON icon, BOOL big) {
    HICON previous = std::exchange(big ? bigIcon_ : smallIcon_, icon);
    ShowIcon();
    return previous;
}

void CWnd::ShowIcon() {
    const HICON icon = bigIcon_ != nullptr ? bigIcon_ : smallIcon_;
    if (system_ == nullptr || icon == nullptr || icon->images.empty()) {
        return;
    }
    // SDL hands the desktop one image: the largest. On X the desktop then
    // gets every size, so that it need not scale one down.
    auto& largest = *std::max_element(
        icon->images.begin(), icon->images.end(),
        [](const platform::IconImage& a, const platform::IconImage& b) { return a.size < b.size; });
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormatFrom(largest.argb.data(), largest.size, largest.size, 32,
                                           largest.size * 4, SDL_PIXELFORMAT_ARGB8888);
    if (image != nullptr) {
        SDL_SetWindowIcon(system_, image);  // the window keeps a copy
        SDL_FreeSurface(image);
    }
    platform::OfferIconSizes(system_, icon->images);
}

CRect CWnd::SurfaceRect() const {
    if (!created_) {
        return CRect(0, 0, platform::ScreenWidth(), platform::ScreenHeight());
    }
    CRect area = rect_;
    if (parent_ != nullptr) {
        const CRect outer = parent_->SurfaceRect();
        area = CRect(outer.left + rect_.left, outer.top + rect_.top, outer.left + rect_.right,
                     outer.top + rect_.bottom);
    }
    return area;
}

CWnd* CWnd::ChildAt(CPoint point) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const CWnd* child = *it;
        if (child->visible_ && CRect(child->rect_).PtInRect(point)) {
            return *it;
        }
    }
    return nullptr;
}

void CWnd::OnPaint() { CPaintDC dc(this); }

void CWnd::OnLButtonDown(UINT /*flags*/, CPoint /*point*/) {}

void CWnd::OnLButtonUp(UINT /*flags*/, CPoint /*point*/) {}

void CWnd::OnMouseMove(UINT /*flags*/, CPoint /*point*/) {}

BOOL CWnd::OnCommand(UINT /*id*/) { return FALSE; }

BOOL CWnd::CreateChild(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (created_ || parent == nullptr) {
        return FALSE;
    }
    parent_ = parent;
    parent->children_.push_back(this);
    rect_ = rect;
    text_ = CString(text);
    style_ = style;
    id_ = static_cast<int>(id);
    created_ = true;
    visible_ = false;
    if (style & WS_VISIBLE) {
        ShowWindow(SW_SHOW);
    }
    return TRUE;
}

void CWnd::DestroyChildren() {
    for (CWnd* child : children_) {
        child->DestroyChildren();
        child->parent_ = nullptr;
        child->created_ = child->visible_ = false;
    }
    children_.clear();
}

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateChild(caption, style, rect, parent, id);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT /*drawItem*/) {}

void CButton::OnPaint() {
    CPaintDC dc(this);
    if ((style_ & BS_TYPEMASK) != BS_OWNERDRAW) {
        // The game draws every button itself; others stay blank.
        return;
    }
    // The text of the face sits on the face colour, not on white.
    dc.SetBkColor(platform::kFaceColor);
    DRAWITEMSTRUCT item;
    item.CtlID = static_cast<UINT>(id_);
    item.itemState = pushed_ ? ODS_SELECTED : 0;
    item.hwndItem = this;
    item.hDC = &dc;
    GetClientRect(&item.rcItem);
    DrawItem(&item);
}

void CButton::OnLButtonDown(UINT /*flags*/, CPoint /*point*/) {
    held_ = true;
    ShowPushed(true);
}

// While held, the face goes down when the pointer is on the button and up
// when it is dragged off, as often as the pointer crosses its edge.
void CButton::OnMouseMove(UINT /*flags*/, CPoint point) {
    if (held_) {
        CRect client;
        GetClientRect(&client);
        ShowPushed(client.PtInRect(point) != FALSE);
    }
}

void CButton::OnLButtonUp(UINT /*flags*/, CPoint point) {
    const bool wasHeld = std::exchange(held_, false);
    ShowPushed(false);
    CRect client;
    GetClientRect(&client);
    // A click counts when the button is let go over it, as a push button does.
    if (wasHeld && client.PtInRect(point) && parent_ != nullptr) {
        parent_->OnCommand(static_cast<UINT>(id_));
    }
}

void CButton::ShowPushed(bool pushed) {
    if (std::exchange(pushed_, pushed) != pushed) {
        Invalidate(FALSE);
        UpdateWindow();
    }
}
