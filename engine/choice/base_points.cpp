// Collecting a side's base points on an F ply's layer: its five point, the
// open-four points that remain after blocking one at a time, then its
// four-three and double-three points; each of the first four verified.
#include "engine/choice/f_side.h"
#include "engine/choice/f_virtual.h"
#include "engine/layer/layer_table.h"
#include "tables/cell/judge.h"

namespace fply {

// A strict comparison keeps the earliest place on ties, and since best starts at 0, all-zero or
// negative digits give 0. Example: {2,5,1,5,0,0,0} gives 16*5+1 = 81.
int FirstMaximum(const std::int32_t (&digits)[7]) {
    int best = 0;
    int place = 0;
    for (int k = 0; k < 7; ++k) {
        if (digits[k] > best) {
            best = digits[k];
            place = k;
        }
    }
    return 16 * best + place;
}

// digits[0] is the most significant base-7 digit, as CFVirtual's constructor decodes it; clamping
// to 0..6 keeps the index below 823543.
int ArgMaxIndex(const std::int32_t (&digits)[7]) {
    int index = 0;
    for (const std::int32_t d : digits) {
        index = 7 * index + (d < 0 ? 0 : (d > 6 ? 6 : d));
    }
    return index;
}

// Bounds are checked first, so an off-board point yields false rather than an out-of-range
// SameCell read.
bool SamePoint(int x1, int y1, int x2, int y2) {
    return OnBoard(x1, y1) && OnBoard(x2, y2) && SameCell[y1][x1][y2][x2] == 1;
}

// Returns 0 unless each of the first m entries has grade 12..15 and verdict 0..6, keeping every
// table index in range; entry m-1 gives the outermost index pair.
int DecisionOf(const FnPCRecord& PC, int m) {
    for (int k = 0; k < m; ++k) {
        if (PC.FBasGS[k] < 12 || PC.FBasGS[k] > 15 || PC.FVmax[k] < 0 || PC.FVmax[k] > 6) {
            return 0;
        }
    }
    const auto g = [&](int k) { return PC.FBasGS[k] - 12; };
    if (m == 2) {
        return VVTable2[g(1)][PC.FVmax[1]][g(0)][PC.FVmax[0]];
    }
    return VVTable3[g(2)][PC.FVmax[2]][g(1)][PC.FVmax[1]][g(0)][PC.FVmax[0]];
}

namespace {

// Cells of one kind in scan order: only the first Capacity are kept, all
// are counted.
template <int Capacity>
struct BaseCells {
    int X[Capacity];
    int Y[Capacity];
    int n = 0;

    void Add(int x, int y) {
        if (n < Capacity) {
            X[n] = x;
            Y[n] = y;
        }
        ++n;
    }
};

struct Point {
    int x;
    int y;
};

// Every trial runs on FVerifyL, leaving pLn unchanged. Returns 1 only when blocking a five leaves
// another five; FBasn counts all points found, stored or not.
template <Side A>
int Collect(const LayerRecord* pLn, FnPCRecord* PC) {
    using Attacker = Colour<A>;
    using Defender = Colour<Other(A)>;
    PC->FBasn = 0;
    const int max = pLn->*Attacker::kMax;
    if (max < 12 || max > 15) {
        return 0;
    }
    BaseCells<10> openFours;
    BaseCells<20> cells13;
    BaseCells<40> cells12;
    bool five = false;
    Point fivePoint{};

    // One point for each open three the defender's earlier blocks have not
    // stopped yet. A block that makes the defender's own five ends it.
    const auto blockOpenFours = [&] {
        // 225 passes, one per cell, bound the loop if blocks keep the maximum at 14.
        for (int pass = 0; pass < 225 && FVerifyL.*Attacker::kMax == 14; ++pass) {
            const int x = FVerifyL.*Attacker::kMaxX;
            const int y = FVerifyL.*Attacker::kMaxY;
            openFours.Add(x, y);
            if (CModify::PlaceSunAndRateThreats(&FVerifyL, x, y, Defender::kStone) != 0) {
                return;
            }
        }
    };
    if (max == 14) {
        CLayerTableDefine::CopyLayer(pLn, &FVerifyL);
        blockOpenFours();
    } else if (max == 15) {
        five = true;
        fivePoint = {pLn->*Attacker::kMaxX, pLn->*Attacker::kMaxY};
        CLayerTableDefine::CopyLayer(pLn, &FVerifyL);
        // Only when this block does not make the defender's own five is the layer checked for a
        // further five or open four.
        const int blocked =
            CModify::PlaceSunAndRateThreats(&FVerifyL, fivePoint.x, fivePoint.y, Defender::kStone);
        if (blocked == 0) {
            if (FVerifyL.*Attacker::kMax == 15) {
                return 1;  // a second five point: one block cannot stop both
            }
            if (FVerifyL.*Attacker::kMax == 14) {
                blockOpenFours();
            }
        }
    }
    // Grades 13 and 12 come from pLn's verdicts in row-major order, untouched by the blocks on
    // FVerifyL.
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            const int grade = (pLn->*Attacker::kVerdicts)[y][x];
            if (grade == 13) {
                cells13.Add(x, y);
            } else if (grade == 12) {
                cells12.Add(x, y);
            }
        }
    }
    // Example: a five, two open fours, one 13 and one 12 give 5, taking the truncated branch.
    const int count = (five ? 1 : 0) + openFours.n + cells13.n + cells12.n;
    PC->FBasn = count;

