// The threat-only placement of the searches: a stone into a record, its
// lines re-rated from the threat-only tables only where a side's entries
// changed, the invalid points cleared, and only the touched sides rescanned.
#include "engine/layer/game_state.h"
#include "engine/layer/line_rating.h"
#include "engine/layer/modify.h"

namespace layerlines {
namespace {

struct ThreatLine {
    LineSpan span;
    int dir;
    int highShift;
    Windows before;  // cut before the stone went in
};

struct Changed {
    bool white = false;
    bool black = false;
};

// Five tests of one line (rows and columns test black first, diagonals
// white first), then each side's re-rating when its entries moved.
int RateThreatLine(LayerRecord& r, const ThreatLine& line, std::int32_t code, bool blackFirst,
                   Changed& changed) {
    const int length = line.span.length;
    const Windows after = CutWindows(code, length, line.highShift);
    const Entries white = LookUp(kBGSA, after, length);
    const Entries black = LookUp(kRGSA, after, length);
    if (blackFirst && HoldsFive(black, length)) {
        return 1;
    }
    if (HoldsFive(white, length)) {
        return 2;
    }
    if (HoldsFive(black, length)) {
        return 1;
    }
    if (white != LookUp(kBGSA, line.before, length)) {
        RateLine(r.BState, line.span, line.dir, white);
        changed.white = true;
    }
    if (black != LookUp(kRGSA, line.before, length)) {
        RateLine(r.RState, line.span, line.dir, black);
        changed.black = true;
    }
    return 0;
}

// Clears the words of the listed points; true when one of them held a
// grade, so that the side's verdicts and maximum must be read again.
bool ClearInvalidPoints(CellGrid& words, const InvalidPointList& list) {
    bool cleared = false;
    for (int i = 0; i < list.Count; ++i) {
        std::int32_t& word = words[list.Y[i]][list.X[i]];
        cleared = cleared || word != 0;
        word = 0;
    }
    return cleared;
}

}  // namespace
}  // namespace layerlines

int CModify::PlaceSunAndRateThreats(LayerRecord* pLn, int X, int Y, int stone) {
    using namespace layerlines;
    LayerRecord& r = *pLn;
    Changed changed;
    const int d = DiagNum[Y][X];
    const int e = AntiNum[Y][X];
    const ThreatLine row{RowSpan(Y), 0, 8, CutWindows(r.RowCode[Y], 15, 8)};
    const ThreatLine column{ColumnSpan(X), 1, 8, CutWindows(r.ColCode[X], 15, 8)};
    ThreatLine diagonal{};
    ThreatLine antiDiagonal{};
    if (d <= 20) {
        const LineSpan s = DiagonalSpan(d);
        diagonal = {s, 2, DiagShift11[d], CutWindows(r.DiagCode[d], s.length, DiagShift11[d])};
    }
    if (e <= 20) {
        const LineSpan s = AntiDiagonalSpan(e);
        antiDiagonal = {s, 3, DiagShift11[e], CutWindows(r.AntiCode[e], s.length, DiagShift11[e])};
    }
    InsertStone(r, X, Y, stone, d, e);

    if (const int five = RateThreatLine(r, row, r.RowCode[Y], true, changed)) {
        return five;
    }
    if (const int five = RateThreatLine(r, column, r.ColCode[X], true, changed)) {
        return five;
    }
    if (d <= 20) {
        if (const int five = RateThreatLine(r, diagonal, r.DiagCode[d], false, changed)) {
            return five;
        }
    }
    if (e <= 20) {
        if (const int five = RateThreatLine(r, antiDiagonal, r.AntiCode[e], false, changed)) {
            return five;
        }
    }

    // A listed point that still held a grade would otherwise go on naming
    // the side's maximum with a word that is now empty.
    if (ClearInvalidPoints(r.BState, BInvalidList)) {
        changed.white = true;
    }
    if (ClearInvalidPoints(r.RState, RInvalidList)) {
        changed.black = true;
    }
    if (changed.white) {
        Rescan(WhiteOf(r));
    }
    if (changed.black) {
        Rescan(BlackOf(r));
    }
    return 0;
}
