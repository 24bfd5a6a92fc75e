// CSun: the engine's side of the game window (board layout, new game, the
// click check with its demonstration entry) and two measures of a record
// that the move choice uses (threat sums, the split-four test).
#pragma once

#include "engine/layer/defence_points.h"

class CSun : public CGetDPos {
public:
    // Lays out the board and sets up a new game.
    CSun();
    ~CSun() override = default;

    // Fills EngineGeometry from the screen size.
    static void InitBoardGeometry();
    // Empty board and master layer, black to move, the restriction off.
    static void NewGame();
    // 1 to ignore a left click at pixel (x, y), 0 to let black play there.
    // Refused first clicks feed the demonstration mode's click register.
    static int CheckClick(int x, int y);

    // BThreatSum and RThreatSum of *pLn: the threat weights of 10 or more.
    static void SumThreats(const LayerRecord* pLn);
    // 1 when white's four at the empty point (X, Y) of *pLn is a split four
    // (a gap inside four white stones of five points); works on T22L.
    static int B15Pos(const LayerRecord* pLn, int X, int Y);
};
