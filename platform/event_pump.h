// Keeps the game window answering while the game computes inside a handler:
// what was drawn is shown, and the desktop's events are taken into the queue
// (not handled) at most every 50 ms, so clicks made meanwhile are handled
// afterwards in order. The tick clock and Sleep call it.
#pragma once

struct SDL_Window;

namespace platform {

void KeepWindowAnswering();
// The window of the running dialog, or nullptr.
SDL_Window* ModalWindow();

}  // namespace platform
