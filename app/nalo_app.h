// CNaloApp: the application object. Its start runs the main dialog until
// it ends; then the program ends.
#pragma once

#include "platform/winapp.h"

class CNaloApp : public CWinApp {
public:
    ~CNaloApp() override = default;
    // Runs the main dialog modally; FALSE, so that no loop of the
    // application's own follows.
    BOOL InitInstance() override;
};
