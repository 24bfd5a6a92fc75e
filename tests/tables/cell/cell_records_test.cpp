#include "tables/cell/cell_records.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "tables/cell/jpos1.h"

namespace {

using cellrecords::CellBitPos;
using cellrecords::OffLineCount;
using cellrecords::WindowShift;

class CellRecords : public testing::Test {
protected:
    static void SetUpTestSuite() { static CJPOS1 tables; }
};

TEST_F(CellRecords, EdgePoints) {
    const struct {
        int x, y;
        std::array<int, 4> lines;
        std::array<int, 4> shifts;
    } points[] = {
        {0, 0, {0, 0, 10, 0}, {0x400, 0x400, 0x400, 0}},  // one-point anti-diagonal
        {14, 0, {0, 14, 0, 10}, {0x1C414, 0x400, 0, 0x400}},
        {7, 7, {7, 7, 10, 10}, {0xE006, 0xE006, 0xE006, 0xE006}},
    };
    for (const auto& p : points) {
        const int cell = 15 * p.y + p.x;
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(CellLines[cell][0], 0);
        EXPECT_EQ(CellShifts[cell][0], 0);
        for (int d = 1; d <= 4; ++d) {
            EXPECT_EQ(CellLines[cell][d], p.lines[d - 1]) << "d" << d;
            EXPECT_EQ(CellShifts[cell][d], p.shifts[d - 1]) << std::hex << "d" << d;
        }
    }
    const struct {
        int x, y, d, line, shifts;
    } entries[] = {
        {10, 0, 3, 0, 0x400},     // diagonal 0, a real five-point line
        {11, 0, 3, 0, 0},         // a four-point diagonal
        {4, 14, 3, 20, 0x8400},   // diagonal 20, five points, position 4
        {4, 14, 4, 14, 0x1440C},  // anti-diagonal 14, eleven points, position 10
        {2, 7, 1, 7, 0x4200},     // row cells 0-8, the point at window position 3
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << " d" << e.d);
        EXPECT_EQ(CellLines[15 * e.y + e.x][e.d], e.line);
        EXPECT_EQ(CellShifts[15 * e.y + e.x][e.d], e.shifts);
    }
}

TEST_F(CellRecords, OffLineCountAlongEveryLength) {
    // Anti-diagonal X + Y = s has 15 - |s - 14| cells; walk it from its first.
    const std::array<const char*, 11> expected = {
        "44444",         "433334",         "4322234",        "43211234",
        "432101234",     "4321001234",     "43210001234",    "432100001234",
        "4321000001234", "43210000001234", "432100000001234"};
    for (int length = 5; length <= 15; ++length) {
        const int s = length - 1;  // lines X + Y = 4 .. 14
        std::string counts;
        for (int y = 0; y <= s; ++y) {
            counts += static_cast<char>('0' + OffLineCount(CellShifts[15 * y + (s - y)][4]));
        }
        EXPECT_EQ(counts, expected[length - 5]) << length;
    }
}

// Every point of every line of five or more: a lone stone at line position q
// shows up in the cut window exactly at q - start + 1, and the first
// 9 - OffLineCount positions are the line cells within four of the point.
TEST_F(CellRecords, WindowCutMatchesTheLine) {
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            for (int d = 1; d <= 4; ++d) {
                const auto line = cellrecords::LineOf(x, y, d);
                const auto word = CellShifts[15 * y + x][d];
                if (line.length < 5) {
                    EXPECT_EQ(word, 0);
                    continue;
                }
                SCOPED_TRACE(testing::Message() << x << "," << y << " d" << d);
                const auto self = cellrecords::PointOfLine(x, y, d, line.position);
                ASSERT_EQ(self.x, x);
                ASSERT_EQ(self.y, y);
                ASSERT_EQ(CellBitPos(word), 2 * line.position);
                const int reach = 9 - OffLineCount(word);
                const int start = WindowShift(word) / 2;
                for (int q = 0; q < line.length; ++q) {
                    const std::uint32_t code = 1u << (2 * q);
                    const std::uint32_t window = (code >> WindowShift(word)) & 0x3FFFF;
                    const int slot = q - start + 1;
                    const bool inWindow = slot >= 1 && slot <= 9;
                    EXPECT_EQ(window, inWindow ? 1u << (2 * (slot - 1)) : 0u) << q;
                    EXPECT_EQ(inWindow && slot <= reach, std::abs(q - line.position) <= 4) << q;
                }
                EXPECT_EQ((line.position < 4 ? line.position : 4) + 1, line.position - start + 1);
            }
        }
    }
}

}  // namespace
