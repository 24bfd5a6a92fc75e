#include "tables/line/demo_codes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tables/line/line_table_objects.h"

namespace {

struct Click {
    int x, y;
};

// The click register of refused first clicks: X in the high and Y in the low
// nibble of a byte, the first click in bits 40-47, each next one a byte lower,
// the sixth and every later one in bits 0-7.
class ClickRegister {
public:
    std::uint64_t Refuse(Click c) {
        bits_ |= (static_cast<std::uint64_t>(c.x) << shift_) |
                 (static_cast<std::uint64_t>(c.y) << (shift_ - 4));
        shift_ = shift_ > 8 ? shift_ - 8 : 4;
        return bits_;
    }

private:
    std::uint64_t bits_ = 0;
    int shift_ = 44;
};

// Each code is entered by its own sequence of six refused first clicks and
// by no shorter part of any sequence.
TEST(DemoCodes, EachIsMadeBySixRefusedFirstClicks) {
    CBGS8 object;
    const std::vector<Click> sequences[3] = {
        {{0, 0}, {14, 0}, {14, 14}, {0, 14}, {7, 0}, {7, 14}},
        {{7, 0}, {14, 7}, {7, 14}, {0, 7}, {0, 0}, {14, 14}},
        {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}},
    };
    for (int code = 0; code < 3; ++code) {
        ClickRegister reg;
        for (std::size_t i = 0; i < sequences[code].size(); ++i) {
            const Click c = sequences[code][i];
            ASSERT_FALSE(c.x == 7 && c.y == 7) << "the centre is never refused";
            const std::uint64_t bits = reg.Refuse(c);
            for (int other = 0; other < 3; ++other) {
                const bool last = i + 1 == sequences[code].size();
                EXPECT_EQ(bits == DemoCodes[other], last && other == code)
                    << "sequence " << code << " click " << i << " code " << other;
            }
        }
    }
    EXPECT_NE(DemoCodes[0], 0u);
    EXPECT_NE(DemoCodes[0], DemoCodes[1]);
    EXPECT_NE(DemoCodes[1], DemoCodes[2]);
    EXPECT_NE(DemoCodes[0], DemoCodes[2]);
}

}  // namespace
