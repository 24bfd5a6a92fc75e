/*
 * A single cairo RGB24 image, created on first use at the screen's size, holds every pixel that is
 * drawn. ScreenChanged hands each changed rectangle to the presenter at once. While any FrameBatch
 * lives, it instead merges the rectangles into one pending bounding box, which the outermost batch
 * presents when it ends. The presenter only ever gets rectangles clipped to the surface and not
 * empty.
 */
#include "platform/screen_surface.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/system.h"

namespace {

// batchDepth counts the live FrameBatch objects; pending is meaningful only while dirty is set.
struct ScreenState {
    cairo_surface_t* surface = nullptr;
    platform::Presenter presenter;
    int batchDepth = 0;
    bool dirty = false;
    RECT pending{};
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

RECT ClipToScreen(const RECT& r) {
    RECT c{std::max<LONG>(r.left, 0), std::max<LONG>(r.top, 0),
           std::min<LONG>(r.right, platform::ScreenWidth()),
           std::min<LONG>(r.bottom, platform::ScreenHeight())};
    return c;
}

void Present(const RECT& r) {
    auto& state = State();
    const RECT c = ClipToScreen(r);
    // A change lying wholly off the surface, such as right <= 0, clips to an empty rectangle and
    // is dropped.
    if (state.presenter && c.left < c.right && c.top < c.bottom) {
        state.presenter(c);
    }
}

}  // namespace

namespace platform {

cairo_surface_t* ScreenSurface() {
    auto& state = State();
    if (state.surface == nullptr) {
        // GetSystemMetrics gives 0 when the display cannot be queried, so the surface is at least
        // 1 by 1.
        ResizeScreenSurface(std::max(GetSystemMetrics(SM_CXSCREEN), 1),
                            std::max(GetSystemMetrics(SM_CYSCREEN), 1));
    }
    return state.surface;
}

void ResizeScreenSurface(int width, int height) {
    auto& state = State();
    if (state.surface != nullptr) {
        cairo_surface_destroy(state.surface);
    }
    state.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // A pending rectangle belongs to the old surface, so it is discarded.
    state.dirty = false;
}

int ScreenWidth() { return cairo_image_surface_get_width(ScreenSurface()); }
int ScreenHeight() { return cairo_image_surface_get_height(ScreenSurface()); }

COLORREF ScreenPixel(int x, int y) {
    cairo_surface_t* surface = ScreenSurface();
    if (x < 0 || y < 0 || x >= ScreenWidth() || y >= ScreenHeight()) {
        return 0;
    }
    // Flushing first makes cairo's outstanding drawing visible in the raw data.
    cairo_surface_flush(surface);
    const unsigned char* row =
        cairo_image_surface_get_data(surface) +
        static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface);
    std::uint32_t xrgb = 0;
    std::copy_n(row + 4 * x, 4, reinterpret_cast<unsigned char*>(&xrgb));
    // RGB24 keeps each pixel as a native 32-bit value with red in bits 16 to 23, so 0x00FF8000
    // becomes RGB(255, 128, 0).
    return RGB((xrgb >> 16) & 0xFF, (xrgb >> 8) & 0xFF, xrgb & 0xFF);
}

bool SaveScreenPng(const std::string& path) {
    return cairo_surface_write_to_png(ScreenSurface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void SetPresenter(Presenter presenter) { State().presenter = std::move(presenter); }

void ScreenChanged(const RECT& changed) {
    auto& state = State();
    if (state.batchDepth == 0) {
        Present(changed);
        return;
    }
    if (!state.dirty) {
        state.pending = changed;
        state.dirty = true;
        return;
    }
    // Grows the box to cover both, so {0,0,10,10} and {5,5,20,8} give {0,0,20,10}.
    state.pending.left = std::min(state.pending.left, changed.left);
    state.pending.top = std::min(state.pending.top, changed.top);
    state.pending.right = std::max(state.pending.right, changed.right);
    state.pending.bottom = std::max(state.pending.bottom, changed.bottom);
}

void FlushScreen() {
    auto& state = State();
    if (state.dirty) {
        state.dirty = false;
        Present(state.pending);
    }
}

FrameBatch::FrameBatch() { ++State().batchDepth; }

FrameBatch::~FrameBatch() {
    auto& state = State();
    // Only the outermost batch flushes, so nested batches show as one frame.
    if (--state.batchDepth == 0) {
        FlushScreen();
    }
}

}  // namespace platform
