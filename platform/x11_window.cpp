/*
 * Reaches the X11 window behind an SDL window through SDL's window-manager info and works on it
 * with Xlib directly. Every function that takes an SDL window first passes through GetXWindow and
 * does nothing on X when that fails. ChooseWindowVisual only sets an SDL hint, so it has to run
 * before the window is created. MapWithFrame makes the first frame the window's background before
 * showing it, and DropFrameBackground clears that background later. CopyToColourMapWindow keeps
 * one static ColourMapPixels across calls, and that cache starts over whenever it is handed a
 * different window.
 */
#include "platform/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace {

// Display connection and window id as SDL reports them; nothing in this file closes that display.
struct XWindow {
    Display* display = nullptr;
    Window window = 0;
};

// Leaves x untouched and returns false when SDL cannot describe the window or the window is not on
// X11. SDL_VERSION has to fill info.version before the query.
bool GetXWindow(SDL_Window* window, XWindow& x) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    x = {info.info.x11.display, info.info.x11.window};
    return true;
}

// Puts the frame into a pixmap and makes it the window's background. Only
// for a 24-bit window with the frame's own byte layout (XRGB); on any other
// display the window maps as SDL maps it.
void SetFrameBackground(const XWindow& x, cairo_surface_t* frame) {
    XWindowAttributes attributes;
    // A depth of 24 with these exact masks is the one layout whose 32-bit pixels match the
    // frame's, so the bytes go to the server with no conversion.
    if (XGetWindowAttributes(x.display, x.window, &attributes) == 0 || attributes.depth != 24 ||
        attributes.visual->red_mask != 0xFF0000 || attributes.visual->green_mask != 0xFF00 ||
        attributes.visual->blue_mask != 0xFF) {
        return;
    }
    cairo_surface_flush(frame);
    unsigned char* data = cairo_image_surface_get_data(frame);
    // Only the overlap of frame and window is copied. For example, a 800x600 window with a
    // 1024x600 frame copies 800x600, while the pixmap is still made at the full window size.
    const int width = std::min(attributes.width, cairo_image_surface_get_width(frame));
    const int height = std::min(attributes.height, cairo_image_surface_get_height(frame));
    if (data == nullptr || width <= 0 || height <= 0) {
        return;
    }
    // The XImage wraps the surface's own pixel memory: pad 32, and one row is cairo's stride.
    XImage* image =
        XCreateImage(x.display, attributes.visual, 24, ZPixmap, 0, reinterpret_cast<char*>(data),
                     static_cast<unsigned>(width), static_cast<unsigned>(height), 32,
                     cairo_image_surface_get_stride(frame));
    if (image == nullptr) {
        return;
    }
    const Pixmap pixmap =
        XCreatePixmap(x.display, x.window, static_cast<unsigned>(attributes.width),
                      static_cast<unsigned>(attributes.height), 24);
    GC gc = XCreateGC(x.display, pixmap, 0, nullptr);
    XPutImage(x.display, pixmap, gc, image, 0, 0, 0, 0, static_cast<unsigned>(width),
              static_cast<unsigned>(height));
    XFreeGC(x.display, gc);
    // XDestroyImage would otherwise free the data pointer.
    image->data = nullptr;  // the pixels are the surface's
    XDestroyImage(image);
    // The server keeps the pixmap while it is the background.
    XSetWindowBackgroundPixmap(x.display, x.window, pixmap);
    XFreePixmap(x.display, pixmap);
}

// The four visual classes whose pixel values index a colour map. TrueColor and DirectColor give
// false.
bool HasColourMap(int visualClass) {
    return visualClass == PseudoColor || visualClass == GrayScale || visualClass == StaticColor ||
           visualClass == StaticGray;
}