    if (count >= 5) {
        // Too many threats to verify: only the first base point is kept.
        Point first{};
        if (five) {
            first = fivePoint;
        } else if (openFours.n > 0) {
            first = {openFours.X[0], openFours.Y[0]};
        } else if (cells13.n > 0) {
            first = {cells13.X[0], cells13.Y[0]};
        } else {
            first = {cells12.X[0], cells12.Y[0]};
        }
        PC->FBasX[0] = first.x;
        PC->FBasY[0] = first.y;
        // With maximum 12 every counted point is a 12, so count 5 or more guarantees cells12 holds
        // index 1.
        if (max == 12) {
            PC->FBasGS[0] = 12;
            PC->FBasX[1] = cells12.X[1];
            PC->FBasY[1] = cells12.Y[1];
            PC->FBasGS[1] = 12;
        }
        return 0;
    }

    // Past the early return count is below 5, so every n fits its Capacity and k stays within PC's
    // five slots.
    int k = 0;
    // Each verification overwrites the shared DCList, so slot k copies it before the next point.
    const auto verify = [&](int x, int y, int grade) {
        if (A == Side::R) {
            CFVirtual::FVerifyR(&DCList, x, y, pLn);
        } else {
            CFVirtual::FVerifyB(&DCList, x, y, pLn);
        }
        PC->FBasGS[k] = grade;
        PC->FVmax[k] = DCList.FVmax;
        PC->FVpos[k] = DCList.FVpos;
        PC->FBasX[k] = x;
        PC->FBasY[k] = y;
        if (grade == 15) {
            // The five point is its own single answer.
            PC->An[k] = 1;
            PC->FJx[k][0] = x;
            PC->FJy[k][0] = y;
            PC->FTx[k][0] = DCList.FTx[0];
            PC->FTy[k][0] = DCList.FTy[0];
        } else {
            PC->An[k] = DCList.An;
            // The i < 7 bound keeps the copy inside the seven answer slots whatever An holds.
            for (int i = 0; i < DCList.An && i < 7; ++i) {
                PC->FJx[k][i] = DCList.FJx[i];
                PC->FJy[k][i] = DCList.FJy[i];
                PC->FTx[k][i] = DCList.FTx[i];
                PC->FTy[k][i] = DCList.FTy[i];
            }
        }
        ++k;
    };
    if (five) {
        verify(fivePoint.x, fivePoint.y, 15);
    }
    for (int i = 0; i < openFours.n; ++i) {
        verify(openFours.X[i], openFours.Y[i], 14);
    }
    for (int i = 0; i < cells13.n; ++i) {
        verify(cells13.X[i], cells13.Y[i], 13);
    }
    for (int i = 0; i < cells12.n; ++i) {
        verify(cells12.X[i], cells12.Y[i], 12);
    }
    return 0;
}

}  // namespace
}  // namespace fply

// Decodes each index below 823543 into base-7 digits, least significant in digits[6] as
// ArgMaxIndex reads them; zero results are skipped since the global starts zeroed. Example: index
// 9 is {0,0,0,0,0,1,2}, so FArgMax7[9] = 16*2+6 = 38.
CFVirtual::CFVirtual() {
    std::int32_t digits[7] = {};
    for (int index = 0; index < 823543; ++index) {
        int rest = index;
        for (int k = 6; k >= 0; --k) {
            digits[k] = rest % 7;
            rest /= 7;
        }
        if (const int entry = fply::FirstMaximum(digits); entry != 0) {
            FArgMax7[index] = entry;
        }
    }
}

int CFVirtual::FGetRBasPos(const LayerRecord* pLn, FnPCRecord* PC) {
    return fply::Collect<fply::Side::R>(pLn, PC);
}

int CFVirtual::FGetBBasPos(const LayerRecord* pLn, FnPCRecord* PC) {
    return fply::Collect<fply::Side::B>(pLn, PC);
}
