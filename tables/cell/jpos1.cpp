/*
 * Constructing CJPOS1 runs its three fillers, each writing its own tables.
 */
#include "tables/cell/jpos1.h"

CJPOS1::CJPOS1() {
    CreateCellShifts();
    CreateJDir();
    CreateCellLines();
}
