// The program's icon, resource IDR_MAINFRAME: the top-left corner of a
// board with a black and a white stone, shaded as the game shades them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win_types.h"

inline constexpr UINT IDR_MAINFRAME = 128;

// size * size pixels, row by row, as opaque ARGB.
std::vector<std::uint32_t> DrawAppIcon(int size);
