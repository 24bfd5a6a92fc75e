/*
 * Fills JPosCells for each of the 225 points at 15 * y + x, directions 1 to 4 and every key of
 * CellKeySet, storing only non-zero entries.
 */
#include "tables/position/jpos3.h"

#include "tables/position/jpos_cells.h"
#include "tables/position/position_tables.h"

CJPOS3::CJPOS3() {
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            for (int d = 1; d <= 4; ++d) {
                for (const auto key : jpos::CellKeySet()) {
                    if (const auto entry = jpos::JPosCellsEntry(x, y, d, key)) {
                        JPosCells[15 * y + x][d][key] = entry;
                    }
                }
            }
        }
    }
}
