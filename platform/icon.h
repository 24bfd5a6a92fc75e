// Icons: one or more square images of 32-bit pixels (alpha, red, green, blue
// from the high byte down, not premultiplied), each drawn for its size, as
// an icon file holds them. The program's icons are its resources: it adds
// them before its windows load them, as a resource script would.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win_types.h"

namespace platform {
struct IconImage {
    int size = 0;
    std::vector<std::uint32_t> argb;  // size * size, row by row
};
}  // namespace platform

struct HICON__ {
    std::vector<platform::IconImage> images;
};
using HICON = HICON__*;

namespace platform {

// Keeps the icon as resource `id`; the handle lives until the program ends.
void AddIconResource(UINT id, std::vector<IconImage> images);
// The icon resource `id`, or nullptr when the program has none.
HICON FindIconResource(UINT id);

}  // namespace platform
