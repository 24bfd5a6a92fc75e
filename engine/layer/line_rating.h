// How the stone placements walk a board line: its points in line-code
// order, the 11-point windows it is looked up by, the grade each point takes
// from one or two windows, the defence grades from 13-point windows, and the
// rescan of a side's verdicts. Shared by the three placements of CModify.
#pragma once

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/layer/dense_tables.h"
#include "engine/layer/layer_record.h"
#include "tables/cell/judge.h"
#include "tables/defence/bds_long.h"
#include "tables/defence/bds_short.h"
#include "tables/line/line_rule.h"
#include "tables/line/line_tables.h"

namespace layerlines {

using CellGrid = std::int32_t[15][15];

// A board line: its length and its point i at (x0 + i dx, y0 + i dy).
struct LineSpan {
    int length;
    int x0, y0;
    int dx, dy;
};

constexpr int DiagonalLength(int k) { return 15 - (k < 10 ? 10 - k : k - 10); }

constexpr LineSpan RowSpan(int y) { return {15, 0, y, 1, 0}; }
constexpr LineSpan ColumnSpan(int x) { return {15, x, 0, 0, 1}; }
// Diagonal k holds the points with Y - X = k - 10, point i at min(X, Y) = i.
constexpr LineSpan DiagonalSpan(int k) {
    return k >= 10 ? LineSpan{DiagonalLength(k), 0, k - 10, 1, 1}
                   : LineSpan{DiagonalLength(k), 10 - k, 0, 1, 1};
}
// Anti-diagonal k holds X + Y = k + 4, from its top point down to the left.
constexpr LineSpan AntiDiagonalSpan(int k) {
    return k <= 10 ? LineSpan{DiagonalLength(k), k + 4, 0, -1, 1}
                   : LineSpan{DiagonalLength(k), 14, k - 10, -1, 1};
}

// Puts `stone` into the four line codes through (X, Y); d and e are the
// point's diagonal numbers, 21 for a line too short to be kept.
inline void InsertStone(LayerRecord& r, int X, int Y, int stone, int d, int e) {
    r.RowCode[Y] |= stone << (2 * X);
    r.ColCode[X] |= stone << (2 * Y);
    if (d <= 20) {
        r.DiagCode[d] |= stone << (2 * (X < Y ? X : Y));
    }
    if (e <= 20) {
        r.AntiCode[e] |= stone << (2 * (X + Y <= 14 ? Y : 14 - X));
    }
}

// A line of up to 11 points is one window, the whole code (in `low`); a
// longer one is its first 11 points and its last 11 points.
struct Windows {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
};

inline Windows CutWindows(std::int32_t code, int length, int highShift) {
    const auto c = static_cast<std::uint32_t>(code);
    if (length <= 11) {
        return {c, 0};
    }
    return {c & 0x3FFFFF, c >> highShift};
}

// One side's line tables of one kind, by window length 5..11.
struct LineTableSet {
    const std::uint64_t* byLength[12];
};

inline constexpr LineTableSet kBGS = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, BGS5, BGS6, BGS7, BGS8, BGS9, BGS10, BGS11}};
inline constexpr LineTableSet kRGS = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, RGS5, RGS6, RGS7, RGS8, RGS9, RGS10, RGS11}};
inline constexpr LineTableSet kBGSA = {{nullptr, nullptr, nullptr, nullptr, nullptr, BGSA5, BGSA6,
                                        BGSA7, BGSA8, BGSA9, BGSA10, BGSA11}};
inline constexpr LineTableSet kRGSA = {{nullptr, nullptr, nullptr, nullptr, nullptr, RGSA5, RGSA6,
                                        RGSA7, RGSA8, RGSA9, RGSA10, RGSA11}};

struct Entries {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    bool operator==(const Entries&) const = default;
};

inline Entries LookUp(const LineTableSet& tables, Windows w, int length) {
    if (length <= 11) {
        return {tables.byLength[length][w.low], 0};
    }
    const std::uint64_t* t = tables.byLength[11];
    return {t[w.low], t[w.high]};
}

inline bool HoldsFive(Entries e, int length) {
    return e.low == linerule::FiveMarker || (length > 11 && e.high == linerule::FiveMarker);
}

constexpr int Nibble(std::uint64_t entry, int i) { return static_cast<int>(entry >> (4 * i)) & 15; }