// The server pixels of the colours a window of colour-map entries has shown.
class ColourMapPixels {
public:
    // The window's pixel for an XRGB colour.
    unsigned char Pixel(const XWindow& x, std::uint32_t xrgb) {
        // The cache belongs to one window id. A different id resets it and points that window at
        // the default map.
        if (x.window != window_) {
            Start(x);
        }
        // Each distinct colour reaches XAllocColor at most once per window. Later calls are a map
        // lookup.
        const auto it = pixels_.find(xrgb);
        if (it != pixels_.end()) {
            return it->second;
        }
        const unsigned char pixel = Allocate(x, xrgb);
        pixels_.emplace(xrgb, pixel);
        return pixel;
    }

private:
    void Start(const XWindow& x) {
        window_ = x.window;
        map_ = DefaultColormap(x.display, DefaultScreen(x.display));
        pixels_.clear();
        allocated_.clear();
        full_ = false;
        XSetWindowColormap(x.display, x.window, map_);
    }

    unsigned char Allocate(const XWindow& x, std::uint32_t xrgb) {
        if (!full_) {
            XColor colour{};
            // Times 257 widens 8 bits to X's 16: 0xFF becomes 0xFFFF, and 0x80 becomes 0x8080.
            colour.red = static_cast<unsigned short>(((xrgb >> 16) & 0xFF) * 257);
            colour.green = static_cast<unsigned short>(((xrgb >> 8) & 0xFF) * 257);
            colour.blue = static_cast<unsigned short>((xrgb & 0xFF) * 257);
            if (XAllocColor(x.display, map_, &colour) != 0) {
                // Truncated to a byte, the width of the 8-bit target surface.
                const auto pixel = static_cast<unsigned char>(colour.pixel);
                allocated_.push_back({xrgb, pixel});
                return pixel;
            }
            // After the first refusal no more allocations are tried until Start runs for another
            // window.
            full_ = true;
        }
        // The map is full: the nearest colour it holds for us.
        unsigned char best = 0;
        // -1 means no candidate yet. If allocated_ is empty, because the very first allocation
        // failed, pixel 0 is returned.
        long bestDistance = -1;
        for (const auto& [held, pixel] : allocated_) {
            long distance = 0;
            // Squared distance over the three channels. For held 0x102030 against 0x122434 it is 4
            // + 16 + 16 = 36.
            for (int shift = 0; shift <= 16; shift += 8) {
                const long d = static_cast<long>((held >> shift) & 0xFF) -
                               static_cast<long>((xrgb >> shift) & 0xFF);
                distance += d * d;
            }
            // A strict < keeps the earliest allocated entry on a tie.
            if (bestDistance < 0 || distance < bestDistance) {
                bestDistance = distance;
                best = pixel;
            }
        }
        return best;
    }

    Window window_ = 0;
    Colormap map_ = 0;
    std::unordered_map<std::uint32_t, unsigned char> pixels_;
    // Only the exact allocations, which are the sole candidates for the nearest-colour search.
    std::vector<std::pair<std::uint32_t, unsigned char>> allocated_;
    bool full_ = false;
};

}  // namespace

namespace platform {

void ChooseWindowVisual() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || SDL_strcmp(driver, "x11") != 0) {
        return;
    }
    // The SDL window does not exist yet, so this opens a connection of its own and closes it at
    // the end.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return;
    }
    Visual* visual = DefaultVisual(display, DefaultScreen(display));
    // Only colour-map visuals get the hint; on other displays SDL chooses the visual as usual.
    if (HasColourMap(visual->c_class)) {
        char id[32];
        std::snprintf(id, sizeof id, "0x%lx", XVisualIDFromVisual(visual));
        SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, id);
    }
    XCloseDisplay(display);
}

