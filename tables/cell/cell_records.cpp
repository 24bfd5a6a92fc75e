#include "tables/cell/jpos1.h"

void CJPOS1::CreateCellShifts() {}

void CJPOS1::CreateCellLines() {}
