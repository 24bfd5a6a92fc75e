// The threat-only placement of the searches: a stone into a record, its
// lines re-rated from the threat-only tables only where a side's entries
// changed, the invalid points cleared, and only the touched sides rescanned.
// It runs for every trial stone of every search, so it reads the compact
// copies of the tables and rescans a side by its changed points alone. Also
// the look ahead of one or two such placements, for the searches' last
// plies, which only ask for the best verdicts after them.
#include <algorithm>
#include <iterator>

#include "engine/layer/dense_tables.h"
#include "engine/layer/game_state.h"
#include "engine/layer/line_rating.h"
#include "engine/layer/modify.h"

namespace layerlines {
namespace {

// The windows of a line before and after the stone at point `at` of it; a
// window the stone is not in keeps its entries. Filled in place: the
// entries are read at once by the five tests.
[[gnu::always_inline]] inline void LookUpLine(const LineSpan& s, int dir, int highShift,
                                              std::int32_t before, std::int32_t after, int at,
                                              ThreatLine& line) {
    const int length = s.length;
    const Windows old = CutWindows(before, length, highShift);
    const Windows now = CutWindows(after, length, highShift);
    line.span = s;
    line.dir = dir;
    line.at = at;
    if (length <= 11) {
        const std::uint32_t low = DenseEntry(now.low, length);
        const std::uint32_t changed = low ^ DenseEntry(old.low, length);
        line.white = {WhiteEntry(low), 0, WhiteEntry(changed)};
        line.black = {BlackEntry(low), 0, BlackEntry(changed)};
        return;
    }
    const std::uint32_t low = DenseEntry(now.low, 11);
    const std::uint32_t high = DenseEntry(now.high, 11);
    const std::uint32_t changed = (at <= 10 ? low ^ DenseEntry(old.low, 11) : 0) |
                                  (at >= length - 11 ? high ^ DenseEntry(old.high, 11) : 0);
    line.white = {WhiteEntry(low), WhiteEntry(high), WhiteEntry(changed)};
    line.black = {BlackEntry(low), BlackEntry(high), BlackEntry(changed)};
}

// The five tests of a line: rows and columns test black first, diagonals
// white first. 1 for black's five, 2 for white's, else 0.
int FiveIn(const ThreatLine& line, bool blackFirst) {
    const int length = line.span.length;
    if (blackFirst && line.black.HoldsFive(length)) return 1;
    if (line.white.HoldsFive(length)) return 2;
    if (line.black.HoldsFive(length)) return 1;
    return 0;
}

// The best verdict met so far and its point (row by row), among the points
// whose verdicts a placement read again.
struct Best {
    std::int32_t value = 0;
    int at = 225;

