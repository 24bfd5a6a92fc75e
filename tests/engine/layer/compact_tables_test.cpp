// The compact copies the threat placement reads in place of the tables:
// every window of every length holds the table's entry, codes holding a 3
// included; the verdict and the grade replacement equal ScoreMax and
// SetNibble0..3 on every word.
#include <gtest/gtest.h>

#include "engine/layer/dense_tables.h"
#include "engine/layer/line_rating.h"
#include "engine/layer/modify.h"
#include "tables/cell/judge.h"
#include "tables/cell/score_max.h"
#include "tables/line/line_tables.h"
#include "tests/engine/layer/layer_tables.h"

namespace {

using namespace layerlines;

class CompactTables : public testing::Test {
protected:
    static void SetUpTestSuite() {
        layertest::BuildTables();
        static CModify shifts;
    }
};

TEST_F(CompactTables, EveryWindowReadsItsTableEntry) {
    const std::uint64_t* const white[12] = {nullptr, nullptr, nullptr, nullptr, nullptr, BGSA5,
                                            BGSA6,   BGSA7,   BGSA8,   BGSA9,   BGSA10,  BGSA11};
    const std::uint64_t* const black[12] = {nullptr, nullptr, nullptr, nullptr, nullptr, RGSA5,
                                            RGSA6,   RGSA7,   RGSA8,   RGSA9,   RGSA10,  RGSA11};
    for (int n = 5; n <= 11; ++n) {
        int wrong = 0;
        for (std::uint32_t code = 0; code < (1u << (2 * n)); ++code) {
            const std::uint32_t both = DenseEntry(code, n);
            wrong += EntryPool[WhiteEntry(both)] != white[n][code];
            wrong += EntryPool[BlackEntry(both)] != black[n][code];
        }
        EXPECT_EQ(wrong, 0) << n << " points";
    }
    EXPECT_EQ(EntryPool[0], 0u);
    EXPECT_EQ(EntryPool[kFiveEntry], linerule::FiveMarker);
}

TEST_F(CompactTables, VerdictAndGradeFollowTheirTables) {
    const std::int32_t(*const setNibble[4])[16] = {SetNibble0, SetNibble1, SetNibble2, SetNibble3};
    int wrong = 0;
    for (std::int32_t word = 0; word < 65536; ++word) {
        wrong += VerdictOf(word) != ScoreMax[word];
        for (int dir = 0; dir < 4; ++dir) {
            for (int grade = 0; grade < 16; ++grade) {
                wrong += WithGrade(word, dir, grade) != setNibble[dir][word][grade];
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