bool CopyToColourMapWindow(SDL_Window* window, SDL_Surface* target, cairo_surface_t* frame,
                           const SDL_Rect& area) {
    // Shared by all calls, so the cached pixels serve one window at a time.
    static ColourMapPixels pixels;
    XWindow x;
    XWindowAttributes attributes;
    // The default-visual test is what makes the screen's default colour map valid for this window.
    if (target->format->BytesPerPixel != 1 || !GetXWindow(window, x) ||
        XGetWindowAttributes(x.display, x.window, &attributes) == 0 ||
        !HasColourMap(attributes.visual->c_class) ||
        attributes.visual != DefaultVisual(x.display, DefaultScreen(x.display))) {
        return false;
    }
    cairo_surface_flush(frame);
    const unsigned char* data = cairo_image_surface_get_data(frame);
    const int stride = cairo_image_surface_get_stride(frame);
    // Clipped to the area, the target and the frame, with the start clamped at 0. For example,
    // area x = -10, w = 50 on a 30-wide target covers columns 0 to 29.
    const int right = std::min({area.x + area.w, target->w, cairo_image_surface_get_width(frame)});
    const int bottom =
        std::min({area.y + area.h, target->h, cairo_image_surface_get_height(frame)});
    for (int y = std::max(area.y, 0); y < bottom; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        auto* to = static_cast<unsigned char*>(target->pixels) + y * target->pitch;
        // Runs of one colour are the rule: the last pixel is kept at hand.
        std::uint32_t last = 0;
        unsigned char lastPixel = 0;
        // Needed because black, 0, is a real colour, so last = 0 cannot mean "none yet".
        bool known = false;
        for (int col = std::max(area.x, 0); col < right; ++col) {
            // The top byte of the XRGB word is dropped.
            const std::uint32_t xrgb = from[col] & 0xFFFFFF;
            if (!known || xrgb != last) {
                last = xrgb;
                lastPixel = pixels.Pixel(x, xrgb);
                known = true;
            }
            to[col] = lastPixel;
        }
    }
    return true;
}

void GiveOwnTaskBarEntry(SDL_Window* window) {
    XWindow x;
    if (GetXWindow(window, x)) {
        XDeleteProperty(x.display, x.window, XA_WM_TRANSIENT_FOR);
    }
}

void MapWithFrame(SDL_Window* window, cairo_surface_t* frame) {
    XWindow x;
    if (GetXWindow(window, x)) {
        // The window is shown even if the background could not be set.
        SetFrameBackground(x, frame);
    }
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
}

void OfferIconSizes(SDL_Window* window, const std::vector<IconImage>& images) {
    XWindow x;
    if (!GetXWindow(window, x)) {
        return;
    }
    std::vector<const IconImage*> sorted;
    for (const IconImage& image : images) {
        // Images with a size of 0 or less, or with an ARGB count other than size × size, are
        // skipped.
        if (image.size > 0 &&
            image.argb.size() == static_cast<std::size_t>(image.size) * image.size) {
            sorted.push_back(&image);
        }
    }
    // Ascending size. std::sort leaves the order of equal sizes unspecified.
    std::sort(sorted.begin(), sorted.end(),
              [](const IconImage* a, const IconImage* b) { return a->size < b->size; });
    // Format 32 properties are arrays of long, whatever the width of a long.
    std::vector<unsigned long> data;
    for (const IconImage* image : sorted) {
        // Width, then height, then the pixels: the _NET_WM_ICON layout.
        data.push_back(static_cast<unsigned long>(image->size));
        data.push_back(static_cast<unsigned long>(image->size));
        data.insert(data.end(), image->argb.begin(), image->argb.end());
    }
    // With no valid image the existing property is left as it is.
    if (data.empty()) {
        return;
    }
    // The count is of elements, not bytes; Xlib packs the longs into 32-bit items.
    XChangeProperty(x.display, x.window, XInternAtom(x.display, "_NET_WM_ICON", False), XA_CARDINAL,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(data.data()),
                    static_cast<int>(data.size()));
    // Flushed so the property reaches the server without waiting for the event loop.
    XFlush(x.display);
}

void DropFrameBackground(SDL_Window* window) {
    XWindow x;
    if (GetXWindow(window, x)) {
        // With None, the server no longer paints the first frame on later exposures.
        XSetWindowBackgroundPixmap(x.display, x.window, None);
        XFlush(x.display);
    }
}

}  // namespace platform
