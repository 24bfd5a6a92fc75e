#include "platform/dialog.h"

#include <SDL.h>
#include <time.h>

#include <cerrno>
#include <cstdio>

#include "platform/desktop_wait.h"
#include "platform/event_pump.h"
#include "platform/screen_surface.h"
#include "platform/system.h"
#include "platform/x11_window.h"

namespace {

SDL_Window* gModalWindow = nullptr;
std::uint64_t gLastPumpMs = 0;
constexpr std::uint64_t kPumpIntervalMs = 50;

std::uint64_t NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
           static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
}

// Copies changed surface pixels into the window: a plain copy of rows on a
// 32-bit XRGB window, SDL's conversion on one of 15 or 16 bits, and on one
// of 8 bits the pixels of the screen's colour map. The dialog's window is
// mapped with its first frame: when that frame is presented, or when the
// first paint ends.
class WindowPresenter {
public:
    explicit WindowPresenter(SDL_Window* window) : window_(window) {}
    ~WindowPresenter() {
        if (source_ != nullptr) {
            SDL_FreeSurface(source_);
        }
    }
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // `shown`: whether the dialog wants its window on the screen.
    void Present(const RECT& r, bool shown) {
        if (!Mapped()) {
            if (shown) {
                MapWithFirstFrame();
            }
            return;
        }
        Copy(r);
    }

    void MapWithFirstFrame() {
        if (Mapped()) {
            return;
        }
        cairo_surface_t* surface = platform::ScreenSurface();
        platform::MapWithFrame(window_, surface);
        Copy(RECT{0, 0, cairo_image_surface_get_width(surface),
                  cairo_image_surface_get_height(surface)});
    }

private:
    bool Mapped() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) != 0; }

    void Copy(const RECT& r) {
        SDL_Surface* target = SDL_GetWindowSurface(window_);
        cairo_surface_t* surface = platform::ScreenSurface();
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        if (target == nullptr || data == nullptr) {
            return;
        }
        if (source_ == nullptr || source_->pixels != data) {
            if (source_ != nullptr) {
                SDL_FreeSurface(source_);
            }
            source_ = SDL_CreateRGBSurfaceWithFormatFrom(
                data, cairo_image_surface_get_width(surface),
                cairo_image_surface_get_height(surface), 32,
                cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_RGB888);
            if (source_ == nullptr) {
                return;
            }
        }
        SDL_Rect from{r.left, r.top, r.right - r.left, r.bottom - r.top};
        if (SDL_ISPIXELFORMAT_INDEXED(target->format->format)) {
            // SDL's conversion knows nothing of the server's colour map.
            if (platform::CopyToColourMapWindow(window_, target, surface, from)) {
                SDL_UpdateWindowSurfaceRects(window_, &from, 1);
            }
            return;
        }
        SDL_Rect to = from;
        if (SDL_BlitSurface(source_, &from, target, &to) == 0 && to.w > 0 && to.h > 0) {
            SDL_UpdateWindowSurfaceRects(window_, &to, 1);
        }
    }

private:
    SDL_Window* window_;
    SDL_Surface* source_ = nullptr;
};

bool InitVideo() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return false;
    }
    // Only clicks, keys and window events matter to the game; pointer moves
    // only while a button is held down (see Capture).
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    SDL_EventState(SDL_MOUSEWHEEL, SDL_IGNORE);
    SDL_EventState(SDL_TEXTINPUT, SDL_IGNORE);
    SDL_EventState(SDL_TEXTEDITING, SDL_IGNORE);
    SDL_StopTextInput();
    return true;
}

// Named after the program, as its message boxes are.
const char* WindowTitle() { return program_invocation_short_name; }

}  // namespace

namespace platform {

void KeepWindowAnswering() {
    // A frame that is open across a wait (the warning, a phase of the
    // winner's blinking) is seen before the wait, window or not.
    FlushScreen();
    if (gModalWindow == nullptr) {
        return;
    }
    const std::uint64_t now = NowMs();
    if (now - gLastPumpMs >= kPumpIntervalMs) {
        gLastPumpMs = now;
        SDL_PumpEvents();
    }
}

SDL_Window* ModalWindow() { return gModalWindow; }

}  // namespace platform

CDialogEx::CDialogEx(UINT /*templateId*/, CWnd* parent) { parent_ = parent; }

