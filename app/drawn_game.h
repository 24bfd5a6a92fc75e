// A drawn game: black's stone on the last empty point made no five. The
// turn then asks for no reply; the draw is announced where a winner is, and
// the game is over until a new one starts.
#pragma once

#include "platform/dc.h"

// Whether every point of the board holds a stone.
bool BoardIsFull();

// Ends the game (CurrentColor 0) and blinks "和  棋 !" like the winner's
// message: same place, font and rhythm, ending in a neutral grey.
void ShowDraw(CDC* dc);