    void Take(std::int32_t v, int i) {
        if (v > value || (v == value && i < at)) {
            value = v;
            at = i;
        }
    }
};

// Re-rates one side's line from its entries. A point whose word changes
// has its verdict read again at once, except the stone's point, which every
// line shares: the caller reads it when all lines are done. A line runs row
// by row, so its first best point is the first met.
void RateAndRead(const SideOfRecord& side, const ThreatLine& line, Entries e, Best& best) {
    const LineSpan& s = line.span;
    const int step = s.dx + 15 * s.dy;
    const int shift = 4 * line.dir;
    const std::int32_t keep = ~(0xF << shift);
    std::int32_t* const words = &side.words[0][0];
    std::int32_t* const verdicts = &side.verdicts[0][0];
    const int first = s.y0 * 15 + s.x0;
    const int stone = first + line.at * step;
    std::int32_t top = 0;
    int topAt = 225;
    int grades[15];
    LineGrades(e, s.length, grades);
    int cell = first;
    for (int i = 0; i < s.length; ++i, cell += step) {
        const std::int32_t old = words[cell];
        const std::int32_t word = (old & keep) | (grades[i] << shift);
        if (word == old) continue;
        words[cell] = word;
        if (cell == stone) continue;
        const std::int32_t v = VerdictOf(word);
        verdicts[cell] = v;
        if (v > top) {
            top = v;
            topAt = cell;
        }
    }
    best.Take(top, topAt);
}

// The best point after the changed points' verdicts were read: it moves
// only when one of them passes it, or when it fell itself (then the board is
// searched again). The result equals a rescan of every point.
void UpdateBest(const SideOfRecord& side, Best best) {
    const std::int32_t* v = &side.verdicts[0][0];
    const std::int32_t max = side.max;
    const int oldBest = side.maxY * 15 + side.maxX;
    const auto place = [&](std::int32_t value, int at) {
        side.max = value;
        side.maxX = at % 15;
        side.maxY = at / 15;
    };
    if (best.value > max) {
        place(best.value, best.at);
        return;
    }
    if (max == 0) return;
    if (v[oldBest] < max) {
        FindBest(side);
        return;
    }
    if (best.value == max && best.at < oldBest) place(max, best.at);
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

// White's or black's part of a placement without a five.
template <bool kWhite>
void RateSide(LayerRecord& r, const ThreatLine (&lines)[4], int count, int stoneX, int stoneY,
              const InvalidPointList& list) {
    const SideOfRecord side = kWhite ? WhiteOf(r) : BlackOf(r);
    const std::int32_t staleBit = kWhite ? kStaleWhite : kStaleBlack;
    bool moved = false;
    for (int k = 0; k < count; ++k)
        moved = moved || (kWhite ? lines[k].white : lines[k].black).moved;
    const bool stale = (StaleSides(r) & staleBit) != 0;
    if (!moved || stale) {
        for (int k = 0; k < count; ++k) {
            const SideEntries& e = kWhite ? lines[k].white : lines[k].black;
            if (e.moved) RateLine(side.words, lines[k].span, lines[k].dir, e.Values());
        }
        // A side rescanned only for its listed points, or whose verdicts lag
        // its words, is read in whole.
        if (ClearInvalidPoints(side.words, list) || (moved && stale)) {
            Rescan(side);
            MarkStale(r, StaleSides(r) & ~staleBit);
        }
        return;
    }
    // Only the re-rated lines and the listed points changed their words, so
    // only their verdicts are read again.
    Best best;
    for (int k = 0; k < count; ++k) {
        const SideEntries& e = kWhite ? lines[k].white : lines[k].black;
        if (e.moved) RateAndRead(side, lines[k], e.Values(), best);
    }
    const std::int32_t stoneVerdict = VerdictOf(side.words[stoneY][stoneX]);
    side.verdicts[stoneY][stoneX] = stoneVerdict;
    best.Take(stoneVerdict, stoneY * 15 + stoneX);
    ClearInvalidPoints(side.words, list);
    bool bestListed = false;
    for (int i = 0; i < list.Count; ++i) {
        side.verdicts[list.Y[i]][list.X[i]] = 0;
        bestListed = bestListed || list.Y[i] * 15 + list.X[i] == best.at;
    }
    // A listed point may have been read before it lost its word.
    if (bestListed) {
        FindBest(side);
        return;
    }
    UpdateBest(side, best);
}

// A stone already put, in thought, into the codes of r: none when stone is 0.
struct EarlierStone {
    int x = 0;
    int y = 0;
    int stone = 0;
};

// The four lines through (X, Y) of r looked up after `stone`, with r's
// codes left as they are and `earlier` counted as standing. Answers how
// many lines there are.
int LookUpLinesAfter(const LayerRecord& r, int X, int Y, int stone, ThreatLine (&lines)[4],
                     EarlierStone earlier = {}) {
    const int d = DiagNum[Y][X];
    const int e = AntiNum[Y][X];
    const int diagonalAt = X < Y ? X : Y;
    const int antiAt = X + Y <= 14 ? Y : 14 - X;
    const int ex = earlier.x;
    const int ey = earlier.y;
    const int es = earlier.stone;
    const std::int32_t row = r.RowCode[Y] | (ey == Y ? es << (2 * ex) : 0);
    const std::int32_t column = r.ColCode[X] | (ex == X ? es << (2 * ey) : 0);
    int count = 0;
    LookUpLine(RowSpan(Y), 0, 8, row, row | stone << (2 * X), X, lines[count++]);
    LookUpLine(ColumnSpan(X), 1, 8, column, column | stone << (2 * Y), Y, lines[count++]);
    if (d <= 20) {
        const std::int32_t code =
            r.DiagCode[d] | (DiagNum[ey][ex] == d ? es << (2 * (ex < ey ? ex : ey)) : 0);
        LookUpLine(DiagonalSpan(d), 2, DiagShift11[d], code, code | stone << (2 * diagonalAt),
                   diagonalAt, lines[count++]);
    }
    if (e <= 20) {
        const std::int32_t code =
            r.AntiCode[e] | (AntiNum[ey][ex] == e ? es << (2 * (ex + ey <= 14 ? ey : 14 - ex)) : 0);
        LookUpLine(AntiDiagonalSpan(e), 3, DiagShift11[e], code, code | stone << (2 * antiAt),
                   antiAt, lines[count++]);
    }
    return count;
}

bool HoldsAnyFive(const ThreatLine (&lines)[4], int count) {
    for (int k = 0; k < count; ++k) {
        if (FiveIn(lines[k], k < 2) != 0) return true;
    }
    return false;
}

// Walks one side's re-rated line as the look ahead reads it: for every
// point but the stone's whose word the line's new grade changes,
// changed(cell, word), with oldOf(cell) the word before; the stone's word
// takes the grade in `stoneWord`. False as soon as `changed` answers false.
template <class OldOf, class Changed>
[[gnu::always_inline]] inline bool WalkRegraded(const ThreatLine& line, const SideEntries& e,
                                                int stoneAt, std::int32_t& stoneWord, OldOf oldOf,
                                                Changed changed) {
    const LineSpan& s = line.span;
    const int step = s.dx + 15 * s.dy;
    const int shift = 4 * line.dir;
    const std::int32_t keep = ~(0xF << shift);
    int grades[15];
    LineGrades(e.Values(), s.length, grades);
    int cell = s.y0 * 15 + s.x0;
    for (int i = 0; i < s.length; ++i, cell += step) {
        if (cell == stoneAt) {
            stoneWord = (stoneWord & keep) | (grades[i] << shift);
            continue;
        }
        const std::int32_t old = oldOf(cell);
        const std::int32_t word = (old & keep) | (grades[i] << shift);
        if (word != old && !changed(cell, word)) return false;
    }
    return true;
}

// Board points as a 225-bit set.
struct PointSet {
    std::uint64_t bits[4] = {};
    void Add(int i) { bits[i >> 6] |= std::uint64_t{1} << (i & 63); }
    bool Has(int i) const { return (bits[i >> 6] >> (i & 63) & 1) != 0; }
};

// How many points hold a verdict of at least `bound`.
int CountAtLeast(const CellGrid& verdicts, std::int32_t bound) {
    const std::int32_t* v = &verdicts[0][0];
    int i = 0;
    int count = 0;
#if defined(__SSE2__)
    // Each lane counts down by one per hit.
    const __m128i below = _mm_set1_epi32(bound - 1);
    __m128i lanes = _mm_setzero_si128();
    for (; i + 4 <= 225; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + i));
        lanes = _mm_add_epi32(lanes, _mm_cmpgt_epi32(four, below));
    }
    lanes = _mm_add_epi32(lanes, _mm_srli_si128(lanes, 8));
    lanes = _mm_add_epi32(lanes, _mm_srli_si128(lanes, 4));
    count = -_mm_cvtsi128_si32(lanes);
#endif
    for (; i < 225; ++i) count += v[i] >= bound ? 1 : 0;
    return count;
}

}  // namespace