INT_PTR CDialogEx::DoModal() {
    if (!InitVideo()) {
        return -1;
    }
    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    platform::ChooseWindowVisual();
    SDL_Window* window = SDL_CreateWindow(WindowTitle(), 0, 0, width, height,
                                          SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return -1;
    }
    if (platform::ScreenWidth() != width || platform::ScreenHeight() != height) {
        platform::ResizeScreenSurface(width, height);
    }
    platform::GiveOwnTaskBarEntry(window);
    WindowPresenter presenter(window);
    platform::SetPresenter(
        [this, &presenter](const RECT& r) { presenter.Present(r, IsWindowVisible() != FALSE); });
    system_ = window;
    gModalWindow = window;
    rect_ = CRect(0, 0, width, height);
    created_ = true;
    visible_ = false;
    ended_ = false;
    Capture(nullptr);
    ShowIcon();

    OnInitDialog();
    if (!ended_ && !visible_) {
        ShowWindow(SW_SHOW);
    }
    Invalidate(TRUE);

    while (!ended_) {
        SDL_Event event;
        if (SDL_PollEvent(&event) != 0) {
            Dispatch(event);
            continue;
        }
        // Paints wait until every queued input has been handled.
        if (NeedsPaint()) {
            PaintPending();
            if (IsWindowVisible()) {
                presenter.MapWithFirstFrame();  // even when the paint drew nothing
            }
            continue;
        }
        // Not SDL_WaitEvent: on X11 it may leave a message on its way to the
        // window that the server takes after the window is destroyed.
        if (!platform::WaitForDesktopInput(window)) {
            result_ = -1;
            break;
        }
    }

    DestroyChildren();
    platform::SetPresenter(nullptr);
    gModalWindow = nullptr;
    system_ = nullptr;
    created_ = visible_ = false;
    SDL_DestroyWindow(window);
    return result_;
}

void CDialogEx::Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const CPoint point(event.button.x, event.button.y);
                if (CWnd* child = ChildAt(point)) {
                    Capture(child);
                    const CRect area = child->SurfaceRect();
                    child->OnLButtonDown(MK_LBUTTON, CPoint(point.x - area.left + rect_.left,
                                                            point.y - area.top + rect_.top));
                } else {
                    OnLButtonDown(MK_LBUTTON, point);
                }
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const CPoint point(event.button.x, event.button.y);
                if (CWnd* child = captured_) {
                    Capture(nullptr);
                    const CRect area = child->SurfaceRect();
                    child->OnLButtonUp(0, CPoint(point.x - area.left + rect_.left,
                                                 point.y - area.top + rect_.top));
                } else {
                    OnLButtonUp(0, point);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            if (captured_ != nullptr) {
                const CRect area = captured_->SurfaceRect();
                captured_->OnMouseMove(
                    (event.motion.state & SDL_BUTTON_LMASK) != 0 ? MK_LBUTTON : 0,
                    CPoint(event.motion.x - area.left + rect_.left,
                           event.motion.y - area.top + rect_.top));
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat != 0) {
                break;
            }
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                    OnCommand(IDCANCEL);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    OnCommand(IDOK);
                    break;
                case SDLK_F4:
                    // Without a window manager Alt+F4 arrives as a key.
                    if (event.key.keysym.mod & KMOD_ALT) {
                        OnCommand(IDCANCEL);
                    }
                    break;
                default:
                    break;
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    OnCommand(IDCANCEL);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // From now on the window shows what the paint draws.
                    platform::DropFrameBackground(system_);
                    Invalidate(TRUE);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                    Invalidate(TRUE);
                    break;
                default:
                    break;
            }
            break;
        case SDL_QUIT:
            OnCommand(IDCANCEL);
            break;
        default:
            break;
    }
}

// The child that holds the left button gets the pointer's moves until it is
// let go; no moves are queued otherwise.
void CDialogEx::Capture(CWnd* child) {
    captured_ = child;
    SDL_EventState(SDL_MOUSEMOTION, child != nullptr ? SDL_ENABLE : SDL_IGNORE);
}

void CDialogEx::EndDialog(int result) {
    result_ = result;
    ended_ = true;
}

BOOL CDialogEx::OnInitDialog() { return TRUE; }

void CDialogEx::OnOK() { EndDialog(IDOK); }

void CDialogEx::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialogEx::OnCommand(UINT id) {
    switch (id) {
        case IDOK:
            OnOK();
            return TRUE;
        case IDCANCEL:
            OnCancel();
            return TRUE;
        default:
            return FALSE;
    }
}