// The grades of a line's points: one window gives point i its nibble i; of
// two windows each decides the points from its own end up to its centre,
// and the points between the two centres take the larger grade.
inline void LineGrades(Entries e, int length, int (&grades)[15]) {
    if (length <= 11) {
        for (int i = 0; i < length; ++i) grades[i] = Nibble(e.low, i);
        return;
    }
    const int offset = length - 11;
    for (int i = 0; i <= 5; ++i) grades[i] = Nibble(e.low, i);
    for (int i = 6; i < length - 6; ++i) {
        const int low = Nibble(e.low, i);
        const int high = Nibble(e.high, i - offset);
        grades[i] = low > high ? low : high;  // MaxTable[low][high]
    }
    for (int i = length - 6; i < length; ++i) grades[i] = Nibble(e.high, i - offset);
}

// The cell word with its `dir` grade (0 row, 1 column, 2 diagonal, 3
// anti-diagonal) replaced, as SetNibble0..3[word][grade] hold it.
constexpr std::int32_t WithGrade(std::int32_t word, int dir, int grade) {
    return (word & ~(0xF << (4 * dir))) | (grade << (4 * dir));
}

// Rewrites the `dir` grade of every point of the line, occupied points too.
inline void RateLine(CellGrid& words, const LineSpan& s, int dir, Entries e) {
    int grades[15];
    LineGrades(e, s.length, grades);
    int x = s.x0;
    int y = s.y0;
    for (int i = 0; i < s.length; ++i, x += s.dx, y += s.dy) {
        words[y][x] = WithGrade(words[y][x], dir, grades[i]);
    }
}

// Defence grades of a line: up to 12 points from the table of its length;
// longer lines through the 13-point windows at points 0 .. length - 13, each
// point from the window in which it lies nearest the middle. `lastShift`
// cuts the last 13-point window (2 (length - 13)).
inline void RateDefenceLine(CellGrid& words, const LineSpan& s, int dir, std::int32_t code,
                            int lastShift) {
    static constexpr const std::uint64_t* kBDS[13] = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                                      BDS5,    BDS6,    BDS7,    BDS8,    BDS9,
                                                      BDS10,   BDS11,   BDS12};
    const auto c = static_cast<std::uint32_t>(code);
    std::uint64_t window[3] = {0, 0, 0};
    if (s.length <= 12) {
        window[0] = kBDS[s.length][c];
    } else {
        const int last = s.length - 13;
        for (int w = 0; w <= last; ++w) {
            const std::uint32_t key = w == last ? c >> lastShift : (c >> (2 * w)) & 0x3FFFFFF;
            window[w] = BDS13[key];
        }
    }
    const int last = s.length <= 12 ? 0 : s.length - 13;
    int x = s.x0;
    int y = s.y0;
    for (int i = 0; i < s.length; ++i, x += s.dx, y += s.dy) {
        const int w = i < 6 ? 0 : (i - 6 < last ? i - 6 : last);
        words[y][x] = WithGrade(words[y][x], dir, Nibble(window[w], i - w));
    }
}

// One side's verdicts and best point in a record.
struct SideOfRecord {
    CellGrid& words;
    CellGrid& verdicts;
    std::int32_t& max;
    std::int32_t& maxX;
    std::int32_t& maxY;
};

inline SideOfRecord WhiteOf(LayerRecord& r) {
    return {r.BState, r.BGS, r.BGSMax, r.BGSMaxX, r.BGSMaxY};
}
inline SideOfRecord BlackOf(LayerRecord& r) {
    return {r.RState, r.RGS, r.RGSMax, r.RGSMaxX, r.RGSMaxY};
}

// ScoreMax[word] through two small tables: a byte of the word (two grades)
// has a kind, and the verdict hangs on the two bytes' kinds alone.
inline std::int32_t VerdictOf(std::int32_t word) {
    return VerdictOfBytes[ByteKind[word & 255]][ByteKind[(word >> 8) & 255]];
}

// Sides whose verdicts lag their words: a placement that stops at a five
// leaves the verdicts as they were, behind the words of the lines it had
// re-rated, until that side is rescanned in whole. Kept in entry 21 of the
// diagonal codes, which belongs to no line and travels with every copy.
constexpr std::int32_t kStaleWhite = 1;
constexpr std::int32_t kStaleBlack = 2;
inline std::int32_t StaleSides(const LayerRecord& r) { return r.DiagCode[21]; }
inline void MarkStale(LayerRecord& r, std::int32_t sides) { r.DiagCode[21] = sides; }

