// CModify: putting a stone into a layer record and re-rating it from the
// line tables, in full, for threats only, and on the master layer with
// black's defence grades. Read by the searches and the move choice.
#pragma once

#include <cstdint>

#include "engine/layer/layer_table.h"

// Right shift that cuts the upper 11-point window out of a diagonal or
// anti-diagonal of 12 to 15 points, by line number; 0 for shorter lines.
extern std::int32_t DiagShift11[21];
// The same for the last 13-point window of a line of 14 or 15 points.
extern std::int32_t DiagShift13[21];

class CModify : public CLayerTableDefine {
public:
    CModify();
    ~CModify() override = default;

    // Puts `stone` (1 black, 2 white) on the empty point (X, Y) of *pLn and
    // re-rates the four lines through it and every verdict from the full
    // tables. 1 or 2 when a window shows black's or white's five (the record
    // is then only partly updated), else 0.
    static int PlaceSunAndRate(LayerRecord* pLn, int X, int Y, int stone);

    // The same from the threat-only tables: a side's line is re-rated only
    // when its entries changed, and a side is rescanned only when one of its
    // lines was; the invalid lists' points lose their cell words.
    static int PlaceSunAndRateThreats(LayerRecord* pLn, int X, int Y, int stone);

    // Puts the last stone of the game (LastX, LastY, CurrentColor) into SL
    // with the full re-rating and keeps black's defence grades in BDSState.
    static int ModifySL();
};
