// CJPOS3: fills the board-cell list JPosCells at start-up.
#pragma once

#include "platform/object.h"

class CJPOS3 : public CObject {
public:
    CJPOS3();
    ~CJPOS3() override = default;
};
