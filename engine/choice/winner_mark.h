// The two fonts of the side panel that the move choice writes with: the
// blinking winner message and the mark of an attacking reply. Constructed
// empty at start-up; CAnalyze's constructor creates them.
#pragma once

#include "platform/gdi_objects.h"

extern CFont WinTextFont;  // "黑体", height 40, weight 900
extern CFont MarkFont;     // "Arial", height 22, weight 400
