#include "tables/position/life_jpos.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tables/line/line_rule.h"
#include "tables/position/create.h"
#include "tables/position/position_tables.h"
#include "tests/tables/position/window_text.h"

namespace {

using testwindow::kBlack;
using testwindow::kWhite;
using testwindow::SwapColours;
using testwindow::WindowOf;

class LifeJPos : public testing::Test {
protected:
    static void SetUpTestSuite() { static CCreate tables; }
};

TEST_F(LifeJPos, EdgeRows) {
    const struct {
        const char* window;
        int offLine;
        int value;
    } rows[] = {
        {"...oo....", 0, 0x2367},  // an open two: 2, 3, 6, 7 make open threes
        {"....oo...", 0, 0x3478},
        {".o..o....", 0, 0x34},   // grade 5: only 3 and 4 make an open three
        {"..o.o....", 0, 0x246},  // split threes on 2 and 6, straight on 4
        {"x..oo....", 0, 0x367},  // the opponent on 1 spoils 2
        {"...ooox..", 0, 0x23},   // a closed three: its fours
        {"x.ooo.x..", 0, 0x26},
        {"..o.o..oo", 0, 0x2467},  // a list the board-cell table does not hold
        {"....o....", 0, 0},       // a lone stone has grade 2
        {"...oo.o..", 0, 0},       // already an open three
        {"....oo...", 1, 0x347},   // position 9 is the line's end
        {"...oo....", 1, 0x2367},  // candidates 4 and 5 agree
        {".o.o.....", 1, 0x35},    // the point stands at position 4
        {"ooo......", 4, 0x45},    // a five-cell line: the fours of a closed three
        {"..ooo....", 4, 0x12},
        // Own stones on both sides of the new one, or a short frame: every
        // follow-up is listed, the far ones included.
        {"..o.o.o..", 0, 0x2468},
        {".o..o..o.", 0, 0x3467},
        {".o..o.o..", 0, 0x3468},
        {"o..oo..o.", 0, 0x2367},
        {"....oo.o.", 1, 0x347},
        {"....o.oo.", 1, 0x46},
        {"oo.o.....", 1, 0x35},
        {".ooo.....", 4, 0x15},
        // A stone beyond the point's reach leaves no entry.
        {"...oo...o", 1, 0},
        {"ooo.....o", 4, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.window << " / " << row.offLine);
        EXPECT_EQ(BLifeJPos[WindowOf(row.window, kWhite)][row.offLine], row.value);
        EXPECT_EQ(RLifeJPos[WindowOf(row.window, kBlack)][row.offLine], row.value);
    }
}

// Grade that the line rule gives the point's stone, taken away again.
int StoneGrade(std::uint32_t window, int offLine) {
    const int frame = 9 - offLine;
    for (int q = 5; q >= 5 - offLine; --q) {
        if (jpos::At(window, q) != kWhite) continue;
        const auto entry = linerule::MakeLineEntry(jpos::With(window, q, 0), frame, kWhite);
        const int grade = static_cast<int>(entry >> (4 * (q - 1))) & 0xF;
        if (grade == 5 || grade == 7 || grade == 9) return grade;
    }
    return 0;
}

TEST_F(LifeJPos, CountsListsAndColourTwins) {
    std::map<int, int> perOffLine, perGrade, perLength;
    std::set<int> lists;
    int unheld = 0;
    for (std::uint32_t w = 0; w < jpos::kLifeWindows; ++w) {
        for (int j = 0; j <= 4; ++j) {
            const std::uint32_t twin = SwapColours(w);
            if (twin < jpos::kLifeWindows) {
                ASSERT_EQ(RLifeJPos[twin][j], BLifeJPos[w][j]) << std::hex << w << " " << j;
            }
            const int key = BLifeJPos[w][j];
            if (key == 0) continue;
            ++perOffLine[j];
            ++perGrade[StoneGrade(w, j)];
            ++perLength[jpos::DigitCount(key)];
            lists.insert(key);
            if (key == 0x2467 || key == 0x2468 || key == 0x3467 || key == 0x3468) ++unheld;
            // Every follow-up is an empty cell within the point's reach.
            for (int rest = key; rest != 0; rest >>= 4) {
                ASSERT_LE(rest & 0xF, 9 - j);
                ASSERT_EQ(jpos::At(w, rest & 0xF), 0);
            }
        }
    }
    EXPECT_EQ(perOffLine, (std::map<int, int>{{0, 1026}, {1, 488}, {2, 166}, {3, 44}, {4, 10}}));
    EXPECT_EQ(perGrade, (std::map<int, int>{{5, 201}, {7, 1356}, {9, 177}}));
    EXPECT_EQ(perLength, (std::map<int, int>{{2, 1510}, {3, 180}, {4, 44}}));
    EXPECT_EQ(lists,
              (std::set<int>{0x12,   0x13,   0x14,  0x15,  0x23,  0x236, 0x2367, 0x24,   0x246,
                             0x2467, 0x2468, 0x25,  0x256, 0x26,  0x34,  0x346,  0x3467, 0x3468,
                             0x347,  0x3478, 0x35,  0x356, 0x357, 0x36,  0x367,  0x37,   0x45,
                             0x46,   0x467,  0x468, 0x47,  0x478, 0x48,  0x56,   0x57,   0x58,
                             0x67,   0x68,   0x69,  0x78,  0x79,  0x89}));
    EXPECT_EQ(unheld, 16);
}

}  // namespace