bool ThreatMaxStaysBelow(const LayerRecord& r, int X, int Y, int stone, bool white,
                         std::int32_t bound) {
    // The rarer paths of the placement: a five, listed points, verdicts
    // that lag their words.
    if (StaleSides(r) != 0 || BInvalidList.Count != 0 || RInvalidList.Count != 0) return false;
    ThreatLine lines[4];
    const int count = LookUpLinesAfter(r, X, Y, stone, lines);
    for (int k = 0; k < count; ++k) {
        if (FiveIn(lines[k], k < 2) != 0) return false;
    }
    const CellGrid& words = white ? r.BState : r.RState;
    const CellGrid& verdicts = white ? r.BGS : r.RGS;
    const std::int32_t max = white ? r.BGSMax : r.RGSMax;
    const int oldBest = 15 * (white ? r.BGSMaxY : r.RGSMaxY) + (white ? r.BGSMaxX : r.RGSMaxX);
    const int stoneAt = 15 * Y + X;

    // What RateAndRead would read: the verdicts of the points whose words
    // change, the stone's point after all its lines. A verdict that reaches
    // the bound settles the answer at once, whatever the best point does.
    int highChanged = 0;  // changed points whose verdict was at least the bound
    std::int32_t top = 0;
    std::int32_t oldBestNow = verdicts[oldBest / 15][oldBest % 15];
    std::int32_t stoneWord = words[Y][X];
    bool moved = false;
    for (int k = 0; k < count; ++k) {
        const SideEntries& e = white ? lines[k].white : lines[k].black;
        if (e.moved == 0) continue;
        moved = true;
        const bool below = WalkRegraded(
            lines[k], e, stoneAt, stoneWord, [&](int cell) { return (&words[0][0])[cell]; },
            [&](int cell, std::int32_t word) {
                const std::int32_t v = VerdictOf(word);
                if (v >= bound) return false;
                highChanged += (&verdicts[0][0])[cell] >= bound ? 1 : 0;
                top = v > top ? v : top;
                if (cell == oldBest) oldBestNow = v;
                return true;
            });
        if (!below) return false;
    }
    // A side none of whose lines moved keeps its maximum.
    if (!moved) return max < bound;
    const std::int32_t stoneVerdict = VerdictOf(stoneWord);
    if (stoneVerdict >= bound) return false;
    highChanged += verdicts[Y][X] >= bound ? 1 : 0;
    top = stoneVerdict > top ? stoneVerdict : top;
    if (stoneAt == oldBest) oldBestNow = stoneVerdict;
    // As UpdateBest: the changed points pass the best, or it holds, or it
    // fell and the board decides: every point that reached the bound must
    // have been one of the changed ones.
    if (top > max) return true;
    if (max == 0 || oldBestNow >= max) return max < bound;
    return CountAtLeast(verdicts, bound) == highChanged;
}

