// What the game's top-level window needs on an X desktop beyond what SDL
// does: a task-bar entry of its own, and a first frame that is there the
// moment the window is mapped. Elsewhere these do nothing more than SDL.
#pragma once

#include <cairo.h>

struct SDL_Window;

namespace platform {

// SDL marks its windows transient for the root window, which many task bars
// read as a dialog of some other window and leave out.
void GiveOwnTaskBarEntry(SDL_Window* window);

// Shows the hidden window with `frame` (drawn at the window's size) as its
// background, so the server paints the first frame as it maps the window
// and no empty window is ever seen.
void MapWithFrame(SDL_Window* window, cairo_surface_t* frame);

// Once the window has been exposed and painted by the program, a later
// exposure must not bring back the first frame: back to no background.
void DropFrameBackground(SDL_Window* window);

}  // namespace platform
