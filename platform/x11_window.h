// What the game's top-level window needs on an X desktop beyond what SDL
// does: a task-bar entry of its own, an icon in every size, a first frame
// that is there the moment the window is mapped, and colours on a display of
// 8 bits per pixel.
// Elsewhere these do nothing more than SDL.
#pragma once

#include <cairo.h>

#include <vector>

#include "platform/icon.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

namespace platform {

// SDL marks its windows transient for the root window, which many task bars
// read as a dialog of some other window and leave out.
void GiveOwnTaskBarEntry(SDL_Window* window);

// Shows the hidden window with `frame` (drawn at the window's size) as its
// background, so the server paints the first frame as it maps the window
// and no empty window is ever seen.
void MapWithFrame(SDL_Window* window, cairo_surface_t* frame);

// Called before the window is made. On a display whose colours come from a
// colour map (8 bits per pixel), SDL would give the window a visual with a
// map of its own that nothing installs, and the server would show it black;
// the window takes the screen's default visual instead.
void ChooseWindowVisual();

// For a window whose pixels are colour-map entries: writes the server's
// pixels for the frame's colours over `area` into the window's 8-bit
// surface. Each colour is allocated once in the screen's default map, which
// the window then uses (and which is always installed); once the map is full,
// the nearest colour allocated so far stands in. False for any other window.
bool CopyToColourMapWindow(SDL_Window* window, SDL_Surface* target, cairo_surface_t* frame,
                           const SDL_Rect& area);

// Sets the window's icon to every image of `images` (_NET_WM_ICON), from the
// smallest up; the desktop picks the size it shows.
void OfferIconSizes(SDL_Window* window, const std::vector<IconImage>& images);

// Once the window has been exposed and painted by the program, a later
// exposure must not bring back the first frame: back to no background.
void DropFrameBackground(SDL_Window* window);

}  // namespace platform
