// The follow-up cells of a new stone's lesser shapes (grade 5, 7 or 9): the
// cells where one more stone of the side turns it into a four or an open
// three. Fills BLifeJPos/RLifeJPos; read by the life scans.
#pragma once

#include <cstdint>

#include "tables/position/window.h"

namespace jpos {

// Windows from 0x2AA00 up hold five white stones on positions 5 to 9; no
// life lookup forms them, so the tables end below.
constexpr int kLifeWindows = 174592;

// Key (window, offLineCount) of a 9-cell window cut after the side `own`
// (2 white, 1 black) put its stone on the point. The frame is positions 1 to
// 9 - offLineCount, its end acting as an opponent stone. The stone is on one
// of positions 5 - offLineCount to 5; where, taken away again, the line rule
// grades it 5, 7 or 9 in the frame, the answer lists the empty frame
// positions on which one more stone makes it a four or an open three.
// Otherwise 0, also when a stone stands in the last offLineCount positions.
//   ...oo.... / 0 -> 0x2367, ....oo... / 1 -> 0x347, ooo...... / 4 -> 0x45
JPosKey LifeJPosRule(std::uint32_t window, int offLineCount, int own);

}  // namespace jpos
