#include "tables/defence/defence_rule.h"

#include <algorithm>
#include <array>
#include <vector>

#include "tables/line/shape_rule.h"

namespace defencerule {

namespace {

constexpr int kMinSegment = 5;
constexpr std::uint64_t kUnknown = ~std::uint64_t{0};

bool Holds(std::uint32_t stones, int i) { return (stones >> i) & 1u; }

// Category of cell y once a white stone on k has cut the segment: y is
// judged in its own piece, and a piece too short for a five gives nothing.
int CategoryAfterCut(int length, std::uint32_t stones, int k, int y) {
    if (y < k) {
        if (k < kMinSegment) return 0;
        return CellCategory(k, stones & ((1u << k) - 1u), y);
    }
    const int pieceLength = length - k - 1;
    if (pieceLength < kMinSegment) return 0;
    return CellCategory(pieceLength, stones >> (k + 1), y - k - 1);
}

}  // namespace

int CategoryWeight(int category) {
    if (category >= 14) return 9;
    if (category >= 10) return 3;
    if (category >= 5) return 1;
    return 0;
}

int CellCategory(int length, std::uint32_t stones, int k) {
    return linerule::ShapeCategory(length, stones | (1u << k), k);
}

int CellLoss(int length, std::uint32_t stones, int k) {
    int loss = 0;
    for (int y = 0; y < length; ++y) {
        if (y == k || Holds(stones, y)) continue;
        loss += CategoryWeight(CellCategory(length, stones, y)) -
                CategoryWeight(CategoryAfterCut(length, stones, k, y));
    }
    return loss;
}

int LossGrade(int category, int loss) {
    // One row per category, one column per loss. No segment of up to fifteen
    // cells loses more than 6, 8, 10 or 12 on a cell of category 5, 7, 10 or
    // 11; the columns past that repeat the row's last grade.
    static constexpr std::array<std::array<std::int8_t, 13>, 4> kGrades{{
        {1, 1, 2, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4},      // open two
        {2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5},      // closed three
        {3, 4, 4, 5, 5, 6, 7, 8, 9, 10, 10, 10, 10},  // open three
        {3, 4, 5, 6, 7, 7, 8, 8, 9, 9, 10, 10, 10},   // four
    }};
    const int row = category == 5    ? 0
                    : category == 7  ? 1
                    : category == 10 ? 2
                    : category == 11 ? 3
                                     : -1;
    if (row < 0) return 0;
    return kGrades[row][std::clamp(loss, 0, 12)];
}

int SegmentGrade(int length, std::uint32_t stones, int k) {
    if (length < kMinSegment) return 0;
    const int category = CellCategory(length, stones, k);
    switch (category) {
        case 15:
            return 12;  // makes five
        case 14:
            return 11;  // makes an open four
        case 2:
            return 1;
        case 5:
        case 7:
        case 10:
        case 11:
            return LossGrade(category, CellLoss(length, stones, k));
        default:
            return 0;  // no five can pass through the cell
    }
}

std::uint64_t SegmentGrades(int length, std::uint32_t stones) {
    static std::array<std::vector<std::uint64_t>, linerule::kMaxSegment + 1> memo;
    if (length < kMinSegment) return 0;
    auto& byStones = memo[length];
    if (byStones.empty()) byStones.assign(std::size_t{1} << length, kUnknown);
    auto& slot = byStones[stones];
    if (slot == kUnknown) {
        std::uint64_t grades = 0;
        for (int k = 0; k < length; ++k) {
            if (!Holds(stones, k)) {
                grades |= static_cast<std::uint64_t>(SegmentGrade(length, stones, k)) << (4 * k);
            }
        }
        slot = grades;
    }
    return slot;
}

std::uint64_t DefenceEntry(std::uint32_t window, int n) {
    if (n < 1 || n > linerule::kMaxSegment) return 0;
    window &= (1u << (2 * n)) - 1u;
    if (window & (window >> 1) & 0x55555555u) return 0;  // a cell of code 3

    std::uint64_t entry = 0;
    int blackRun = 0;
    int whiteRun = 0;
    int segmentStart = 0;
    std::uint32_t segmentStones = 0;
    for (int i = 0; i <= n; ++i) {
        // Past the last cell the window's end closes the segment as a white
        // stone would, without adding to a white run.
        const std::uint32_t code = i < n ? (window >> (2 * i)) & 3u : 2u;
        blackRun = code == 1 ? blackRun + 1 : 0;
        whiteRun = code == 2 && i < n ? whiteRun + 1 : 0;
        if (blackRun >= 5 || whiteRun >= 5) return 0;
        if (code == 1) segmentStones |= 1u << (i - segmentStart);
        if (code == 2) {
            const int length = i - segmentStart;
            if (length >= kMinSegment) {
                entry |= SegmentGrades(length, segmentStones) << (4 * segmentStart);
            }
            segmentStart = i + 1;
            segmentStones = 0;
        }
    }
    return entry;
}

namespace {

// Depth-first walk over the windows of a key range, from the top cell down,
// carrying the runs, the open segment and the grades of the segments already
// closed, so that each window costs one step and a window that holds a five
// cuts off everything below it.
struct RangeWalk {
    std::uint64_t* table;
    std::uint64_t first;
    std::uint64_t last;

    // Cells above `cell` are set in `key`; the open segment runs from cell + 1
    // up to `segmentTop`; `black` holds the black stones by cell.
    void Descend(int cell, std::uint64_t key, std::uint32_t black, int segmentTop, int blackRun,
                 int whiteRun, std::uint64_t entry) const {
        if (cell < 0) {
            entry |= ClosedSegment(0, segmentTop, black);
            if (entry != 0) table[key] = entry;
            return;
        }
        const std::uint64_t span = std::uint64_t{1} << (2 * cell);
        for (std::uint32_t code = 0; code < 3; ++code) {
            const std::uint64_t low = key + code * span;
            if (low > last || low + span - 1 < first) continue;
            if (code == 0) {
                Descend(cell - 1, low, black, segmentTop, 0, 0, entry);
            } else if (code == 1) {
                if (blackRun + 1 < 5) {
                    Descend(cell - 1, low, black | (1u << cell), segmentTop, blackRun + 1, 0,
                            entry);
                }
            } else if (whiteRun + 1 < 5) {
                Descend(cell - 1, low, black, cell - 1, 0, whiteRun + 1,
                        entry | ClosedSegment(cell + 1, segmentTop, black));
            }
        }
    }

    static std::uint64_t ClosedSegment(int bottom, int top, std::uint32_t black) {
        const int length = top - bottom + 1;
        if (length < kMinSegment) return 0;
        const std::uint32_t stones = (black >> bottom) & ((1u << length) - 1u);
        return SegmentGrades(length, stones) << (4 * bottom);
    }
};

}  // namespace

void FillDefenceRange(std::uint64_t* table, int n, std::uint32_t firstKey, std::uint32_t lastKey) {
    if (n < 1 || n > linerule::kMaxSegment) return;
    const std::uint64_t last = std::min<std::uint64_t>(lastKey, (std::uint64_t{1} << (2 * n)) - 1);
    if (firstKey > last) return;
    RangeWalk{table, firstKey, last}.Descend(n - 1, 0, 0, n - 1, 0, 0, 0);
}

}  // namespace defencerule
