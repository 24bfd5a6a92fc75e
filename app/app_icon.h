// The program's icon, resource IDR_MAINFRAME: the top-left corner of a
// board with a black and a white stone. It comes in the sizes a desktop asks
// for, each drawn for its size: on the pixel grid, and the smaller the
// darker the black stone, so that it still reads black in a task bar.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win_types.h"

inline constexpr UINT IDR_MAINFRAME = 128;

// The sizes the icon is drawn in, in pixels.
inline constexpr int kAppIconSizes[] = {16, 32, 48, 64};

// size * size pixels, row by row, as opaque ARGB; size is one of kAppIconSizes.
std::vector<std::uint32_t> DrawAppIcon(int size);
