// The icon is computed pixel by pixel, each pixel the mean of 4 x 4 samples
// so that the stones' edges are smooth; lines and stone centres sit on pixel
// centres (or, for lines two pixels wide, on pixel edges) so that they stay
// sharp at every size.
#include "app/app_icon.h"

#include <algorithm>
#include <cmath>

namespace {

struct Colour {
    double r, g, b;
};

constexpr Colour kBoard{200, 170, 0};
constexpr Colour kGrid{100, 100, 100};

// A stone shades from its edge grey to its centre grey.
struct Shade {
    double edge, centre;
};

// One size of the icon, in pixels: three lines each way from the corner, the
// black stone where the second lines cross, the white one on the third.
struct Layout {
    int size;
    double lines[3];
    double lineWidth;
    double stoneRadius;
    Shade black, white;
};

// At 64 pixels the stones are shaded as the game shades them (black 100 to
// 188, white 186 to 252); smaller sizes darken the black stone and lighten
// the white one, which a desktop's scaling would otherwise both turn grey.
constexpr Layout kLayouts[] = {
    {16, {2.5, 6.5, 11.5}, 1, 3.5, {0, 50}, {225, 255}},
    {32, {5.5, 15.5, 25.5}, 1, 5.5, {20, 90}, {205, 255}},
    {48, {8.5, 23.5, 38.5}, 1, 7.5, {50, 130}, {195, 254}},
    {64, {11, 32, 53}, 2, 9.5, {100, 188}, {186, 252}},
};

const Layout& LayoutFor(int size) {
    for (const Layout& layout : kLayouts) {
        if (layout.size >= size) {
            return layout;
        }
    }
    return kLayouts[std::size(kLayouts) - 1];
}

bool Stone(double x, double y, double c, double radius, Shade shade, Colour& out) {
    const double d = std::hypot(x - c, y - c) / radius;
    if (d >= 1) {
        return false;
    }
    const double g = shade.edge + (shade.centre - shade.edge) * (1 - d);
    out = {g, g, g};
    return true;
}

// The colour at (x, y), in pixels of the layout's size.
Colour Sample(const Layout& l, double x, double y) {
    Colour c{};
    if (Stone(x, y, l.lines[1], l.stoneRadius, l.black, c) ||
        Stone(x, y, l.lines[2], l.stoneRadius, l.white, c)) {
        return c;
    }
    const double half = l.lineWidth / 2;
    const double corner = l.lines[0] - half;
    for (const double line : l.lines) {
        const bool vertical = std::abs(x - line) < half && y >= corner;
        const bool horizontal = std::abs(y - line) < half && x >= corner;
        if (vertical || horizontal) {
            return kGrid;
        }
    }
    return kBoard;
}

}  // namespace

std::vector<std::uint32_t> DrawAppIcon(int size) {
    constexpr int kSamples = 4;
    const Layout& layout = LayoutFor(size);
    // A size without a layout of its own scales the nearest larger one.
    const double scale = static_cast<double>(layout.size) / size;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Colour sum{};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Colour c = Sample(layout, (px + (sx + 0.5) / kSamples) * scale,
                                            (py + (sy + 0.5) / kSamples) * scale);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            }
            const auto channel = [](double total) {
                return static_cast<std::uint32_t>(std::lround(total / (kSamples * kSamples)));
            };
            pixels[static_cast<std::size_t>(py) * size + px] =
                0xFF000000u | channel(sum.r) << 16 | channel(sum.g) << 8 | channel(sum.b);
        }
    }
    return pixels;
}
