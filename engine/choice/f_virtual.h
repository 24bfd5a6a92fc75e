// CFVirtual: the base points of one side on an F ply's layer (the points of
// GS 12 or more) with the defender's answers to each, rated 0 to 6 by trial
// stones. Every F ply reads its record; the main dialog holds one object,
// whose construction fills the first-maximum table.
#pragma once

#include "engine/choice/choice_state.h"
#include "engine/choice/virtual.h"

namespace fply {

// 16 * the largest of seven verdicts + the place of its first occurrence.
// Examples: 0,0,0,0,0,0,0 -> 0; 1,3,0,3,0,0,0 -> 49; 0,2,0,0,5,5,0 -> 84.
int FirstMaximum(const std::int32_t (&digits)[7]);

// Index of seven verdicts in FArgMax7, d0 the most significant base-7 digit.
int ArgMaxIndex(const std::int32_t (&digits)[7]);

// Whether two points are one (SameCell), false for a point off the board.
bool SamePoint(int x1, int y1, int x2, int y2);

// The defender's decision word for base points 0 .. m-1 of *PC (m 2 or 3)
// from VVTable2 or VVTable3; 0 for a grade or summary outside the tables.
int DecisionOf(const FnPCRecord& PC, int m);

// Calls visit(x, y) for every defence point of base point 0 that every other
// of the m base points (2 to 4) lists too, once per match, until it answers
// true; true when it did.
template <class Visit>
bool ForEachCommonPoint(const FnPCRecord& PC, int m, Visit&& visit) {
    const auto count = [&](int k) { return PC.An[k] < 0 ? 0 : (PC.An[k] > 7 ? 7 : PC.An[k]); };
    const auto listed = [&](int k, int j, int x, int y) {
        return SamePoint(x, y, PC.FJx[k][j], PC.FJy[k][j]);
    };
    for (int i = 0; i < count(0); ++i) {
        const int x = PC.FJx[0][i];
        const int y = PC.FJy[0][i];
        for (int j = 0; j < count(1); ++j) {
            if (!listed(1, j, x, y)) {
                continue;
            }
            if (m == 2) {
                if (visit(x, y)) return true;
                continue;
            }
            for (int l = 0; l < count(2); ++l) {
                if (!listed(2, l, x, y)) {
                    continue;
                }
                if (m == 3) {
                    if (visit(x, y)) return true;
                    continue;
                }
                for (int q = 0; q < count(3); ++q) {
                    if (listed(3, q, x, y) && visit(x, y)) return true;
                }
            }
        }
    }
    return false;
}

}  // namespace fply

class CFVirtual : public CVirtual {
public:
    // Lays out the board, starts a new game and fills FArgMax7.
    CFVirtual();
    ~CFVirtual() override = default;

    // Black's base points on *pLn, answered by white, into *PC; 1 when black
    // keeps a five point after white's block (FBasn is then 0), else 0.
    static int FGetRBasPos(const LayerRecord* pLn, FnPCRecord* PC);
    // White's base points, answered by black.
    static int FGetBBasPos(const LayerRecord* pLn, FnPCRecord* PC);

    // Lists and rates the answers to one base point into *pDC; 1 when the
    // point is its own only answer (several threats through it), else 0.
    static int FVerifyR(DCListRecord* pDC, int BasPosX, int BasPosY, const LayerRecord* pLn);
    static int FVerifyB(DCListRecord* pDC, int BasPosX, int BasPosY, const LayerRecord* pLn);
};
