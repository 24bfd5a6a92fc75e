#include "tables/position/jpos_cells.h"

#include <algorithm>

#include "tables/cell/cell_records.h"

namespace jpos {

namespace {

bool InKeySet(const int* q, int n) {
    switch (n) {
        case 1:
            return true;
        case 2:
            return q[1] - q[0] <= 4;
        case 3:
            return q[2] - q[0] <= 5;
        // Two pairs of a split four; 0x4589 is left out, as no table names it.
        case 4:
            return q[0] <= 3 && q[1] == q[0] + 1 && q[2] == q[0] + 4 && q[3] == q[0] + 5;
        default:
            return false;
    }
}

// Every rising list of 1 to 4 positions from `from` on, extending q[0..n).
void Collect(int* q, int n, int from, std::vector<JPosKey>& keys) {
    if (n > 0 && InKeySet(q, n)) {
        JPosKey key = 0;
        for (int i = 0; i < n; ++i) key = Append(key, q[i]);
        keys.push_back(key);
    }
    if (n == 4) return;
    for (int next = from; next <= kWindowCells; ++next) {
        q[n] = next;
        Collect(q, n + 1, next + 1, keys);
    }
}

}  // namespace

const std::vector<JPosKey>& CellKeySet() {
    static const std::vector<JPosKey> keys = [] {
        std::vector<JPosKey> k;
        int q[4];
        Collect(q, 0, 1, k);
        std::sort(k.begin(), k.end());
        return k;
    }();
    return keys;
}

std::uint64_t JPosCellsEntry(int x, int y, int d, JPosKey key) {
    if (!std::binary_search(CellKeySet().begin(), CellKeySet().end(), key)) return 0;
    const auto line = cellrecords::LineOf(x, y, d);
    if (line.length < 5) return 0;
    const int start = std::max(0, line.position - 4);
    const int self = line.position - start + 1;
    // Window positions on the line and within four cells of the point.
    const int reach = std::min({kWindowCells, self + 4, line.length - start});
    if ((key & 0xF) > reach) return 0;  // the lowest digit is the highest position

    std::uint64_t entry = 0;
    int count = 0;
    for (JPosKey rest = key; rest != 0; rest >>= 4, ++count) {
        const auto point = cellrecords::PointOfLine(x, y, d, start + (rest & 0xF) - 1);
        entry |= static_cast<std::uint64_t>(point.x | point.y << 4) << (8 * count);
    }
    return entry | static_cast<std::uint64_t>(count) << 32;
}

}  // namespace jpos
