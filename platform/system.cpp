#include "platform/system.h"

#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <utility>

#include "platform/event_pump.h"
#include "platform/seams.h"

namespace {

platform::TickSource& TickSourceSlot() {
    static platform::TickSource source;
    return source;
}

platform::ReportSink& ReportSinkSlot() {
    static platform::ReportSink sink;
    return sink;
}

platform::DisplaySource& DisplaySourceSlot() {
    static platform::DisplaySource source;
    return source;
}

DWORD MonotonicMilliseconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
                    static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<DWORD>(ms);
}

bool RealDisplay(platform::DisplayInfo& info) {
    // The screen is asked for before the window opens, so this may be SDL's
    // first start: as in the dialog, no signal handlers, or SIGTERM and
    // Ctrl+C would become quit events that a waiting window never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) {
        return false;
    }
    info.width = mode.w;
    info.height = mode.h;
    // XRGB8888 is reported as 24 bits in 4 bytes: it is a 32-bit mode.
    info.bitsPerPixel = static_cast<int>(SDL_BYTESPERPIXEL(mode.format)) * 8;
    return true;
}

bool QueryDisplay(platform::DisplayInfo& info) {
    auto& source = DisplaySourceSlot();
    return source ? source(info) : RealDisplay(info);
}

}  // namespace

namespace platform {

TickSource SetTickSource(TickSource source) {
    return std::exchange(TickSourceSlot(), std::move(source));
}

ReportSink SetReportSink(ReportSink sink) {
    return std::exchange(ReportSinkSlot(), std::move(sink));
}

DisplaySource SetDisplaySource(DisplaySource source) {
    return std::exchange(DisplaySourceSlot(), std::move(source));
}

}  // namespace platform

DWORD GetTickCount() {
    // The engine reads the clock throughout its searches and waits: the
    // window stays answering meanwhile.
    platform::KeepWindowAnswering();
    auto& source = TickSourceSlot();
    return source ? source() : MonotonicMilliseconds();
}

void Sleep(DWORD milliseconds) {
    platform::KeepWindowAnswering();
    timespec ts{};
    ts.tv_sec = milliseconds / 1000;
    ts.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    while (nanosleep(&ts, &ts) != 0) {
    }
}

int GetSystemMetrics(int index) {
    platform::DisplayInfo info;
    if (!QueryDisplay(info)) {
        return 0;
    }
    switch (index) {
        case SM_CXSCREEN:
            return info.width;
        case SM_CYSCREEN:
            return info.height;
        default:
            return 0;
    }
}

BOOL EnumDisplaySettingsW(const wchar_t* /*deviceName*/, DWORD /*modeNum*/, DEVMODEW* devMode) {
    platform::DisplayInfo info;
    if (devMode == nullptr || !QueryDisplay(info)) {
        return FALSE;
    }
    devMode->dmBitsPerPel = static_cast<DWORD>(info.bitsPerPixel);
    devMode->dmPelsWidth = static_cast<DWORD>(info.width);
    devMode->dmPelsHeight = static_cast<DWORD>(info.height);
    return TRUE;
}

namespace {
int gReportCount = 0;
}  // namespace

int platform::ReportCount() { return gReportCount; }

int AfxMessageBox(const char* text) {
    ++gReportCount;
    auto& sink = ReportSinkSlot();
    if (sink) {
        sink(text);
        return 1;
    }
    std::fprintf(stderr, "%s\n", text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "nalo", text, platform::ModalWindow());
    return 1;
}
