#include "tables/cell/jpos1.h"

void CJPOS1::CreateJDir() {}
