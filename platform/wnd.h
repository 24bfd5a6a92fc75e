// Windows of the game: the base window with its paint state and handlers, and
// the owner-drawn push button. Children are areas of their parent's window on
// the one screen surface; a click on a button becomes a command of its parent.
#pragma once

#include <utility>
#include <vector>

#include "platform/cstring.h"
#include "platform/dc.h"
#include "platform/icon.h"
#include "platform/rect.h"

struct SDL_Window;
using HCURSOR = HICON;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;

constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD BS_OWNERDRAW = 0x0000000B;
constexpr DWORD BS_TYPEMASK = 0x0000000F;

constexpr UINT MK_LBUTTON = 0x0001;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    // Returns whether the window was visible before.
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const { return visible_ ? TRUE : FALSE; }
    BOOL IsIconic() const;
    // The whole client area is painted anew (background first when erase is
    // set) once the queued input has been handled.
    void Invalidate(BOOL erase = TRUE);
    void ValidateRect(LPCRECT rect);
    // Paints now what is waiting to be painted.
    void UpdateWindow();

    void GetClientRect(LPRECT rect) const;
    BOOL MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    BOOL MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    // The desktop shows one icon per window: the big one, else the small one.
    HICON SetIcon(HICON icon, BOOL big);
    void GetWindowTextW(CString& text) const { text = text_; }
    int GetDlgCtrlID() const { return id_; }
    CWnd* GetParent() const { return parent_; }

    // Where the client area lies on the screen surface; the whole surface
    // for a window that has not been created.
    CRect SurfaceRect() const;
    // Paints this window if it waits for it, then its children that wait.
    void PaintPending();
    bool NeedsPaint() const;
    bool TakeErase() { return std::exchange(eraseNow_, false); }
    // The visible child under a client point, if any.
    CWnd* ChildAt(CPoint point) const;

    virtual void OnPaint();
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    // Pointer moves reach only the window that holds the mouse button down.
    virtual void OnMouseMove(UINT flags, CPoint point);
    // A command from a child or a key; TRUE when handled.
    virtual BOOL OnCommand(UINT id);

protected:
    // Hands the icon to the desktop's window, once there is one.
    void ShowIcon();
    BOOL CreateChild(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void DestroyChildren();

    SDL_Window* system_ = nullptr;  // set for the top-level window while it exists
    CWnd* parent_ = nullptr;
    std::vector<CWnd*> children_;
    CRect rect_;  // in the parent's client coordinates
    CString text_;
    int id_ = 0;
    DWORD style_ = 0;
    bool created_ = false;
    bool visible_ = false;
    bool invalid_ = false;
    bool erase_ = false;
    bool eraseNow_ = false;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
};

constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODS_SELECTED = 0x0001;

// What an owner-drawn button is given to draw itself with.
struct DRAWITEMSTRUCT {
    UINT CtlType = ODT_BUTTON;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0;
    CWnd* hwndItem = nullptr;
    HDC hDC = nullptr;
    RECT rcItem{};
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

class CButton : public CWnd {
public:
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Owner-drawn buttons draw their face here; the state holds ODS_SELECTED
    // while the left button is held down with the pointer on them.
    virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);

    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    void ShowPushed(bool pushed);

    bool held_ = false;    // the left button went down on this button
    bool pushed_ = false;  // held, and the pointer is on it
};
