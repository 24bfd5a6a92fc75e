// The application's start: the main dialog, built on the stack (which sets
// up the engine's start state), runs until the exit button, Esc, Enter or
// the close request ends it.
#include "app/nalo_app.h"

#include "app/nalo_dlg.h"

BOOL CNaloApp::InitInstance() {
    CWinApp::InitInstance();
    CNaloDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();  // every way of ending it ends the program alike
    m_pMainWnd = nullptr;
    return FALSE;
}
