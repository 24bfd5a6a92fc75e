// The application object: the program defines one, and main() runs it with
// platform::RunApp(), which calls InitInstance and ends when it returns.
#pragma once

#include "platform/wnd.h"

class CWinApp {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    virtual BOOL InitInstance();
    // An icon the program added to its resources; nullptr for any other id.
    HICON LoadIcon(UINT id) const;

    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();

namespace platform {

// Runs the application's InitInstance, then closes the window system and the
// sound; returns the process exit code.
int RunApp();

}  // namespace platform
