// One colour's view of a layer record for the F plies: the search's side
// traits (stone, verdicts, cell words, best point, defence-point routines)
// reused as they are. The base-point collectors, their verification and the
// look-ahead are written once over them.
#pragma once

#include "engine/search/search_sides.h"

namespace fply {

using search::Colour;
using search::DPosRoutine;
using search::Grid;
using search::Other;
using search::Side;

// True for a point of the board.
constexpr bool OnBoard(int X, int Y) { return X >= 0 && X <= 14 && Y >= 0 && Y <= 14; }

}  // namespace fply
