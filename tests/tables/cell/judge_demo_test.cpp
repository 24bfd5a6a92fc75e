/*
 * Checks DemoMoves, three stored games of white's replies, and judge::DemoReply, which reads them.
 * kGames gives each game's number of real moves and its array capacity. Entries past the real
 * moves must hold (0, 0). One test replays white's stones alone on an empty board to show that
 * only the last stored stone closes a five. DemoReply must answer (0, 0) for any index or game
 * outside the stored lists.
 */
#include "tables/cell/judge_demo.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "tables/cell/judge.h"

namespace {

// Built only for its side effect of filling the global tables.
const CJudge gJudge;

struct Stored {
    int game, moves, capacity;
};
// moves is below capacity in every game, so each list ends in padding. In game 1, entries 46 to 49
// are (0, 0).
constexpr Stored kGames[] = {{1, 46, 50}, {2, 38, 40}, {3, 29, 30}};

// Longest run of white stones through (x, y) in any direction.
int LongestRun(const int board[15][15], int x, int y) {
    const int dirs[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    int best = 0;
    for (const auto& d : dirs) {
        int run = 1;
        for (int sign : {1, -1}) {
            for (int k = 1;; ++k) {
                const int px = x + sign * k * d[0], py = y + sign * k * d[1];
                // Checks the bounds before reading board, so a run at the edge stops without going
                // outside the array.
                if (px < 0 || px > 14 || py < 0 || py > 14 || !board[py][px]) break;
                ++run;
            }
        }
        best = std::max(best, run);
    }
    return best;
}

TEST(DemoMoves, StoredMovesThenTheCorner) {
    for (const Stored& s : kGames) {
        const DemoGame& g = DemoMoves[s.game - 1];
        ASSERT_EQ(g.Capacity, s.capacity) << "game " << s.game;
        for (int k = 0; k < s.capacity; ++k) {
            const bool corner = g.X[k] == 0 && g.Y[k] == 0;
            // A point is the corner exactly when k ≥ moves, so no real move may stand on (0, 0).
            EXPECT_EQ(corner, k >= s.moves) << "game " << s.game << " entry " << k;
        }
    }
}

// Black's first stone always stands on the centre and white's first reply
// next to it; after that white never comes back to a point it has used.
TEST(DemoMoves, PlayableGames) {
    for (const Stored& s : kGames) {
        const DemoGame& g = DemoMoves[s.game - 1];
        // The first reply must lie within one step of (7, 7) and must not be (7, 7) itself.
        const int dx = g.X[0] - 7, dy = g.Y[0] - 7;
        EXPECT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy)) << "game " << s.game;
        // The centre is seeded into the set, so a white stone on black's first point also counts
        // as a repeat.
        std::set<std::pair<int, int>> used = {{7, 7}};
        for (int k = 0; k < s.moves; ++k) {
            EXPECT_TRUE(g.X[k] >= 0 && g.X[k] <= 14 && g.Y[k] >= 0 && g.Y[k] <= 14)
                << "game " << s.game << " entry " << k;
            EXPECT_TRUE(used.insert({g.X[k], g.Y[k]}).second)
                << "game " << s.game << " entry " << k << " repeats a point";
        }
    }
}

// White's last stored stone closes its five, and none before it does.
TEST(DemoMoves, WhiteWinsWithItsLastStone) {
    for (const Stored& s : kGames) {
        const DemoGame& g = DemoMoves[s.game - 1];
        // Only white's stones are placed, so every run measured is white's alone.
        int board[15][15] = {};
        for (int k = 0; k < s.moves; ++k) {
            board[g.Y[k]][g.X[k]] = 1;
            const int run = LongestRun(board, g.X[k], g.Y[k]);
            // Every earlier stone must leave all runs below five, and the last must make exactly
            // five, not six or more.
            if (k + 1 < s.moves) {
                EXPECT_LT(run, 5) << "game " << s.game << " entry " << k;
            } else {
                EXPECT_EQ(run, 5) << "game " << s.game;
            }
        }
    }
}

TEST(DemoMoves, RepliesNeverReadOutsideTheLists) {
    for (const Stored& s : kGames) {
        const DemoGame& g = DemoMoves[s.game - 1];
        const auto first = judge::DemoReply(s.game, 0);
        EXPECT_EQ(std::make_pair(first.x, first.y), std::make_pair(g.X[0], g.Y[0]));
        const auto last = judge::DemoReply(s.game, s.moves - 1);
        EXPECT_EQ(std::make_pair(last.x, last.y),
                  std::make_pair(g.X[s.moves - 1], g.Y[s.moves - 1]));
        // These indices cover the first entry past the real moves, the edges of the capacity, 119
        // and 120, and −1. Each must give (0, 0).
        for (int k : {s.moves, s.capacity - 1, s.capacity, s.capacity + 1, 119, 120, -1}) {
            const auto p = judge::DemoReply(s.game, k);
            EXPECT_EQ(std::make_pair(p.x, p.y), std::make_pair(0, 0)) << "k " << k;
        }
    }
    // Game numbers outside 1 to 3 must also give (0, 0).
    for (std::int64_t game : {0, 4, -1}) {
        const auto p = judge::DemoReply(game, 0);
        EXPECT_EQ(std::make_pair(p.x, p.y), std::make_pair(0, 0)) << "game " << game;
    }
}

}  // namespace
