// System services the game calls: the tick clock, sleeping, the beep, the
// screen size and depth, and the error report. Each has a seam that tests
// replace (see platform/seams.h).
#pragma once

#include <string>

#include "platform/win_types.h"

// Milliseconds since an arbitrary start, wrapping at 2^32.
DWORD GetTickCount();
void Sleep(DWORD milliseconds);
// A tone of the given frequency and length; silent where there is no sound.
BOOL Beep(DWORD frequency, DWORD duration);

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
int GetSystemMetrics(int index);

constexpr DWORD ENUM_CURRENT_SETTINGS = static_cast<DWORD>(-1);
struct DEVMODEW {
    WORD dmSize = sizeof(DEVMODEW);
    DWORD dmBitsPerPel = 0;
    DWORD dmPelsWidth = 0;
    DWORD dmPelsHeight = 0;
};
BOOL EnumDisplaySettingsW(const wchar_t* deviceName, DWORD modeNum, DEVMODEW* devMode);

// Shows an error text (UTF-8) and waits until it is dismissed.
int AfxMessageBox(const char* text);
inline int AfxMessageBox(const std::string& text) { return AfxMessageBox(text.c_str()); }
