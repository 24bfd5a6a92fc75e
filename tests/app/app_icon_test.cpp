// The program's icon in each of its sizes: opaque squares of the asked size,
// and at the smallest, where a task bar shows it, stones that read as black
// and white rather than two greys.
#include "app/app_icon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A stone's whole pixels: neutral greys other than the grid's 100, dark for
// the black stone and light for the white one (edges blend with the gold).
struct Stone {
    int pixels = 0;
    double meanGrey = 0;
};

Stone StoneOf(const std::vector<std::uint32_t>& icon, bool black) {
    Stone s;
    long sum = 0;
    for (const std::uint32_t p : icon) {
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (r != g || g != b || r == 100 || (r < 128) != black) {
            continue;
        }
        ++s.pixels;
        sum += r;
    }
    s.meanGrey = s.pixels > 0 ? static_cast<double>(sum) / s.pixels : 0;
    return s;
}

TEST(AppIcon, EachSizeIsAnOpaqueSquare) {
    for (const int size : kAppIconSizes) {
        SCOPED_TRACE(size);
        const std::vector<std::uint32_t> icon = DrawAppIcon(size);
        ASSERT_EQ(icon.size(), static_cast<std::size_t>(size) * size);
        for (const std::uint32_t p : icon) {
            ASSERT_EQ(p >> 24, 0xFFu);
        }
    }
}

TEST(AppIcon, AtTaskBarSizeTheStonesArePlainlyBlackAndWhite) {
    const std::vector<std::uint32_t> icon = DrawAppIcon(16);
    const Stone black = StoneOf(icon, true);
    const Stone white = StoneOf(icon, false);
    // A stone is about seven pixels across: some twenty whole pixels.
    EXPECT_GE(black.pixels, 16);
    EXPECT_GE(white.pixels, 16);
    EXPECT_LE(black.meanGrey, 40);
    EXPECT_GE(white.meanGrey, 235);
}

}  // namespace
