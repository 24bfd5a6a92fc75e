// Grabs a part of the screen as fast as the server answers, for a while, and
// counts the grabs that hold a pure white pixel. On the game's board nothing
// whole is pure white (the lightest ring of a white stone is 252): the white
// disc that each ring of a stone starts as shows a stone caught half drawn.
// Usage: grab_probe <x> <y> <width> <height> <seconds>. Prints "ready" once it
// grabs, then "grabs <n> white <m>" at the end; exits 2 without a display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <time.h>

#include <cstdio>

namespace {

double Seconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

bool HoldsWhite(XImage* image, int width, int height) {
    if (image->bits_per_pixel == 32) {
        for (int y = 0; y < height; ++y) {
            const auto* row =
                reinterpret_cast<const unsigned*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < width; ++x) {
                if ((row[x] & 0xFFFFFF) == 0xFFFFFF) {
                    return true;
                }
            }
        }
        return false;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((XGetPixel(image, x, y) & 0xFFFFFF) == 0xFFFFFF) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    int x = 0, y = 0, width = 0, height = 0;
    double seconds = 0;
    if (argc != 6 || std::sscanf(argv[1], "%d", &x) != 1 || std::sscanf(argv[2], "%d", &y) != 1 ||
        std::sscanf(argv[3], "%d", &width) != 1 || std::sscanf(argv[4], "%d", &height) != 1 ||
        std::sscanf(argv[5], "%lf", &seconds) != 1 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: grab_probe x y width height seconds\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    long grabs = 0, white = 0;
    const double end = Seconds() + seconds;
    while (Seconds() < end) {
        XImage* image =
            XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                      static_cast<unsigned>(height), AllPlanes, ZPixmap);
        if (image == nullptr) {
            continue;
        }
        ++grabs;
        white += HoldsWhite(image, width, height) ? 1 : 0;
        XDestroyImage(image);
    }
    std::printf("grabs %ld white %ld\n", grabs, white);
    XCloseDisplay(display);
    return 0;
}
