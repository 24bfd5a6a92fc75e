// The 9-point window around a board point in one direction, cut from a
// layer record's line code: the key of the position-list tables. Read by
// the defence points, the split-four test and the search plies.
#pragma once

#include <cstdint>

#include "engine/layer/layer_record.h"
#include "tables/cell/cell_records.h"
#include "tables/cell/judge.h"

// Direction d: 1 row, 2 column, 3 diagonal, 4 anti-diagonal. The window
// starts four points before the point, or at the line's first point; points
// past the line's end read empty.
inline std::uint32_t PointWindow(const LayerRecord& r, int X, int Y, int d) {
    const int cell = 15 * Y + X;
    std::int32_t code = 0;
    switch (d) {
        case 1:
            code = r.RowCode[Y];
            break;
        case 2:
            code = r.ColCode[X];
            break;
        case 3:
            code = r.DiagCode[CellLines[cell][3]];
            break;
        default:
            code = r.AntiCode[CellLines[cell][4]];
            break;
    }
    return (static_cast<std::uint32_t>(code) >> (CellShifts[cell][d] & 0xFF)) & 0x3FFFF;
}

// PointWindow of (X, Y) in direction d once `stone` stands on (X, Y), as the
// placements put it into a copy of r: a diagonal too short to be kept gets
// no stone.
inline std::uint32_t PointWindowWithStone(const LayerRecord& r, int X, int Y, int d, int stone) {
    const int cell = 15 * Y + X;
    std::int32_t code = 0;
    switch (d) {
        case 1:
            code = r.RowCode[Y] | stone << (2 * X);
            break;
        case 2:
            code = r.ColCode[X] | stone << (2 * Y);
            break;
        case 3:
            code = r.DiagCode[CellLines[cell][3]];
            if (DiagNum[Y][X] <= 20) code |= stone << (2 * (X < Y ? X : Y));
            break;
        default:
            code = r.AntiCode[CellLines[cell][4]];
            if (AntiNum[Y][X] <= 20) code |= stone << (2 * (X + Y <= 14 ? Y : 14 - X));
            break;
    }
    return (static_cast<std::uint32_t>(code) >> (CellShifts[cell][d] & 0xFF)) & 0x3FFFF;
}

