// The one persistent 32-bit drawing surface that every device context paints
// on, and its presentation: a change shows in the window at once, or as one
// frame at the end of the paint or drawing routine that is running. Tests
// read its pixels or save it as PNG.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "platform/rect.h"

namespace platform {

// Created on first use with the screen size; its pixels stay until redrawn.
cairo_surface_t* ScreenSurface();
// Replaces the surface by a new one of the given size, all black.
void ResizeScreenSurface(int width, int height);
int ScreenWidth();
int ScreenHeight();

COLORREF ScreenPixel(int x, int y);
bool SaveScreenPng(const std::string& path);

// Copies a changed part of the surface to the window; set while a window shows.
using Presenter = std::function<void(const RECT& changed)>;
void SetPresenter(Presenter presenter);

// Called by the drawing calls with the surface pixels they may have changed.
void ScreenChanged(const RECT& changed);

// Shows now what the running frame has changed so far.
void FlushScreen();

// While one lives, changes are gathered and shown as one frame when the last
// ends. A paint opens one, and so does each routine that draws a whole thing
// (a stone and the mark it takes off another) outside a paint, so that no
// part of it is ever seen alone.
class FrameBatch {
public:
    FrameBatch();
    ~FrameBatch();
    FrameBatch(const FrameBatch&) = delete;
    FrameBatch& operator=(const FrameBatch&) = delete;
};

}  // namespace platform
