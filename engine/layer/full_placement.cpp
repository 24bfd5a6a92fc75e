// The full placement: a stone into a record, its four lines re-rated from
// the full line tables for both sides, and every verdict rescanned. The
// master layer's update is the same walk with black's defence grades.
#include "engine/layer/dense_tables.h"
#include "engine/layer/line_rating.h"
#include "engine/layer/modify.h"

std::int32_t DiagShift11[21];
std::int32_t DiagShift13[21];

CModify::CModify() {
    layerlines::BuildDenseTables();
    // A line of L points is cut 2 (L - 11) bits up for its last 11-point
    // window and 2 (L - 13) bits for its last 13-point window.
    for (int k = 0; k <= 20; ++k) {
        const int length = layerlines::DiagonalLength(k);
        if (length >= 12) {
            DiagShift11[k] = 2 * (length - 11);
        }
        if (length >= 14) {
            DiagShift13[k] = 2 * (length - 13);
        }
    }
}

namespace layerlines {
namespace {

// A diagonal or anti-diagonal: black's five is tested before white's, then
// the line is re-rated for both sides (and for defence on the master layer).
int RateDiagonalFull(LayerRecord& r, const LineSpan& s, int dir, int k, std::int32_t code,
                     CellGrid* defence) {
    const Windows w = CutWindows(code, s.length, DiagShift11[k]);
    const Entries black = LookUp(kRGS, w, s.length);
    if (HoldsFive(black, s.length)) {
        return 1;
    }
    const Entries white = LookUp(kBGS, w, s.length);
    if (HoldsFive(white, s.length)) {
        return 2;
    }
    RateLine(r.BState, s, dir, white);
    RateLine(r.RState, s, dir, black);
    if (defence != nullptr) {
        RateDefenceLine(*defence, s, dir, code, DiagShift13[k]);
    }
    return 0;
}

}  // namespace

int PlaceAndRateFull(LayerRecord& r, int X, int Y, int stone, CellGrid* defence) {
    const int d = DiagNum[Y][X];
    const int e = AntiNum[Y][X];
    InsertStone(r, X, Y, stone, d, e);

    // Row and column together: all their windows are tested for black's
    // five, then for white's, before either line is re-rated.
    const LineSpan row = RowSpan(Y);
    const LineSpan column = ColumnSpan(X);
    const Windows rowWindows = CutWindows(r.RowCode[Y], 15, 8);
    const Windows columnWindows = CutWindows(r.ColCode[X], 15, 8);
    const Entries blackRow = LookUp(kRGS, rowWindows, 15);
    const Entries blackColumn = LookUp(kRGS, columnWindows, 15);
    if (HoldsFive(blackRow, 15) || HoldsFive(blackColumn, 15)) {
        return 1;
    }
    const Entries whiteRow = LookUp(kBGS, rowWindows, 15);
    const Entries whiteColumn = LookUp(kBGS, columnWindows, 15);
    if (HoldsFive(whiteRow, 15) || HoldsFive(whiteColumn, 15)) {
        return 2;
    }
    RateLine(r.BState, row, 0, whiteRow);
    RateLine(r.RState, row, 0, blackRow);
    RateLine(r.BState, column, 1, whiteColumn);
    RateLine(r.RState, column, 1, blackColumn);
    if (defence != nullptr) {
        RateDefenceLine(*defence, row, 0, r.RowCode[Y], 4);
        RateDefenceLine(*defence, column, 1, r.ColCode[X], 4);
    }

    // From here on a five leaves both sides' verdicts behind the re-rated
    // row and column.
    if (d <= 20) {
        if (const int five = RateDiagonalFull(r, DiagonalSpan(d), 2, d, r.DiagCode[d], defence)) {
            MarkStale(r, kStaleWhite | kStaleBlack);
            return five;
        }
    }
    if (e <= 20) {
        if (const int five =
                RateDiagonalFull(r, AntiDiagonalSpan(e), 3, e, r.AntiCode[e], defence)) {
            MarkStale(r, kStaleWhite | kStaleBlack);
            return five;
        }
    }

    Rescan(WhiteOf(r));
    Rescan(BlackOf(r));
    MarkStale(r, 0);
    return 0;
}

}  // namespace layerlines

int CModify::PlaceSunAndRate(LayerRecord* pLn, int X, int Y, int stone) {
    return layerlines::PlaceAndRateFull(*pLn, X, Y, stone, nullptr);
}
