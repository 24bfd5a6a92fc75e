// The icon is computed pixel by pixel on a unit square, each pixel the mean
// of 4 x 4 samples so that the lines and the stones' edges are smooth.
#include "app/app_icon.h"

#include <algorithm>
#include <cmath>

namespace {

struct Colour {
    double r, g, b;
};

constexpr Colour kBoard{200, 170, 0};
constexpr Colour kGrid{100, 100, 100};
constexpr double kLines[] = {0.18, 0.5, 0.82};  // the corner lines sit at 0.18
constexpr double kStoneRadius = 0.15;

Colour Grey(double g) { return {g, g, g}; }

// The game's stones are rings from a dark edge to a lighter centre: black
// from grey 100 to 188, white from 186 to 252.
bool Stone(double x, double y, double cx, double cy, double dark, double light, Colour& out) {
    const double d = std::hypot(x - cx, y - cy) / kStoneRadius;
    if (d >= 1) {
        return false;
    }
    out = Grey(dark + (light - dark) * (1 - d));
    return true;
}

Colour Sample(double x, double y, double lineHalfWidth) {
    Colour c{};
    if (Stone(x, y, 0.5, 0.5, 100, 188, c) || Stone(x, y, 0.82, 0.82, 186, 252, c)) {
        return c;
    }
    const double corner = kLines[0] - lineHalfWidth;
    for (const double line : kLines) {
        const bool vertical = std::abs(x - line) < lineHalfWidth && y >= corner;
        const bool horizontal = std::abs(y - line) < lineHalfWidth && x >= corner;
        if (vertical || horizontal) {
            return kGrid;
        }
    }
    return kBoard;
}

}  // namespace

std::vector<std::uint32_t> DrawAppIcon(int size) {
    constexpr int kSamples = 4;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    // Lines one pixel wide in 32, at least one pixel.
    const double halfWidth = std::max(1.0, size / 32.0) / size / 2;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Colour sum{};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Colour c = Sample((px + (sx + 0.5) / kSamples) / size,
                                            (py + (sy + 0.5) / kSamples) / size, halfWidth);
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
