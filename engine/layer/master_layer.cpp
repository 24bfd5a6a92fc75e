// The master layer's update: every stone of the game goes into SL once, in
// the order of play, with the full re-rating and black's defence grades.
#include "engine/layer/game_state.h"
#include "engine/layer/line_rating.h"
#include "engine/layer/modify.h"

int CModify::ModifySL() {
    // In the demonstration mode a stone may land on a stone; the line codes
    // then hold a code 3, which every line and defence table reads as 0.
    return layerlines::PlaceAndRateFull(SL, LastX, LastY, CurrentColor, &BDSState);
}
