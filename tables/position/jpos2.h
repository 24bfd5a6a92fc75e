// CJPOS2: fills the open-three answer and four-completion tables of both
// sides at start-up (BThreeJPos, BFourJPos, RThreeJPos, RFourJPos).
#pragma once

#include "platform/object.h"

class CJPOS2 : public CObject {
public:
    CJPOS2();
    ~CJPOS2() override = default;

    void CreateBThreeJPos();
    void CreateBFourJPos();
    void CreateRThreeJPos();
    void CreateRFourJPos();
};
