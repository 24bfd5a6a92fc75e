// The class chains of BDS12 and BDS13: building an object of a class of the
// chain fills the ranges of that class and of its bases, and no other key.
// Runs in its own program, since it needs the tables empty at the start.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "tables/defence/bds_long.h"

namespace {

// Entries per range, counted over the keys whose cells hold 0, 1 or 2.
std::vector<int> EntriesPerRange(const std::uint64_t* table, int cells,
                                 std::span<const BDSKeyRange> ranges) {
    std::vector<int> entries(ranges.size(), 0);
    int outside = 0;
    std::uint32_t count = 1;
    for (int i = 0; i < cells; ++i) count *= 3;
    for (std::uint32_t n = 0; n < count; ++n) {
        std::uint32_t key = 0;
        for (std::uint32_t rest = n, i = 0; rest != 0; rest /= 3, ++i) key |= (rest % 3) << (2 * i);
        if (table[key] == 0) continue;
        bool inside = false;
        for (std::size_t r = 0; r < ranges.size(); ++r) {
            if (key >= ranges[r].first && key <= ranges[r].last) {
                ++entries[r];
                inside = true;
            }
        }
        outside += !inside;
    }
    entries.push_back(outside);
    return entries;
}

struct Chain {
    const char* name;
    std::uint64_t* table;
    int cells;
    std::span<const BDSKeyRange> ranges;
    std::vector<int> entries;                  // per range
    std::vector<std::function<void()>> build;  // one object of each class, base first
};

TEST(BDSLongChain, EachConstructorFillsItsOwnRange) {
    const Chain chains[] = {
        {"BDS12",
         BDS12,
         12,
         kBDS12Ranges,
         {69980, 69990, 68214},
         {[] { CBDS12{}; }, [] { CBDS12A{}; }, [] { CBDS12B{}; }}},
        {"BDS13",
         BDS13,
         13,
         kBDS13Ranges,
         {69980, 69990, 69990, 69990, 69990, 69990, 69990, 69990, 59990, 52157},
         {[] { CBDS13{}; }, [] { CBDS13A{}; }, [] { CBDS13B{}; }, [] { CBDS13C{}; },
          [] { CBDS13D{}; }, [] { CBDS13E{}; }, [] { CBDS13F{}; }, [] { CBDS13G{}; },
          [] { CBDS13H{}; }, [] { CBDS13I{}; }}},
    };
    for (const Chain& chain : chains) {
        for (std::size_t built = 0; built < chain.build.size(); ++built) {
            chain.build[built]();
            std::vector<int> expected(chain.ranges.size() + 1, 0);
            for (std::size_t r = 0; r <= built; ++r) expected[r] = chain.entries[r];
            EXPECT_EQ(EntriesPerRange(chain.table, chain.cells, chain.ranges), expected)
                << chain.name << " after class " << built << " of the chain";
        }
    }
}

}  // namespace
