#include "tables/defence/defence_rule.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "tables/line/shape_rule.h"

namespace defencerule {

namespace {

constexpr int kMinSegment = 5;

bool Holds(std::uint32_t stones, int i) { return (stones >> i) & 1u; }

// One value for every stone pattern of a segment of `length` cells, all
// computed by `rule` the first time that length is asked for.
template <class T, T (*rule)(int, std::uint32_t)>
const T* ByStones(int length) {
    static std::array<std::vector<T>, linerule::kMaxSegment + 1> memo;
    auto& values = memo[length];
    if (values.empty()) {
        // Built aside: the rule may ask for other lengths of this memo.
        std::vector<T> fresh(std::size_t{1} << length);
        for (std::uint32_t stones = 0; stones < fresh.size(); ++stones) {
            fresh[stones] = rule(length, stones);
        }
        values = std::move(fresh);
    }
    return values.data();
}

// What black's empty cells of a segment weigh together; a segment too short
// for a five weighs nothing.
int WeighSegment(int length, std::uint32_t stones) {
    if (length < kMinSegment) return 0;
    int weight = 0;
    for (int y = 0; y < length; ++y) {
        if (!Holds(stones, y)) weight += CategoryWeight(CellCategory(length, stones, y));
    }
    return weight;
}

int SegmentWeight(int length, std::uint32_t stones) {
    return ByStones<int, WeighSegment>(length)[stones];
}

std::uint64_t GradeSegment(int length, std::uint32_t stones) {
    std::uint64_t grades = 0;
    for (int k = 0; k < length; ++k) {
        if (!Holds(stones, k)) {
            grades |= static_cast<std::uint64_t>(SegmentGrade(length, stones, k)) << (4 * k);
        }
    }
    return grades;
}

// SegmentGrades of every length up to n, by length and then stones.
using GradeTables = std::array<const std::uint64_t*, linerule::kMaxSegment + 1>;

const GradeTables& GradesUpTo(int n) {
    static GradeTables tables{};
    if (tables[n] == nullptr) {
        for (int length = 0; length <= n; ++length) {
            tables[length] = ByStones<std::uint64_t, GradeSegment>(length);
        }
    }
    return tables;
}

// A window read from its top cell down, one cell at a time: the grades of
// the segments that a white stone has already closed, and the black stones
// of the open segment below the last white stone (bit 0 the cell read last).
class WindowScan {
public:
    // Reads `cell`, which holds `code`; false once the window holds five
    // stones of one colour in a row or a cell of code 3, which empty it.
    bool Read(int cell, std::uint32_t code, const GradeTables& grades) {
        switch (code) {
            case 0:
                stones_ <<= 1;
                ++length_;
                whiteRun_ = 0;
                return true;
            case 1:
                stones_ = (stones_ << 1) | 1u;
                ++length_;
                whiteRun_ = 0;
                return (stones_ & 0x1Fu) != 0x1Fu;
            case 2:
                entry_ |= grades[length_][stones_] << (4 * (cell + 1));
                stones_ = 0;
                length_ = 0;
                return ++whiteRun_ < 5;
            default:
                return false;
        }
    }

    // The entry once cell 0 is read: the window's end closes the open
    // segment as a white stone would.
    std::uint64_t Entry(const GradeTables& grades) const {
        return entry_ | grades[length_][stones_];
    }

private:
    std::uint64_t entry_ = 0;
    std::uint32_t stones_ = 0;
    int length_ = 0;
    int whiteRun_ = 0;
};

// Depth-first walk over the windows of a key range, from the top cell down:
// the windows that share their upper cells share the scan of those cells,
// and a five cuts off every window below it.
struct RangeWalk {
    std::uint64_t* table;
    std::uint64_t first;
    std::uint64_t last;
    GradeTables grades;

    // The cells above `cell` are set in `key` and read in `above`. kWhole:
    // every key below lies in the range.
    template <bool kWhole>
    void Descend(int cell, std::uint64_t key, const WindowScan& above) const {
        const std::uint64_t span = std::uint64_t{1} << (2 * cell);
        // Unrolled, so that each child's read sees its code as a constant.
#pragma GCC unroll 3
        for (std::uint32_t code = 0; code < 3; ++code) {
            const std::uint64_t low = key + code * span;
            const std::uint64_t high = low + span - 1;
            if (!kWhole && (low > last || high < first)) continue;
            WindowScan scan = above;
            if (!scan.Read(cell, code, grades)) continue;
            if (cell == 0) {
                const std::uint64_t entry = scan.Entry(grades);
                if (entry != 0) table[low] = entry;
            } else if (kWhole || (low >= first && high <= last)) {
                Descend<true>(cell - 1, low, scan);
            } else {
                Descend<false>(cell - 1, low, scan);
            }
        }
    }
};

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
    // Black's other empty cells weigh the segment's total less k's own share;
    // once white holds k they weigh what the two pieces around k keep.
    const int own = Holds(stones, k) ? 0 : CategoryWeight(CellCategory(length, stones, k));
    const int kept = SegmentWeight(k, stones & ((1u << k) - 1u)) +
                     SegmentWeight(length - k - 1, stones >> (k + 1));
    return SegmentWeight(length, stones) - own - kept;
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
    return ByStones<std::uint64_t, GradeSegment>(length)[stones];
}

std::uint64_t DefenceEntry(std::uint32_t window, int n) {
    if (n < 1 || n > linerule::kMaxSegment) return 0;
    const GradeTables& grades = GradesUpTo(n);
    WindowScan scan;
    for (int cell = n - 1; cell >= 0; --cell) {
        if (!scan.Read(cell, (window >> (2 * cell)) & 3u, grades)) return 0;
    }
    return scan.Entry(grades);
}

void FillDefenceRange(std::uint64_t* table, int n, std::uint32_t firstKey, std::uint32_t lastKey) {
    if (n < 1 || n > linerule::kMaxSegment) return;
    const std::uint64_t last = std::min<std::uint64_t>(lastKey, (std::uint64_t{1} << (2 * n)) - 1);
    if (firstKey > last) return;
    RangeWalk{table, firstKey, last, GradesUpTo(n)}.Descend<false>(n - 1, 0, WindowScan{});
}

}  // namespace defencerule
