// The game's main window: a dialog run modally in a borderless window that
// covers the screen. Its loop hands clicks, keys and paints to the handlers;
// Enter is OK, Esc and the close request (Alt+F4) are Cancel.
#pragma once

#include <cstdint>

#include "platform/wnd.h"

using INT_PTR = std::intptr_t;

class CDialogEx : public CWnd {
public:
    explicit CDialogEx(UINT templateId, CWnd* parent = nullptr);

    // Runs until EndDialog; returns its result, or -1 when no window opens.
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // IDOK and IDCANCEL end the dialog unless a derived handler takes them.
    BOOL OnCommand(UINT id) override;

private:
    void Dispatch(const union SDL_Event& event);
    void Capture(CWnd* child);

    bool ended_ = false;
    int result_ = 0;
    CWnd* captured_ = nullptr;  // the button held down: it gets the moves and the release
};
