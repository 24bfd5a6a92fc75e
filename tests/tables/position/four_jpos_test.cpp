/*
 * Checks the four tables that a CJPOS2 builds: BFourJPos read with white as the side being rated,
 * RFourJPos with black. Each index is a nine-point window of two-bit codes, 262144 in all. Written
 * rows fix expected values for chosen windows, then a full sweep checks colour symmetry, the total
 * number of entries and the spread of values.
 */
#include <gtest/gtest.h>

#include <map>

#include "tables/position/jpos2.h"
#include "tables/position/position_tables.h"
#include "tests/tables/position/window_text.h"

namespace {

using testwindow::kBlack;
using testwindow::kWhite;
using testwindow::SwapColours;
using testwindow::WindowOf;

class FourJPos : public testing::Test {
protected:
    // The function-local static builds the tables once, before the first test of the suite, and
    // keeps them for the rest of the run.
    static void SetUpTestSuite() { static CJPOS2 tables; }
};

TEST_F(FourJPos, TellingRowsForBothSides) {
    struct Row {
        const char* window;
        std::uint32_t whiteCode;
        std::uint32_t blackCode;
        int value;
    };
    const Row rows[] = {
        {"oooo-----", 0x000AA, 0x00055, 5},  // empty centre completes five
        {"xooo-o---", 0x008A9, 0x00456, 5},
        {"-oooo----", 0x002A8, 0x00154, 1},  // straight four: the lower end
        {"----oooo-", 0x0AA00, 0x05500, 4},
        {"xoooo----", 0x002A9, 0x00156, 6},  // lower end blocked
        {"xoooo-x--", 0x012A9, 0x02156, 6},
        {"---xoooo-", 0x0AA40, 0x05580, 9},
        {"ooo-o----", 0x0022A, 0x00115, 4},  // the gap of a broken four
        {"o-ooo----", 0x002A2, 0x00151, 2},
        {"oo-oo-oo-", 0x0A28A, 0x05145, 3},  // two fours: the lower five point
        {"--o-oo-o-", 0x08A20, 0x04510, 0},
        {"ooooo----", 0x002AA, 0x00155, 0},  // a five already stands
        {"----ooooo", 0x2AA00, 0x15500, 0},
        {"----x----", 0x00100, 0x00200, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.window);
        // Checking the encoding first separates a wrong hex code in a row from a wrong table
        // value; "oooo-----" puts white's 2 in positions 0 to 3, giving 0xAA.
        ASSERT_EQ(WindowOf(row.window, kWhite), row.whiteCode);
        ASSERT_EQ(WindowOf(row.window, kBlack), row.blackCode);
        EXPECT_EQ(BFourJPos[row.whiteCode], row.value);
        EXPECT_EQ(RFourJPos[row.blackCode], row.value);
    }
}

TEST_F(FourJPos, CountsValuesAndColourTwins) {
    std::map<int, int> histogram;
    int count = 0;
    std::uint32_t highest = 0;
    for (std::uint32_t w = 0; w < 262144; ++w) {
        ASSERT_EQ(RFourJPos[w], BFourJPos[SwapColours(w)]) << std::hex << w;
        if (BFourJPos[w] == 0) continue;
        ++count;
        ++histogram[BFourJPos[w]];
        highest = w;
        // Code 3 never carries an entry.
        EXPECT_EQ((w & (w >> 1)) & 0x15555u, 0u) << std::hex << w;
    }
    // The histogram below adds up to this total: 54 + 108 + 162 + 216 + 297 + 176 + 123 + 72 + 27
    // = 1235.
    EXPECT_EQ(count, 1235);
    EXPECT_LT(highest, 0x2AAABu);
    const std::map<int, int> expected = {{1, 54},  {2, 108}, {3, 162}, {4, 216}, {5, 297},
                                         {6, 176}, {7, 123}, {8, 72},  {9, 27}};
    EXPECT_EQ(histogram, expected);
}

}  // namespace
