// CVirtual: the series of forced answers that a white open three or four
// starts, its valuation from either side, and white's best four. Read by the
// life-or-series choice, the defensive choice and the F defence stage.
#pragma once

#include "engine/layer/sun.h"

class CVirtual : public CSun {
public:
    ~CVirtual() override = default;

    // Fills PosSeries for white's move at (X, Y) of *pLn: Sn 10 for an open
    // three (one branch per black answer), 11 for a four. *pLn is kept.
    static void SetPosSeries(const LayerRecord* pLn, int X, int Y, int Sn);
    // Values PosSeries for white into Value[0] (doubled) and Gain[0] (a
    // quarter of the change of the threat sums).
    static void ValuePosSeries();
    // 16 Y + X of white's best four on *pLn by its series, 255 for none.
    // Split fours and fours whose five point helps black are passed over.
    static int GetBest11Pos(const LayerRecord* pLn);
};
