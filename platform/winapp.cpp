#include "platform/winapp.h"

#include <SDL.h>

#include "platform/icon.h"
#include "platform/sound.h"

namespace {

CWinApp* gApp = nullptr;

}  // namespace

CWinApp::CWinApp(LPCTSTR /*appName*/) { gApp = this; }

CWinApp::~CWinApp() {
    if (gApp == this) {
        gApp = nullptr;
    }
}

BOOL CWinApp::InitInstance() { return TRUE; }

HICON CWinApp::LoadIcon(UINT id) const { return platform::FindIconResource(id); }

CWinApp* AfxGetApp() { return gApp; }

namespace platform {

int RunApp() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return 1;
    }
    // The game never runs a loop of the application's own: its dialog's loop
    // is the whole run, whatever InitInstance answers.
    app->InitInstance();
    app->m_pMainWnd = nullptr;
    CloseSound();
    SDL_Quit();
    return 0;
}

}  // namespace platform
