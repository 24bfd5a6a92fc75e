// The 9-cell window of a point as the position tables see it: positions 1 to
// 9 (1 the lowest cell), the JPosKey lists of positions that the tables
// answer with, and a walk over every window free of code 3.
#pragma once

#include <cstdint>

namespace jpos {

constexpr int kWindowCells = 9;
constexpr int kCentre = 5;

// SunColor at window position q (1 to 9).
constexpr int At(std::uint32_t window, int q) { return (window >> (2 * (q - 1))) & 3; }

constexpr std::uint32_t With(std::uint32_t window, int q, int colour) {
    const int shift = 2 * (q - 1);
    return (window & ~(3u << shift)) | (static_cast<std::uint32_t>(colour) << shift);
}

// JPosKey: one hex digit per position, the smallest in the most significant
// digit, so positions appended in rising order build the key. 0 is no list.
using JPosKey = std::int32_t;

constexpr JPosKey Append(JPosKey key, int q) { return key << 4 | q; }

constexpr int DigitCount(JPosKey key) {
    int n = 0;
    for (; key != 0; key >>= 4) ++n;
    return n;
}

// Calls f(window) for every window of `cells` cells that holds only 0, 1, 2.
template <class F>
void ForEachWindow(int cells, F&& f) {
    int digit[kWindowCells] = {};
    std::uint32_t window = 0;
    for (;;) {
        f(window);
        int i = 0;
        while (i < cells && digit[i] == 2) {
            digit[i] = 0;
            window &= ~(3u << (2 * i));
            ++i;
        }
        if (i == cells) return;
        ++digit[i];
        window += 1u << (2 * i);
    }
}

}  // namespace jpos