bool StoneLookahead::Start(const LayerRecord& r, int X, int Y, int stone) {
    if (StaleSides(r) != 0 || BInvalidList.Count != 0 || RInvalidList.Count != 0) return false;
    count_ = LookUpLinesAfter(r, X, Y, stone, lines_);
    if (HoldsAnyFive(lines_, count_)) return false;
    r_ = &r;
    x_ = X;
    y_ = Y;
    stone_ = stone;
    // A new epoch unmarks every point; at the wrap the marks are cleared.
    if (++epoch_ == 0) {
        for (Changes& c : changes_) std::fill(std::begin(c.mark), std::end(c.mark), 0u);
        epoch_ = 1;
    }
    changes_[0].ready = false;
    changes_[1].ready = false;
    return true;
}

StoneLookahead::Changes& StoneLookahead::SideChanges(bool white) {
    Changes& c = changes_[white ? 1 : 0];
    if (c.ready) return c;
    c.ready = true;
    c.count = 0;
    const CellGrid& words = white ? r_->BState : r_->RState;
    const int stoneAt = 15 * y_ + x_;
    std::int32_t stoneWord = words[y_][x_];
    bool moved = false;
    for (int k = 0; k < count_; ++k) {
        const SideEntries& e = white ? lines_[k].white : lines_[k].black;
        if (e.moved == 0) continue;
        moved = true;
        WalkRegraded(
            lines_[k], e, stoneAt, stoneWord, [&](int cell) { return (&words[0][0])[cell]; },
            [&](int cell, std::int32_t word) {
                c.cell[c.count++] = static_cast<std::uint8_t>(cell);
                c.word[cell] = word;
                c.mark[cell] = epoch_;
                return true;
            });
    }
    // A side none of whose lines moved is left as it was, its stone's point too.
    if (moved) {
        c.cell[c.count++] = static_cast<std::uint8_t>(stoneAt);
        c.word[stoneAt] = stoneWord;
        c.mark[stoneAt] = epoch_;
    }
    return c;
}

std::int32_t StoneLookahead::WordAfterFirst(bool white, int cell) const {
    const Changes& c = changes_[white ? 1 : 0];
    if (c.mark[cell] == epoch_) return c.word[cell];
    return (&(white ? r_->BState : r_->RState)[0][0])[cell];
}

bool StoneLookahead::FirstStaysBelow(bool white, std::int32_t bound) {
    if ((white ? r_->BGSMax : r_->RGSMax) >= bound) return false;
    const Changes& c = SideChanges(white);
    for (int i = 0; i < c.count; ++i) {
        if (VerdictOf(c.word[c.cell[i]]) >= bound) return false;
    }
    return true;
}

