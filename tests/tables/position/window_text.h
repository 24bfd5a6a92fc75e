// Windows written as in the game, position 1 first: o a stone of the side
// being rated, x an opponent stone, . or - empty.
#pragma once

#include <cstdint>
#include <string_view>

namespace testwindow {

constexpr int kWhite = 2;
constexpr int kBlack = 1;

inline std::uint32_t WindowOf(std::string_view text, int own) {
    std::uint32_t window = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int code = text[i] == 'o' ? own : text[i] == 'x' ? 3 - own : 0;
        window |= static_cast<std::uint32_t>(code) << (2 * i);
    }
    return window;
}

// The window with black and white exchanged.
inline std::uint32_t SwapColours(std::uint32_t window) {
    const std::uint32_t low = window & 0x15555u;
    const std::uint32_t high = (window >> 1) & 0x15555u;
    return low << 1 | high;
}

}  // namespace testwindow
