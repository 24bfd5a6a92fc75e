// The board's layout from the screen size: cell size, stone radius, board
// origin and the side panel's centre, and which point a pixel belongs to.
// The engine keeps EngineGeometry; the window computes its own copy.
#pragma once

#include <cstdint>

struct BoardGeometry {
    std::int32_t ScreenCX;
    std::int32_t ScreenCY;
    std::int32_t CellSize;
    std::int32_t SunRadius;
    std::int32_t BoardLeft;
    std::int32_t BoardTop;
    std::int32_t PanelCenterX;
};

// Layout for a screen: on 1920 x 1080, CellSize 69, SunRadius 23, BoardLeft
// and BoardTop 43, PanelCenterX 1481.
BoardGeometry MakeBoardGeometry(int screenCX, int screenCY);

// Column (or row) of a pixel: each grid line owns the pixels from half a
// cell before it; a pixel in the margin before line 0 counts for line 0
// unless it is a whole cell away.
inline int PointOfPixel(int pixel, int origin, int cellSize) {
    return (cellSize / 2 - origin + pixel) / cellSize;
}

extern BoardGeometry EngineGeometry;