bool StoneLookahead::FirstMax(bool white, std::int32_t& max) {
    const Changes& c = SideChanges(white);
    const std::int32_t before = white ? r_->BGSMax : r_->RGSMax;
    const int best = 15 * (white ? r_->BGSMaxY : r_->RGSMaxY) + (white ? r_->BGSMaxX : r_->RGSMaxX);
    std::int32_t top = 0;
    for (int i = 0; i < c.count; ++i) {
        const std::int32_t v = VerdictOf(c.word[c.cell[i]]);
        top = v > top ? v : top;
    }
    // As UpdateBest: a changed point reaches the best, or the best holds.
    if (top >= before || c.mark[best] != epoch_ || VerdictOf(c.word[best]) >= before) {
        max = top > before ? top : before;
        return true;
    }
    return false;
}

bool StoneLookahead::SecondStaysBelow(int X, int Y, int stone, bool white, std::int32_t bound) {
    if ((white ? r_->BGSMax : r_->RGSMax) >= bound) return false;
    const Changes& first = SideChanges(white);
    ThreatLine lines[4];
    const int count = LookUpLinesAfter(*r_, X, Y, stone, lines, {x_, y_, stone_});
    if (HoldsAnyFive(lines, count)) return false;
    const int stoneAt = 15 * Y + X;
    std::int32_t stoneWord = WordAfterFirst(white, stoneAt);
    bool moved = false;
    PointSet again;  // the points whose verdicts the second placement reads
    for (int k = 0; k < count; ++k) {
        const SideEntries& e = white ? lines[k].white : lines[k].black;
        if (e.moved == 0) continue;
        moved = true;
        const bool below = WalkRegraded(
            lines[k], e, stoneAt, stoneWord, [&](int cell) { return WordAfterFirst(white, cell); },
            [&](int cell, std::int32_t word) {
                if (VerdictOf(word) >= bound) return false;
                again.Add(cell);
                return true;
            });
        if (!below) return false;
    }
    if (!moved) return FirstStaysBelow(white, bound);
    if (VerdictOf(stoneWord) >= bound) return false;
    again.Add(stoneAt);
    // The first stone's points that the second leaves keep their verdicts;
    // every other point keeps r's, all below r's best.
    for (int i = 0; i < first.count; ++i) {
        const int cell = first.cell[i];
        if (!again.Has(cell) && VerdictOf(first.word[cell]) >= bound) return false;
    }
    return true;
}

}  // namespace layerlines

int CModify::PlaceSunAndRateThreats(LayerRecord* pLn, int X, int Y, int stone) {
    using namespace layerlines;
    LayerRecord& r = *pLn;
    const int d = DiagNum[Y][X];
    const int e = AntiNum[Y][X];
    const std::int32_t rowBefore = r.RowCode[Y];
    const std::int32_t columnBefore = r.ColCode[X];
    const std::int32_t diagonalBefore = d <= 20 ? r.DiagCode[d] : 0;
    const std::int32_t antiBefore = e <= 20 ? r.AntiCode[e] : 0;
    InsertStone(r, X, Y, stone, d, e);

    // Every line is looked up and tested for a five in turn before any is
    // re-rated: the entries hang on the codes alone.
    ThreatLine lines[4];
    int count = 0;
    LookUpLine(RowSpan(Y), 0, 8, rowBefore, r.RowCode[Y], X, lines[count++]);
    LookUpLine(ColumnSpan(X), 1, 8, columnBefore, r.ColCode[X], Y, lines[count++]);
    if (d <= 20) {
        LookUpLine(DiagonalSpan(d), 2, DiagShift11[d], diagonalBefore, r.DiagCode[d], X < Y ? X : Y,
                   lines[count++]);
    }
    if (e <= 20) {
        LookUpLine(AntiDiagonalSpan(e), 3, DiagShift11[e], antiBefore, r.AntiCode[e],
                   X + Y <= 14 ? Y : 14 - X, lines[count++]);
    }
    for (int k = 0; k < count; ++k) {
        if (const int five = FiveIn(lines[k], k < 2)) {
            // The lines before it are re-rated, the verdicts left behind them.
            std::int32_t stale = StaleSides(r);
            for (int j = 0; j < k; ++j) {
                if (lines[j].white.moved) {
                    RateLine(r.BState, lines[j].span, lines[j].dir, lines[j].white.Values());
                    stale |= kStaleWhite;
                }
                if (lines[j].black.moved) {
                    RateLine(r.RState, lines[j].span, lines[j].dir, lines[j].black.Values());
                    stale |= kStaleBlack;
                }
            }
            MarkStale(r, stale);
            return five;
        }
    }
    RateSide<true>(r, lines, count, X, Y, BInvalidList);
    RateSide<false>(r, lines, count, X, Y, RInvalidList);
    return 0;
}