// The first point row by row that holds the largest verdict becomes the
// best point; it keeps its old place when every verdict is 0.
inline void FindBest(const SideOfRecord& side) {
    const std::int32_t* v = &side.verdicts[0][0];
    int i = 0;
    std::int32_t best = 0;
#if defined(__SSE2__)
    // Verdicts are 0..15: sixteen of them pack into the bytes of one vector,
    // kept for the search of the first best point.
    alignas(16) std::uint8_t packed[224];
    __m128i top = _mm_setzero_si128();
    for (; i + 16 <= 225; i += 16) {
        const auto* p = reinterpret_cast<const __m128i*>(v + i);
        const __m128i bytes =
            _mm_packs_epi16(_mm_packs_epi32(_mm_loadu_si128(p), _mm_loadu_si128(p + 1)),
                            _mm_packs_epi32(_mm_loadu_si128(p + 2), _mm_loadu_si128(p + 3)));
        _mm_store_si128(reinterpret_cast<__m128i*>(packed + i), bytes);
        top = _mm_max_epu8(top, bytes);
    }
    top = _mm_max_epu8(top, _mm_srli_si128(top, 8));
    top = _mm_max_epu8(top, _mm_srli_si128(top, 4));
    top = _mm_max_epu8(top, _mm_srli_si128(top, 2));
    top = _mm_max_epu8(top, _mm_srli_si128(top, 1));
    best = _mm_cvtsi128_si32(top) & 0xFF;
#endif
    for (; i < 225; ++i) best = v[i] > best ? v[i] : best;
    side.max = best;
    if (best == 0) return;
    i = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(best));
    for (; i + 16 <= 224; i += 16) {
        const __m128i bytes = _mm_load_si128(reinterpret_cast<const __m128i*>(packed + i));
        if (const int hit = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted))) {
            i += __builtin_ctz(static_cast<unsigned>(hit));
            break;
        }
    }
#endif
    while (v[i] != best) ++i;
    side.maxX = i % 15;
    side.maxY = i / 15;
}

// Every verdict from its cell word; the first point row by row that holds
// the largest becomes the best point, which keeps its old value when every
// verdict is 0.
inline void Rescan(const SideOfRecord& side) {
    const std::int32_t* words = &side.words[0][0];
    std::int32_t* verdicts = &side.verdicts[0][0];
    for (int i = 0; i < 225; ++i) verdicts[i] = VerdictOf(words[i]);
    FindBest(side);
}

// Whether one side's best verdict (white's when `white`) stays below
// `bound` once the threat placement puts `stone` on (X, Y) of a copy of r,
// found without making the copy. False also when that placement would take
// one of its rarer paths (a five, listed points, verdicts that lag their
// words): the caller then places the stone itself.
bool ThreatMaxStaysBelow(const LayerRecord& r, int X, int Y, int stone, bool white,
                         std::int32_t bound);

// One side's entry numbers of a line after the stone, and whether they
// differ from those before it (non-zero when they do).
struct SideEntries {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    std::uint32_t moved = 0;

    bool HoldsFive(int length) const {
        return low == kFiveEntry || (length > 11 && high == kFiveEntry);
    }
    Entries Values() const { return {EntryPool[low], EntryPool[high]}; }
};

struct ThreatLine {
    LineSpan span;
    int dir = 0;
    int at = 0;  // the stone's point of the line
    SideEntries white;
    SideEntries black;
};

// Two threat placements looked at ahead without making their records: a
// first stone on r, then a second stone after it. For the last odd ply of
// a search pass, where only the best verdicts after them are asked. It
// rests on every record's best verdict being the largest of its verdicts,
// which every placement keeps.
class StoneLookahead {
public:
    // The first stone; false when its placement would take one of its rarer
    // paths (a five, listed points, verdicts that lag their words).
    bool Start(const LayerRecord& r, int X, int Y, int stone);

    // Whether one side's best verdict stays below `bound` after the first
    // stone; false also whenever r's best verdict already reaches it.
    bool FirstStaysBelow(bool white, std::int32_t bound);

    // One side's best verdict after the first stone, when it is known
    // without searching the board: false when r's best point falls below
    // every changed point.
    bool FirstMax(bool white, std::int32_t& max);

    // The same after the first stone and then `stone` on (X, Y); false also
    // when that placement would take a rarer path.
    bool SecondStaysBelow(int X, int Y, int stone, bool white, std::int32_t bound);

private:
    // One side's points whose verdicts the first placement reads again, with
    // their new words; `mark` tells them at a glance.
    struct Changes {
        bool ready = false;
        int count = 0;
        std::uint8_t cell[64];
        std::int32_t word[225];
        std::uint32_t mark[225] = {};
    };
    Changes& SideChanges(bool white);
    std::int32_t WordAfterFirst(bool white, int cell) const;

    const LayerRecord* r_ = nullptr;
    int x_ = 0;
    int y_ = 0;
    int stone_ = 0;
    std::uint32_t epoch_ = 0;
    ThreatLine lines_[4];  // the first stone's lines
    int count_ = 0;
    Changes changes_[2];  // black, white
};

// The full placement, with black's defence grades kept in `defence` when
// it is given (the master layer).
int PlaceAndRateFull(LayerRecord& r, int X, int Y, int stone, CellGrid* defence);

}  // namespace layerlines
