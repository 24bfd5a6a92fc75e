// The life-or-series choice: white's best life point when the life scan
// found one, else the best-scored candidates valued by the threat they make
// and the series it forces.
#include "engine/choice/analyze.h"
#include "engine/choice/choice_state.h"
#include "engine/choice/reply_point.h"
#include "engine/choice/virtual.h"

namespace {

// Value of candidate (X, Y) of gap k; SL is in T0L.
int CandidateValue(int X, int Y, int k) {
    const int grade = T0L.BGS[Y][X];
    switch (grade) {
        case 10:
        case 11: {
            CVirtual::SetPosSeries(&T0L, X, Y, grade);
            CVirtual::ValuePosSeries();
            const int v = PosSeries.Value[0] + PosSeries.Gain[0] + 60 - 8 * k;
            return v < 2 ? 2 - 8 * k : v;
        }
        case 12:
            return 150 - 8 * k;
        case 13:
            return 170 - 8 * k;
        default:
            return k <= 7 ? 60 - 8 * k : 0;
    }
}

}  // namespace

int CAnalyze::GetLifeOrSeriesPos() {
    BestValue = 0;
    ValuedCount = 0;
    if (BLN2HoldsFlag == 1) {
        for (int k = 0; k <= 24; ++k) {
            const CellList<20>& list = VRecord[k].BLN2Holds;
            if (list.Count > 0) {
                SetReplyPoint(list.X[0], list.Y[0]);
                return 0;
            }
        }
    }
    if (BLN3Flag > 0) {
        SetReplyPoint(BLN3X, BLN3Y);
        return 0;
    }
    if (BLN4Flag > 0) {
        SetReplyPoint(BLN4X, BLN4Y);
        return 0;
    }
    for (int k = 0; k < 10; ++k) {
        const CellList<225>& list = VRecord[k].AA;
        if (ValuedCount > 10 || list.Count > 10) {
            break;
        }
        for (int i = 0; i < list.Count && ValuedCount <= 10; ++i) {
            ++ValuedCount;
            CopyLayer(&SL, &T0L);
            const int v = CandidateValue(list.X[i], list.Y[i], k);
            if (v > BestValue) {
                BestValue = v;
                SetReplyPoint(list.X[i], list.Y[i]);
            }
        }
    }
    return 0;
}
