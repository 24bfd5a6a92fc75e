// Waits for the desktop's next input to the game window. The dialog's loop
// calls it when its queue is empty and nothing needs painting.
#pragma once

struct SDL_Window;

namespace platform {

// Returns once input may be waiting for the window (take it with
// SDL_PollEvent); false when the connection to the desktop failed.
bool WaitForDesktopInput(SDL_Window* window);

}  // namespace platform
