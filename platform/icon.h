// Icons: a square of 32-bit pixels (alpha, red, green, blue from the high
// byte down, not premultiplied). The program's icons are its resources: it
// adds them before its windows load them, as a resource script would.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win_types.h"

struct HICON__ {
    int size = 0;
    std::vector<std::uint32_t> argb;  // size * size, row by row
};
using HICON = HICON__*;

namespace platform {

// Keeps the icon as resource `id`; the handle lives until the program ends.
void AddIconResource(UINT id, int size, std::vector<std::uint32_t> argb);
// The icon resource `id`, or nullptr when the program has none.
HICON FindIconResource(UINT id);

}  // namespace platform
