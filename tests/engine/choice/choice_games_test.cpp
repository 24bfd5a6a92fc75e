// Whole games without a window: black plays game-like random moves through
// the click check and the stone placement, white answers through
// GetBestChessPos. Every reply must be an empty point of the board, take
// white's five when it has one, block black's five otherwise, and each game
// must end with the winner that the board shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/engine/choice/choice_fixture.h"
#include "tests/engine/layer/random_games.h"
#include "tests/engine/layer/seeded_play.h"
#include "tests/support/reports.h"

namespace choicetest {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kGames = 3;
#else
constexpr int kGames = 12;
#endif

// Stones of `colour` in a row through (x, y), counted on the board alone.
bool FiveThrough(int x, int y, int colour) {
    constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& step : kSteps) {
        int run = 1;
        for (int sign : {1, -1}) {
            int cx = x + sign * step[0];
            int cy = y + sign * step[1];
            while (cx >= 0 && cx < 15 && cy >= 0 && cy < 15 && ChessBoard[cy][cx] == colour) {
                ++run;
                cx += sign * step[0];
                cy += sign * step[1];
            }
        }
        if (run >= 5) {
            return true;
        }
    }
    return false;
}

// Empty points where a stone of `colour` makes five.
std::vector<Point> FivePoints(int colour) {
    std::vector<Point> points;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (ChessBoard[y][x] == 0) {
                ChessBoard[y][x] = colour;
                if (FiveThrough(x, y, colour)) {
                    points.push_back({x, y});
                }
                ChessBoard[y][x] = 0;
            }
        }
    }
    return points;
}

bool Contains(const std::vector<Point>& points, Point p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

int Pixel(int point) { return EngineGeometry.BoardLeft + point * EngineGeometry.CellSize; }

// Black's move: the centre first; with the restriction, the one point the
// rule allows; else the random player's choice.
Point BlackMove(layertest::RandomPlay& player, seededplay::SturdyBlack<Point>& defender,
                bool sturdy) {
    if (RMoveCount == 0) {
        return {7, 7};  // a new game keeps the old verdicts in SL
    }
    if (RestrictRule == 1 && RMoveCount == 1) {
        const MovePoint w = BMoves[0];
        return {7 + 3 * (w.X - 7), 7 + 3 * (w.Y - 7)};
    }
    if (sturdy) {
        return defender.Next();
    }
    layertest::Board board{};
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            board[y][x] = ChessBoard[y][x];
        }
    }
    const layertest::Point p = player.Next(board, SL, 1);
    return {p.x, p.y};
}

enum class Outcome { BlackWins, WhiteWins, Draw };

// Plays one game to its end, checking every reply; the winner.
Outcome PlayGame(unsigned seed, CDC& dc) {
    layertest::RandomPlay player(seed);
    seededplay::SturdyBlack<Point> defender(seed);
    const bool sturdy = seed % 2 == 1;
    CSun::NewGame();
    RestrictRule = seed % 3 == 0 ? 1 : 0;
    while (true) {
        const Point b = BlackMove(player, defender, sturdy);
        EXPECT_EQ(CSun::CheckClick(Pixel(b.x), Pixel(b.y)), 0) << Show(b);
        PlaceSunOnBoard(b.x, b.y);
        const bool blackFive = FiveThrough(b.x, b.y, 1);
        const std::vector<Point> whiteFives = FivePoints(2);
        const std::vector<Point> blackFives = FivePoints(1);
        ThinkFlag = 1;
        const int first = CAnalyze::GetBestChessPos(&dc);
        if (blackFive) {
            EXPECT_EQ(first, 0);
            EXPECT_EQ(CurrentColor, 0);
            return Outcome::BlackWins;
        }
        if (first == 0) {
            EXPECT_EQ(CurrentColor, 0);
            EXPECT_EQ(RMoveCount + BMoveCount, 225) << "a game ended without a five";
            return Outcome::Draw;
        }
        const Point w = Reply();
        if (!(w.x >= 0 && w.x <= 14 && w.y >= 0 && w.y <= 14) || ChessBoard[w.y][w.x] != 0) {
            ADD_FAILURE() << "reply " << Show(w) << " after black " << Show(b)
                          << " is no empty point";
            return Outcome::Draw;
        }
        if (BMoveCount == 0) {
            EXPECT_TRUE(std::abs(w.x - 7) <= 1 && std::abs(w.y - 7) <= 1) << Show(w);
            if (RestrictRule == 1) {
                EXPECT_TRUE(w.x != 7 && w.y != 7) << Show(w);
            }
        }
        if (!whiteFives.empty()) {
            EXPECT_TRUE(Contains(whiteFives, w)) << "white's five missed: " << Show(w);
        } else if (!blackFives.empty()) {
            EXPECT_TRUE(Contains(blackFives, w)) << "black's four not blocked: " << Show(w);
        }
        PlaceSunOnBoard(w.x, w.y);
        const bool whiteFive = FiveThrough(w.x, w.y, 2);
        ThinkFlag = 0;
        const int second = CAnalyze::GetBestChessPos(&dc);
        EXPECT_EQ(second, whiteFive ? 0 : 1);
        if (whiteFive) {
            EXPECT_EQ(CurrentColor, 0);
            return Outcome::WhiteWins;
        }
    }
}

TEST_F(ChoiceTest, SeededGamesEndWithTheBoardsWinner) {
    CClientDC dc(nullptr);
    int whiteWins = 0;
    for (int game = 0; game < kGames; ++game) {
        const unsigned seed = 1000 + 7 * game;
        const Outcome outcome = PlayGame(seed, dc);
        if (outcome == Outcome::WhiteWins) {
            ++whiteWins;
        }
        for (const auto& report : testsupport::TakeReports()) {
            ADD_FAILURE() << "game " << seed << ": " << report;
        }
        if (HasFailure()) {
            FAIL() << "in game with seed " << seed;
        }
    }
    // The random players lose most games.
    EXPECT_GE(whiteWins, kGames / 2);
}

}  // namespace
}  // namespace choicetest
