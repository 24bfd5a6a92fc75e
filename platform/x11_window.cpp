#include "platform/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace {

struct XWindow {
    Display* display = nullptr;
    Window window = 0;
};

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
    if (XGetWindowAttributes(x.display, x.window, &attributes) == 0 || attributes.depth != 24 ||
        attributes.visual->red_mask != 0xFF0000 || attributes.visual->green_mask != 0xFF00 ||
        attributes.visual->blue_mask != 0xFF) {
        return;
    }
    cairo_surface_flush(frame);
    unsigned char* data = cairo_image_surface_get_data(frame);
    const int width = std::min(attributes.width, cairo_image_surface_get_width(frame));
    const int height = std::min(attributes.height, cairo_image_surface_get_height(frame));
    if (data == nullptr || width <= 0 || height <= 0) {
        return;
    }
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
    image->data = nullptr;  // the pixels are the surface's
    XDestroyImage(image);
    // The server keeps the pixmap while it is the background.
    XSetWindowBackgroundPixmap(x.display, x.window, pixmap);
    XFreePixmap(x.display, pixmap);
}

}  // namespace

namespace platform {

void GiveOwnTaskBarEntry(SDL_Window* window) {
    XWindow x;
    if (GetXWindow(window, x)) {
        XDeleteProperty(x.display, x.window, XA_WM_TRANSIENT_FOR);
    }
}

void MapWithFrame(SDL_Window* window, cairo_surface_t* frame) {
    XWindow x;
    if (GetXWindow(window, x)) {
        SetFrameBackground(x, frame);
    }
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
}

void DropFrameBackground(SDL_Window* window) {
    XWindow x;
    if (GetXWindow(window, x)) {
        XSetWindowBackgroundPixmap(x.display, x.window, None);
        XFlush(x.display);
    }
}

}  // namespace platform
