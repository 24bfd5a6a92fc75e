// CCreate: fills the life follow-up tables of both sides at start-up
// (BLifeJPos, then RLifeJPos).
#pragma once

#include "platform/object.h"

class CCreate : public CObject {
public:
    CCreate();
    ~CCreate() override = default;

    void CreateBLifeJPos();
    void CreateRLifeJPos();
};
