// The look-ahead of a threat placement without its copy: whether a side's
// best verdict stays below a bound once a stone goes on a point. Compared
// with the placement itself on copies of records from random games, both
// fully rated ones (as the searches' roots are) and ones a threat placement
// has moved on from.
#include <gtest/gtest.h>

#include "engine/layer/game_state.h"
#include "engine/layer/line_rating.h"
#include "engine/layer/modify.h"
#include "engine/layer/point_window.h"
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

// Two stones ahead: the first on every empty point, the second on the
// points of the first one's lines (where the two meet) and a few others.
void CheckPairs(const LayerRecord& r, const Board& board, int first, Tally& tally) {
    layerlines::StoneLookahead ahead;
    const int second = 3 - first;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (board[y][x] != 0) continue;
            LayerRecord one = r;
            const int five = CModify::PlaceSunAndRateThreats(&one, x, y, first);
            const bool started = ahead.Start(r, x, y, first);
            ASSERT_EQ(started, five == 0) << x << "," << y;
            if (!started) continue;
            for (int d = 1; d <= 4; ++d) {
                ASSERT_EQ(PointWindowWithStone(r, x, y, d, first), PointWindow(one, x, y, d));
            }
            for (const bool white : {true, false}) {
                const std::int32_t max = white ? one.BGSMax : one.RGSMax;
                const std::int32_t before = white ? r.BGSMax : r.RGSMax;
                for (const std::int32_t bound : {10, 12, 13}) {
                    const bool below = ahead.FirstStaysBelow(white, bound);
                    ASSERT_EQ(below, before < bound && max < bound) << x << "," << y;
                }
            }
            for (int v = 0; v < 15; ++v) {
                for (int u = 0; u < 15; ++u) {
                    const bool meets = u == x || v == y || u - v == x - y || u + v == x + y;
                    if (board[v][u] != 0 || (u == x && v == y) || (!meets && (u + 3 * v) % 17)) {
                        continue;
                    }
                    LayerRecord two = one;
                    const int fiveAfter = CModify::PlaceSunAndRateThreats(&two, u, v, second);
                    for (const bool white : {true, false}) {
                        const std::int32_t max = white ? two.BGSMax : two.RGSMax;
                        const std::int32_t before = white ? r.BGSMax : r.RGSMax;
                        for (const std::int32_t bound : {10, 12, 13}) {
                            const bool below = ahead.SecondStaysBelow(u, v, second, white, bound);
                            ++tally.checked;
                            tally.below += below ? 1 : 0;
                            if (below) {
                                ASSERT_LT(max, bound) << x << "," << y << " then " << u << "," << v;
                            } else if (fiveAfter == 0 && before < bound && max < bound) {
                                ADD_FAILURE() << x << "," << y << " then " << u << "," << v
                                              << " white " << white << " bound " << bound;
                                return;
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST_F(ThreatPeek, TwoStonesAheadAnswerAsTheirPlacements) {
    Tally tally;
    for (int game = 0; game < 4; ++game) {
        RandomPlay play(3000 + game);
        Board board{};
        LayerRecord moved{};
        for (int move = 0; move < 60; ++move) {
            const int colour = move % 2 == 0 ? 1 : 2;
            const ScratchRating full = RateFromScratch(board, false);
            const Point p = play.Next(board, full.record, colour);
            if (move % 5 == 4) {
                CheckPairs(full.record, board, colour, tally);
                CheckPairs(moved, board, 3 - colour, tally);
                if (testing::Test::HasFailure()) return;
            }
            board[p.y][p.x] = colour;
            if (CModify::PlaceSunAndRateThreats(&moved, p.x, p.y, colour) != 0) break;
        }
    }
    EXPECT_GT(tally.below, tally.checked / 4);
    EXPECT_LT(tally.below, tally.checked);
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
    layerlines::StoneLookahead ahead;
    EXPECT_FALSE(ahead.Start(r, 8, 8, 2));
    r.DiagCode[21] = 0;
    EXPECT_TRUE(ahead.Start(r, 8, 8, 2));
    RInvalidList.Count = 1;
    RInvalidList.X[0] = 0;
    RInvalidList.Y[0] = 0;
    EXPECT_FALSE(ahead.Start(r, 8, 8, 2));
}

}  // namespace
