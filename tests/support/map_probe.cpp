// What the desktop sees at the moment a program's window is mapped: waits
// for the first top-level window to map on $DISPLAY and, before the program
// can draw anything after the map, prints the colours that the screen shows
// at the given points, whether the window is transient for another, and the
// sizes of its icon.
// Usage: map_probe x,y [x,y ...]. Prints "ready" once it watches; exits 1
// when no window maps within 60 s.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Point {
    int x = 0, y = 0;
};

std::string Colour(Display* display, const Point& p) {
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), p.x, p.y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return "none";
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    char text[16];
    std::snprintf(text, sizeof text, "%lu,%lu,%lu", (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF,
                  pixel & 0xFF);
    return text;
}

std::string TransientFor(Display* display, Window window) {
    Window owner = 0;
    if (XGetTransientForHint(display, window, &owner) == 0) {
        return "none";
    }
    return owner == DefaultRootWindow(display) ? "root" : std::to_string(owner);
}

// The sizes of the images of _NET_WM_ICON, in order (each is its width,
// its height, then its pixels).
std::string IconSizes(Display* display, Window window) {
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string sizes;
    if (XGetWindowProperty(display, window, icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && format == 32) {
        const auto* words = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i + 2 <= count; i += 2 + words[i] * words[i + 1]) {
            if (!sizes.empty()) {
                sizes += ' ';
            }
            sizes += std::to_string(words[i]);
            sizes += 'x';
            sizes += std::to_string(words[i + 1]);
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return sizes.empty() ? "none" : sizes;
}

// Waits for the next event; false after `ms` without one.
bool NextEvent(Display* display, XEvent& event, int ms) {
    if (XPending(display) == 0) {
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (poll(&connection, 1, ms) <= 0) {
            return false;
        }
    }
    XNextEvent(display, &event);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Point> points;
    for (int i = 1; i < argc; ++i) {
        Point p;
        if (std::sscanf(argv[i], "%d,%d", &p.x, &p.y) != 2) {
            std::fprintf(stderr, "not a point: %s\n", argv[i]);
            return 2;
        }
        points.push_back(p);
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    XEvent event;
    while (NextEvent(display, event, 60000)) {
        if (event.type != MapNotify || event.xmap.override_redirect) {
            continue;
        }
        // The server painted the window's background while it mapped it; the
        // requests below are served before anything the program sends after.
        std::printf("colours");
        for (const Point& p : points) {
            std::printf(" %s", Colour(display, p).c_str());
        }
        std::printf("\n");
        std::printf("transient-for %s\n", TransientFor(display, event.xmap.window).c_str());
        std::printf("icon %s\n", IconSizes(display, event.xmap.window).c_str());
        XCloseDisplay(display);
        return 0;
    }
    std::fprintf(stderr, "no window mapped\n");
    XCloseDisplay(display);
    return 1;
}
