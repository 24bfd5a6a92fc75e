// The board half of placing a stone: the point's colour, the side to move,
// the move list and the last move, as the window's stone placement does
// them around its drawing. Lets the engine play whole games headless.
#pragma once

struct SunPlacement {
    int result;          // 0 when an occupied point was refused, else 1
    int color;           // the stone placed: 1 black, 2 white; 0 when none
    int plainX, plainY;  // the other side's last stone, which loses its mark; -1 when none
};

// Places the stone of the side to move (CurrentColor 2: black, 1: white) on
// point (X, Y). A point off the board places nothing; an occupied point is
// refused outside the demonstration mode and played over inside it. A move
// list that is full (only possible in the demonstration mode) takes no more
// entries, but the stone is still placed.
SunPlacement PlaceSunOnBoard(int X, int Y);
