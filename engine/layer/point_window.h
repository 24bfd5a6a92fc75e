// The 9-point window around a board point in one direction, cut from a
// layer record's line code: the key of the position-list tables. Read by
// the defence points, the split-four test and the search plies.
#pragma once

#include <cstdint>

#include "engine/layer/layer_record.h"
#include "tables/cell/cell_records.h"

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
