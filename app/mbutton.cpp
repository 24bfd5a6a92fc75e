// The owner-drawn push button of the side panel.
#include "app/mbutton.h"

void CMButton::DrawItem(LPDRAWITEMSTRUCT item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    // The frame is drawn raised, and while the button is held down (ODS_SELECTED) DFCS_PUSHED
    // draws it pressed in.
    UINT state = DFCS_BUTTONPUSH;
    if (item->itemState & ODS_SELECTED) {
        state |= DFCS_PUSHED;
    }
    dc->DrawFrameControl(&item->rcItem, DFC_BUTTON, state);
    CString caption;
    GetWindowTextW(caption);
    // The context's previous text colour is restored once the caption is drawn.
    const COLORREF previous = dc->SetTextColor(RGB(130, 100, 0));
    dc->DrawTextW(caption, &item->rcItem, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc->SetTextColor(previous);
}
