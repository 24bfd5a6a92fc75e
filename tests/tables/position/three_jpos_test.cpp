#include <gtest/gtest.h>

#include <map>

#include "tables/cell/cell_records.h"
#include "tables/cell/jpos1.h"
#include "tables/position/jpos2.h"
#include "tables/position/position_tables.h"
#include "tests/tables/position/window_text.h"

namespace {

using testwindow::kBlack;
using testwindow::kWhite;
using testwindow::SwapColours;
using testwindow::WindowOf;

class ThreeJPos : public testing::Test {
protected:
    static void SetUpTestSuite() { static CJPOS2 tables; }

    static void ExpectBothSides(const char* window, int value) {
        SCOPED_TRACE(window);
        EXPECT_EQ(BThreeJPos[WindowOf(window, kWhite)], value);
        EXPECT_EQ(RThreeJPos[WindowOf(window, kBlack)], value);
    }
};

TEST_F(ThreeJPos, EdgeCases) {
    const struct {
        const char* window;
        int value;
    } cases[] = {
        {".........", 0},     {"oooox....", 0},  // opponent on the centre
        {"..ooo....", 0x26},  {"x.ooo....", 0x267}, {"..ooo.x..", 0x126},
        {"x.ooo.x..", 0},     {"o.ooo.o..", 0},  // both far ends own
        {"o.ooo....", 0x26},                     // an own far end counts open
        {"o.ooo.x..", 0},                        // the one open far end holds a stone
        {".ooo.....", 0x15},  {".ooo.o...", 0},  // a stone on the centre would make five
        {".ooo.x...", 0},     {"...x.ooo.", 0},  // the one open far end lies outside
        {"ooo......", 0},                        // an answer cell would lie outside
        {"......ooo", 0},     {"...oooo..", 0},  // no three with both neighbours empty
        {"..oo.o...", 0x257}, {".oo.o....", 0x146}, {".o.oo.o..", 0x136},  // not 0x368
        {".oo.o.oo.", 0x146},                                              // not 0x469
    };
    for (const auto& c : cases) ExpectBothSides(c.window, c.value);
}

TEST_F(ThreeJPos, ThreesAtTheBoardEdgeCutFromARow) {
    static CJPOS1 cells;
    // White on row cells 1-3, cells 0, 4 and 5 empty: every stone's window is
    // the row's first nine cells, answered on cells 0 and 4 although the
    // edge closes the three.
    const std::uint32_t low = 2u << 2 | 2u << 4 | 2u << 6;
    for (int x = 1; x <= 3; ++x) {
        const auto word = CellShifts[x][1];
        EXPECT_EQ(BThreeJPos[(low >> cellrecords::WindowShift(word)) & 0x3FFFF], 0x15) << x;
    }
    // White on columns 11-13: column 12 cuts columns 8-16, the last two past
    // the edge read empty, and is answered on columns 10 and 14, not 9.
    const std::uint32_t high = 2u << 22 | 2u << 24 | 2u << 26;
    EXPECT_EQ(BThreeJPos[(high >> cellrecords::WindowShift(CellShifts[12][1])) & 0x3FFFF], 0x37);
}

TEST_F(ThreeJPos, ValuesCountsAndColourTwins) {
    std::map<int, int> perValue;
    int ownCentre = 0;
    int emptyCentre = 0;
    for (std::uint32_t w = 0; w < 262144; ++w) {
        ASSERT_EQ(RThreeJPos[w], BThreeJPos[SwapColours(w)]) << std::hex << w;
        if (BThreeJPos[w] == 0) continue;
        ++perValue[BThreeJPos[w]];
        const int centre = (w >> 8) & 3;
        ASSERT_NE(centre, kBlack) << std::hex << w;
        ++(centre == kWhite ? ownCentre : emptyCentre);
    }
    EXPECT_EQ(ownCentre, 290);
    EXPECT_EQ(emptyCentre, 108);
    // Each shape's windows, less those where a smaller key of a second
    // split three stands (0x368, 0x469 and 0x479).
    const std::map<int, int> expected = {
        {0x15, 27},  {0x59, 27},  {0x257, 27}, {0x358, 27}, {0x26, 27},  {0x267, 9}, {0x126, 9},
        {0x37, 27},  {0x378, 9},  {0x237, 9},  {0x48, 27},  {0x489, 9},  {0x348, 9}, {0x146, 27},
        {0x136, 27}, {0x247, 27}, {0x368, 24}, {0x469, 26}, {0x479, 24},
    };
    EXPECT_EQ(perValue, expected);
}

}  // namespace
