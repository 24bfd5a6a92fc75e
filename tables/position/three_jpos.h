// The defender's answers to an open three through the centre of a 9-cell
// window. Fills BThreeJPos/RThreeJPos; read by the defence points of open
// threes and open-four threats, the threes of the searches and the escapes.
#pragma once

#include <cstdint>

#include "tables/position/window.h"

namespace jpos {

// JPosKey of the cells that stop an open three of the side `own` (2 white,
// 1 black) running through the centre, or 0. A straight three on a..a+2 with
// both neighbours empty is answered on a-1 and a+3, plus the open far end
// (a-2 or a+4) when the other far end holds an opponent stone; a split three
// on a..a+3 with one gap is answered on a-1, the gap and a+4. Every answer
// cell lies inside the window and is empty; of two threes the smaller key
// stands. An empty centre where a stone makes five answers 0.
//   ..ooo.... -> 0x26, x.ooo.... -> 0x267, .oo.o.... -> 0x146
JPosKey ThreeJPosRule(std::uint32_t window, int own);

}  // namespace jpos
