// The look-ahead of a threat placement without its copy: whether a side's
// best verdict stays below a bound once a stone goes on a point. Compared
// with the placement itself on copies of records from random games, both
// fully rated ones (as the searches' roots are) and ones a threat placement
// has moved on from.
#include <gtest/gtest.h>

#include "engine/layer/game_state.h"
#include "engine/layer/line_rating.h"
#include "engine/layer/modify.h"
#include "tests/engine/layer/layer_tables.h"
#include "tests/engine/layer/random_games.h"
#include "tests/engine/layer/scratch_rater.h"

namespace {

using namespace layertest;

class ThreatPeek : public testing::Test {
protected:
    static void SetUpTestSuite() {
        BuildTables();
        static CModify shifts;
    }
    void SetUp() override {
        BInvalidList.Count = 0;
        RInvalidList.Count = 0;
    }
};

struct Tally {
    long checked = 0;
    long below = 0;   // the look-ahead answered that the side stays below
    long unsure = 0;  // it left the answer to the placement
};

// Every empty point, both stones, both sides and the bounds that matter:
// the look-ahead must give the placement's answer, or none.
void CheckRecord(const LayerRecord& r, const Board& board, Tally& tally) {
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (board[y][x] != 0) continue;
            for (const int stone : {1, 2}) {
                LayerRecord placed = r;
                const int five = CModify::PlaceSunAndRateThreats(&placed, x, y, stone);
                for (const bool white : {true, false}) {
                    const std::int32_t max = white ? placed.BGSMax : placed.RGSMax;
                    for (const std::int32_t bound : {1, 10, 11, 12, 13, 15}) {
                        const bool below =
                            layerlines::ThreatMaxStaysBelow(r, x, y, stone, white, bound);
                        ++tally.checked;
                        tally.below += below ? 1 : 0;
                        if (below) {
                            ASSERT_LT(max, bound) << x << "," << y << " stone " << stone;
                        } else if (five == 0 && max < bound) {
                            // Only a five may leave the answer open.
                            ADD_FAILURE() << x << "," << y << " stone " << stone << " white "
                                          << white << " bound " << bound << " max " << max;
                            return;
                        } else if (max < bound) {
                            ++tally.unsure;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(ThreatPeek, AnswersAsThePlacementOnItsCopy) {
    Tally tally;
    for (int game = 0; game < 20; ++game) {
        RandomPlay play(2000 + game);
        Board board{};
        LayerRecord moved{};  // threat-only from the empty board
        for (int move = 0; move < 100; ++move) {
            const int colour = move % 2 == 0 ? 1 : 2;
            const ScratchRating full = RateFromScratch(board, false);
            const Point p = play.Next(board, full.record, colour);
            if (move % 2 == 0) {
                CheckRecord(full.record, board, tally);
                CheckRecord(moved, board, tally);
                if (testing::Test::HasFailure()) return;
            }
            board[p.y][p.x] = colour;
            if (CModify::PlaceSunAndRateThreats(&moved, p.x, p.y, colour) != 0) break;
        }
    }
    // Both answers came up often, and the open one only after fives.
    EXPECT_GT(tally.below, tally.checked / 4);
    EXPECT_LT(tally.below, tally.checked);
    EXPECT_LT(tally.unsure * 100, tally.checked);
}

TEST_F(ThreatPeek, LeavesListedPointsAndLaggingVerdictsToThePlacement) {
    Board board{};
    board[7][7] = 1;
    LayerRecord r = RateFromScratch(board, true).record;
    // With every verdict far below 16 the answer is plain, unless the
    // placement would go its rarer ways.
    EXPECT_TRUE(layerlines::ThreatMaxStaysBelow(r, 8, 8, 2, true, 16));
    BInvalidList.Count = 1;
    BInvalidList.X[0] = 0;
    BInvalidList.Y[0] = 0;
    EXPECT_FALSE(layerlines::ThreatMaxStaysBelow(r, 8, 8, 2, true, 16));
    BInvalidList.Count = 0;
    r.DiagCode[21] = layerlines::kStaleBlack;
    EXPECT_FALSE(layerlines::ThreatMaxStaysBelow(r, 8, 8, 2, true, 16));
}

}  // namespace
