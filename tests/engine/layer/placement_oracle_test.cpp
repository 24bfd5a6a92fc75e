// The three placements against the from-scratch rater over random games:
// every record they leave, black's defence grades included, must equal a
// rating of the whole board made from nothing but the board.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/layer/game_state.h"
#include "engine/layer/modify.h"
#include "engine/layer/sun.h"
#include "engine/layer/sun_placement.h"
#include "tests/engine/layer/layer_tables.h"
#include "tests/engine/layer/random_games.h"
#include "tests/engine/layer/scratch_rater.h"

namespace {

using namespace layertest;

class PlacementOracle : public testing::Test {
protected:
    static void SetUpTestSuite() {
        BuildTables();
        static CModify shifts;
    }
};

constexpr int kGames = 40;

struct GameTally {
    int fives[3] = {0, 0, 0};  // by colour
    int bestSeen[16] = {};     // best verdicts met, either side
};

// Plays kGames random games; `place` puts each stone into the record under
// test and returns the placement's result, `check` compares after a stone
// that made no five. A game ends at the first five.
GameTally PlayGames(bool threatOnly, const std::function<void()>& startGame,
                    const std::function<int(int x, int y, int colour)>& place,
                    const std::function<void(const ScratchRating&, int game, int move)>& check) {
    GameTally tally;
    for (int game = 0; game < kGames; ++game) {
        RandomPlay play(1000 + game);
        Board board{};
        startGame();
        ScratchRating before = RateFromScratch(board, false);
        for (int move = 0; move < 225; ++move) {
            const int colour = move % 2 == 0 ? 1 : 2;
            const Point p = play.Next(board, before.record, colour);
            board[p.y][p.x] = colour;
            const int result = place(p.x, p.y, colour);
            const ScratchRating after = RateFromScratch(board, false);
            if (after.blackFive || after.whiteFive) {
                EXPECT_EQ(result, colour) << "game " << game << " move " << move;
                ++tally.fives[colour];
                break;
            }
            EXPECT_EQ(result, 0) << "game " << game << " move " << move;
            check(threatOnly ? RateFromScratch(board, true) : after, game, move);
            if (testing::Test::HasFailure()) return tally;
            ++tally.bestSeen[after.record.BGSMax];
            ++tally.bestSeen[after.record.RGSMax];
            before = after;
        }
    }
    return tally;
}

// The games must have reached every kind of threat and fives of both sides,
// or the comparison above proved little.
void ExpectRichGames(const GameTally& tally) {
    EXPECT_GT(tally.fives[1], 0);
    EXPECT_GT(tally.fives[2], 0);
    for (int v : {10, 11, 12, 13, 14, 15}) {
        EXPECT_GT(tally.bestSeen[v], 0) << "no position with best verdict " << v;
    }
}

TEST_F(PlacementOracle, MasterLayerAndDefenceGradesFollowEveryStoneOfTheGame) {
    const GameTally tally = PlayGames(
        false, [] { CSun::NewGame(); },
        [](int x, int y, int colour) {
            const SunPlacement placed = PlaceSunOnBoard(x, y);
            EXPECT_EQ(placed.color, colour);
            return CModify::ModifySL();
        },
        [](const ScratchRating& scratch, int game, int move) {
            ASSERT_TRUE(SameRating(SL, scratch.record)) << "game " << game << " move " << move;
            for (int y = 0; y < 15; ++y) {
                for (int x = 0; x < 15; ++x) {
                    ASSERT_EQ(BDSState[y][x], scratch.defence[y][x])
                        << "(" << x << ", " << y << ") game " << game << " move " << move;
                }
            }
        });
    ExpectRichGames(tally);
}

TEST_F(PlacementOracle, FullPlacementRatesEveryPointAfterEveryStone) {
    static LayerRecord record;
    const GameTally tally = PlayGames(
        false,
        [] {
            CSun::NewGame();
            record = SL;
        },
        [](int x, int y, int colour) { return CModify::PlaceSunAndRate(&record, x, y, colour); },
        [](const ScratchRating& scratch, int game, int move) {
            ASSERT_TRUE(SameRating(record, scratch.record)) << "game " << game << " move " << move;
        });
    ExpectRichGames(tally);
}

TEST_F(PlacementOracle, ThreatOnlyPlacementKeepsTheThreatOnlyRating) {
    // The empty board has no threat at all: a zero record is its rating.
    static LayerRecord record;
    const ScratchRating empty = RateFromScratch(Board{}, true);
    ASSERT_TRUE(SameRating(LayerRecord{}, empty.record));
    BInvalidList.Count = 0;
    RInvalidList.Count = 0;
    const GameTally tally = PlayGames(
        true, [] { record = LayerRecord{}; },
        [](int x, int y, int colour) {
            return CModify::PlaceSunAndRateThreats(&record, x, y, colour);
        },
        [](const ScratchRating& scratch, int game, int move) {
            ASSERT_TRUE(SameRating(record, scratch.record)) << "game " << game << " move " << move;
        });
    ExpectRichGames(tally);
}

}  // namespace
