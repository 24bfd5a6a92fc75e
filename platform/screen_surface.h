// The one persistent 32-bit drawing surface that every device context paints
// on, and its presentation: a change shows in the window at once, or at the
// end of a paint when one is running. Tests read its pixels or save it as PNG.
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

// Shows now what the running paint has changed so far.
void FlushScreen();

// While one lives, changes are gathered and shown together when the last ends.
class PaintBatch {
public:
    PaintBatch();
    ~PaintBatch();
    PaintBatch(const PaintBatch&) = delete;
    PaintBatch& operator=(const PaintBatch&) = delete;
};

}  // namespace platform
