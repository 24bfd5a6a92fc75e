// Every line of 5 to 11 points and every content of it: where white's line
// grade names a threat, the window cut through CellShifts, looked up in the
// position tables and resolved through JPosCells, must name empty points of
// that same line (and for a four, the point that completes five).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "tables/cell/cell_records.h"
#include "tables/cell/jpos1.h"
#include "tables/line/line_rule.h"
#include "tables/position/create.h"
#include "tables/position/jpos2.h"
#include "tables/position/jpos3.h"
#include "tables/position/life_jpos.h"
#include "tables/position/position_tables.h"

namespace {

constexpr int kWhite = 2;

struct Line {
    int x0, y0, d;  // its first point and direction
    int number, length;
};

struct Sweep {
    const Line& line;
    std::uint32_t code;  // the line's LineCode, the threat stone placed if any
    int position;        // of the threat point

    int At(int q) const { return (code >> (2 * q)) & 3; }

    // The JPosCells word of the threat point for `key`, each named point
    // checked to be an empty point of this line; returns their line positions.
    std::vector<int> Resolve(int key) const {
        const auto p = cellrecords::PointOfLine(line.x0, line.y0, line.d, position);
        const auto entry = JPosCells[15 * p.y + p.x][line.d][key];
        std::vector<int> named;
        for (int i = 0; i < static_cast<int>(entry >> 32); ++i) {
            const int byte = static_cast<int>(entry >> (8 * i)) & 0xFF;
            const auto on = cellrecords::LineOf(byte & 0xF, byte >> 4, line.d);
            EXPECT_EQ(on.number, line.number) << "named point off the line";
            EXPECT_EQ(At(on.position), 0) << "named point not empty";
            named.push_back(on.position);
        }
        return named;
    }
};

int RunThrough(std::uint32_t code, int length, int q) {
    int n = 1;
    for (int i = q - 1; i >= 0 && ((code >> (2 * i)) & 3) == kWhite; --i) ++n;
    for (int i = q + 1; i < length && ((code >> (2 * i)) & 3) == kWhite; ++i) ++n;
    return n;
}

class PositionSweep : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static CJPOS1 cells;
        static CJPOS2 windows;
        static CJPOS3 boardCells;
        static CCreate life;
    }
};

TEST_F(PositionSweep, ThreatsResolveToEmptyPointsOfTheirLine) {
    std::vector<Line> lines;
    for (int length = 5; length <= 11; ++length) {
        const int k = 15 - length;
        for (const auto& [x0, y0, d] : {std::array{k, 0, 3}, std::array{0, k, 3},
                                        std::array{length - 1, 0, 4}, std::array{14, k, 4}}) {
            const auto line = cellrecords::LineOf(x0, y0, d);
            ASSERT_EQ(line.length, length);
            lines.push_back({x0, y0, d, line.number, length});
        }
    }
    int checked[16] = {};
    for (const auto& line : lines) {
        SCOPED_TRACE(testing::Message()
                     << "line from " << line.x0 << "," << line.y0 << " d" << line.d);
        int digits[11] = {};
        std::uint32_t code = 0;
        for (;;) {
            const auto entry = linerule::MakeLineEntry(code, line.length, kWhite);
            for (int p = 0; p < line.length && entry != linerule::FiveMarker; ++p) {
                const int grade = static_cast<int>(entry >> (4 * p)) & 0xF;
                if (grade < 5 || grade == 15) continue;
                const auto point = cellrecords::PointOfLine(line.x0, line.y0, line.d, p);
                const int cell = 15 * point.y + point.x;
                ASSERT_EQ(CellLines[cell][line.d], line.number);
                const auto word = CellShifts[cell][line.d];
                const std::uint32_t placed = code | kWhite << cellrecords::CellBitPos(word);
                auto cut = [&](std::uint32_t c) {
                    return (c >> cellrecords::WindowShift(word)) & 0x3FFFF;
                };
                ++checked[grade];
                if (grade == 14) {
                    // An open-four threat: the answers include the point itself.
                    const auto named = Sweep{line, code, p}.Resolve(BThreeJPos[cut(code)]);
                    ASSERT_TRUE(named.size() == 2 || named.size() == 3) << std::hex << code << p;
                    EXPECT_NE(std::find(named.begin(), named.end(), p), named.end());
                } else if (grade == 10) {
                    const auto named = Sweep{line, placed, p}.Resolve(BThreeJPos[cut(placed)]);
                    ASSERT_TRUE(named.size() == 2 || named.size() == 3) << std::hex << code << p;
                } else if (grade == 11) {
                    const auto named = Sweep{line, placed, p}.Resolve(BFourJPos[cut(placed)]);
                    ASSERT_EQ(named.size(), 1u) << std::hex << code << " " << p;
                    const std::uint32_t five = placed | kWhite << (2 * named[0]);
                    EXPECT_GE(RunThrough(five, line.length, p), 5) << std::hex << code << p;
                } else if (grade == 5 || grade == 7 || grade == 9) {
                    const auto window = cut(placed);
                    ASSERT_LT(window, static_cast<std::uint32_t>(jpos::kLifeWindows));
                    const int off = cellrecords::OffLineCount(word);
                    const int key = BLifeJPos[window][off];
                    const auto named = Sweep{line, placed, p}.Resolve(key);
                    for (const int q : named) EXPECT_LE(std::abs(q - p), 4);
                    // Only stones beyond the point's reach leave it without a list.
                    if ((window >> (2 * (9 - off))) == 0) {
                        EXPECT_NE(key, 0) << std::hex << code;
                    }
                }
            }
            int i = 0;
            while (i < line.length && digits[i] == 2) {
                digits[i] = 0;
                code &= ~(3u << (2 * i));
                ++i;
            }
            if (i == line.length) break;
            ++digits[i];
            code += 1u << (2 * i);
        }
    }
    for (const int grade : {5, 7, 9, 10, 11, 14}) EXPECT_GT(checked[grade], 0) << grade;
}

}  // namespace
