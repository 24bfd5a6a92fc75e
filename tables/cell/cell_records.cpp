#include "tables/cell/cell_records.h"

#include <algorithm>
#include <cstdlib>

#include "tables/cell/jpos1.h"

std::int32_t CellLines[225][5];
std::int32_t CellShifts[225][5];

namespace cellrecords {

LineThrough LineOf(int x, int y, int d) {
    switch (d) {
        case 1:
            return {y, x, 15};
        case 2:
            return {x, y, 15};
        case 3:
            return {y - x + 10, std::min(x, y), 15 - std::abs(y - x)};
        default:
            return {x + y - 4, x + y <= 14 ? y : 14 - x, 15 - std::abs(x + y - 14)};
    }
}

BoardPoint PointOfLine(int x, int y, int d, int q) {
    switch (d) {
        case 1:
            return {q, y};
        case 2:
            return {x, q};
        case 3: {
            const int k = y - x;  // the diagonal starts at (0, k) or at (-k, 0)
            return k >= 0 ? BoardPoint{q, q + k} : BoardPoint{q - k, q};
        }
        default: {
            const int s = x + y;  // the anti-diagonal starts at (s, 0) or at (14, s - 14)
            return s <= 14 ? BoardPoint{s - q, q} : BoardPoint{14 - q, s - 14 + q};
        }
    }
}

std::int32_t ShiftsWord(int position, int length) {
    const int p = position;
    // Of the point and four on either side, how many fall off the line.
    const int offLine = std::max(0, 4 - p) + std::max(0, p - (length - 5));
    return 2 * std::max(0, p - 4) + (offLine << 8) + ((2 * p) << 12);
}

}  // namespace cellrecords

void CJPOS1::CreateCellShifts() {
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            for (int d = 1; d <= 4; ++d) {
                const auto line = cellrecords::LineOf(x, y, d);
                if (line.length < 5) continue;
                if (const auto word = cellrecords::ShiftsWord(line.position, line.length)) {
                    CellShifts[15 * y + x][d] = word;
                }
            }
        }
    }
}

void CJPOS1::CreateCellLines() {
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            for (int d = 1; d <= 4; ++d) {
                const auto line = cellrecords::LineOf(x, y, d);
                // Line 0 and "no line" both read 0; only lines of five count.
                if (line.length >= 5 && line.number != 0) CellLines[15 * y + x][d] = line.number;
            }
        }
    }
}
