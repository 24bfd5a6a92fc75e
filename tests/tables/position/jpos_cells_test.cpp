#include "tables/position/jpos_cells.h"

#include <gtest/gtest.h>

#include <map>

#include "tables/position/jpos3.h"
#include "tables/position/position_tables.h"

namespace {

class JPosCellsTable : public testing::Test {
protected:
    static void SetUpTestSuite() { static CJPOS3 tables; }

    static std::uint64_t At(int x, int y, int d, int key) { return JPosCells[15 * y + x][d][key]; }
    static int Count(std::uint64_t entry) { return static_cast<int>(entry >> 32); }
};

constexpr std::uint64_t Entry(int count, std::uint32_t bytes) {
    return std::uint64_t{static_cast<std::uint32_t>(count)} << 32 | bytes;
}

TEST_F(JPosCellsTable, WorkedEntriesAndEdges) {
    const struct {
        int x, y, d, key;
        std::uint64_t entry;
    } cases[] = {
        {7, 7, 1, 0x126, Entry(3, 0x737478)},
        {7, 7, 2, 0x15, Entry(2, 0x3777)},
        {7, 7, 3, 0x1256, Entry(4, 0x33447788)},
        {7, 7, 4, 0x3478, Entry(4, 0x596895A4)},
        {4, 0, 4, 0x15, Entry(2, 0x440)},  // a five-cell anti-diagonal
        {14, 14, 3, 0x345, Entry(3, 0xCCDDEE)},
        {0, 0, 1, 0x1, Entry(1, 0)},  // the point (0, 0) itself: only the count shows it
        {0, 0, 1, 0x6, 0},            // five cells from the point
        {3, 0, 1, 0x89, 0},           // position 9 is five cells from the point
        {3, 0, 1, 0x348, Entry(3, 0x020307)},
        {14, 7, 1, 0x16, 0},  // outside the key set
        {7, 7, 1, 0x127, 0},
        {7, 7, 1, 0x2368, 0},
        {7, 7, 1, 0x2467, 0},  // life lists the table does not hold
        {7, 7, 1, 0x2468, 0},
        {7, 7, 1, 0x3467, 0},
        {7, 7, 1, 0x3468, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.x << "," << c.y << " d" << c.d << " 0x" << std::hex << c.key);
        EXPECT_EQ(At(c.x, c.y, c.d, c.key), c.entry);
    }
}

TEST_F(JPosCellsTable, KeySet) {
    const auto& keys = jpos::CellKeySet();
    EXPECT_EQ(keys.size(), 88u);
    EXPECT_EQ(keys.back(), 0x3478);
    // The split four's pair 4, 5, 8, 9 lies past the table's keys.
    EXPECT_EQ(jpos::JPosCellsEntry(7, 7, 1, 0x4589), 0u);
    std::map<int, int> perLength;
    for (const auto key : keys) ++perLength[jpos::DigitCount(key)];
    EXPECT_EQ(perLength, (std::map<int, int>{{1, 9}, {2, 26}, {3, 50}, {4, 3}}));
}

TEST_F(JPosCellsTable, EntriesPerPointAndDirection) {
    // Entries of one point and direction, by how far the window reaches.
    std::map<int, int> pairsPerEntries;
    std::map<int, int> perCount;
    int total = 0;
    for (int c = 0; c < 225; ++c) {
        for (int key = 0; key < 13440; ++key) ASSERT_EQ(JPosCells[c][0][key], 0u);
        for (int d = 1; d <= 4; ++d) {
            EXPECT_EQ(JPosCells[c][d][0], 0u);
            int entries = 0;
            for (int key = 0; key < 13440; ++key) {
                const auto entry = JPosCells[c][d][key];
                if (entry == 0) continue;
                ++entries;
                ++perCount[Count(entry)];
                ASSERT_EQ(Count(entry), jpos::DigitCount(key));
            }
            ++pairsPerEntries[entries];
            total += entries;
        }
    }
    EXPECT_EQ(total, 53192);
    EXPECT_EQ(perCount, (std::map<int, int>{{1, 6300}, {2, 16600}, {3, 28600}, {4, 1692}}));
    EXPECT_EQ(pairsPerEntries,
              (std::map<int, int>{{0, 40}, {25, 156}, {41, 144}, {57, 132}, {73, 120}, {88, 308}}));
}

TEST_F(JPosCellsTable, EntriesFollowTheReachAlongALine) {
    auto entries = [](int x, int y, int d) {
        int n = 0;
        for (int key = 0; key < 13440; ++key) n += JPosCells[15 * y + x][d][key] != 0;
        return n;
    };
    // Down a column: 0 to 3 cells from the nearer end reach 5 to 8 positions.
    const int column[15] = {25, 41, 57, 73, 88, 88, 88, 88, 88, 88, 88, 73, 57, 41, 25};
    for (int y = 0; y < 15; ++y) EXPECT_EQ(entries(6, y, 2), column[y]) << y;
    EXPECT_EQ(entries(14, 7, 1), 25);  // positions 6 to 9 lie past the row
    // Every point of the four five-cell lines.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(entries(10 + i, i, 3), 25);
        EXPECT_EQ(entries(i, 10 + i, 3), 25);
        EXPECT_EQ(entries(4 - i, i, 4), 25);
        EXPECT_EQ(entries(14 - i, 10 + i, 4), 25);
    }
    EXPECT_EQ(entries(0, 0, 4), 0);  // lines of one point
    EXPECT_EQ(entries(14, 0, 3), 0);
}

}  // namespace
