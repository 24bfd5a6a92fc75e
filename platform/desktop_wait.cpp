// Waiting for input on X11 without SDL_WaitEvent. SDL's wait wakes itself by
// sending a message to the window over a second X connection; the server may
// take that message after the window was destroyed on the first connection,
// and Xlib then ends the program with BadWindow when SDL_Quit closes it.
#include "platform/desktop_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <cerrno>

namespace platform {

bool WaitForDesktopInput(SDL_Window* window) {
    // A poll ends at the mark it left in the queue: events pumped in after
    // that mark (while a handler was computing) are still there.
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) {
        return true;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return SDL_WaitEvent(nullptr) != 0;
    }
    Display* display = info.info.x11.display;
    // Xlib may already hold events read while the window was updated.
    if (XEventsQueued(display, QueuedAfterFlush) > 0) {
        return true;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (poll(&connection, 1, -1) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return (connection.revents & (POLLERR | POLLHUP | POLLNVAL)) == 0;
}

}  // namespace platform
