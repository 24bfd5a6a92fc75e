// The window's drawing objects for the test programs, which do not link the
// program's start-up globals.
#include "app/draw_objects.h"

CPen DarkStonePens[kRingPens];
CPen LightStonePens[kRingPens];
CPen GridPen;
CPen WhiteMarkPen;
CPen BlackMarkPen;
CBrush StarBrush;
CFont TitleFont;
CFont WarningFont;
CFont LabelFont;
