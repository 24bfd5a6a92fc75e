// The five point of a four through the centre of a 9-cell window: where the
// defender must block after a four. Fills BFourJPos/RFourJPos; read by the
// defence points, the fours of the searches and the escape plies.
#pragma once

#include <cstdint>

#include "tables/position/window.h"

namespace jpos {

// Position (1 to 9) that completes five for the side `own` (2 white, 1 black)
// through the centre, or 0. An empty centre answers 5 when a stone there
// makes five. An own centre answers the empty end of its run that a stone
// turns into five, the lower one when both do. A window already holding a
// five, an opponent stone on the centre, or code 3 anywhere answers 0.
//   xooo-o--- -> 5, -oooo---- -> 1, xoooo---- -> 6, oo-oo-oo- -> 3
JPosKey FourJPosRule(std::uint32_t window, int own);

}  // namespace jpos
