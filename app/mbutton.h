// CMButton: the side panel's push button, drawn by the program: a raised
// frame (held down while pressed) and the caption centred in the title colour.
#pragma once

#include "platform/wnd.h"

class CMButton : public CButton {
public:
    ~CMButton() override = default;
    void DrawItem(LPDRAWITEMSTRUCT item) override;
};
