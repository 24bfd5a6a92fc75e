// The window's layout and its pens, brush and fonts: made once when the main
// dialog initialises, read by every drawing of the board, the panel and the
// stones. The objects themselves are globals of the program's start-up.
#pragma once

#include "engine/layer/board_geometry.h"
#include "platform/gdi_objects.h"

// The drawing's own copy of the board layout; equal to EngineGeometry.
extern BoardGeometry UIGeometry;

// Left edge of the side panel, just right of the board's outer stones.
inline int PanelLeft(const BoardGeometry& g) {
    return g.BoardLeft + 14 * g.CellSize + g.SunRadius + 10;
}

inline constexpr COLORREF BoardColor = RGB(200, 170, 0);

// A stone is SunRadius concentric rings; ring i (radius SunRadius - i) has
// pen i. Screens too tall for 50 rings reuse the innermost pen.
inline constexpr int kRingPens = 50;
extern CPen DarkStonePens[kRingPens];
extern CPen LightStonePens[kRingPens];

extern CPen GridPen;
extern CPen WhiteMarkPen;
extern CPen BlackMarkPen;
extern CBrush StarBrush;
extern CFont TitleFont;
extern CFont WarningFont;
extern CFont LabelFont;

// The top of the side panel, under the title, the notice and the marks.
inline constexpr COLORREF PanelColor = RGB(239, 235, 213);
