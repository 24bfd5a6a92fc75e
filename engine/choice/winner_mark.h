// The two fonts of the side panel that the move choice writes with: the
// blinking winner message and the mark of an attacking reply. Constructed
// empty at start-up; CAnalyze's constructor creates them.
#pragma once

#include "platform/dc.h"
#include "platform/gdi_objects.h"

extern CFont WinTextFont;  // "黑体", height 40, weight 900
extern CFont MarkFont;     // "Arial", height 22, weight 400

// Ends the game (CurrentColor 0) and blinks `text` five times where the
// winner's message stands, in its font: green, then `last`, 200 ms each.
void BlinkGameOver(CDC* dc, const wchar_t* text, COLORREF last);
