// CJPOS1: per-point records of lines and window shifts, and the direction
// tables of single and double threats, filled at start-up.
#pragma once

#include "platform/object.h"

class CJPOS1 : public CObject {
public:
    CJPOS1();
    ~CJPOS1() override = default;

    void CreateCellShifts();
    void CreateJDir();
    void CreateCellLines();
};
