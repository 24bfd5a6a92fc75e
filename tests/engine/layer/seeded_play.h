// Seeded players for whole games: random points among the best-rated empty
// ones or beside the stones, and the sturdy black that the game tests and the
// reply benchmark set against the computer. Free of the test framework.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "engine/layer/game_state.h"
#include "engine/layer/layer_table.h"

namespace seededplay {

// Random choices among the points of a board ([y][x], 0 empty), as Point{x, y}.
template <class Point>
class Picker {
public:
    explicit Picker(unsigned seed) : rng_(seed) {}

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // A random empty point among those of the highest verdict, when that
    // verdict is at least `least` (1 or more).
    template <class Board>
    std::optional<Point> Best(const Board& board, const std::int32_t (&verdicts)[15][15],
                              int least) {
        int best = least;
        std::vector<Point> points;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (board[y][x] != 0 || verdicts[y][x] < best) continue;
                if (verdicts[y][x] > best) points.clear();
                best = verdicts[y][x];
                points.push_back({x, y});
            }
        }
        if (points.empty()) return std::nullopt;
        return points[Uniform(0, static_cast<int>(points.size()) - 1)];
    }

    // A random empty point with a stone at most `reach` points away.
    template <class Board>
    std::optional<Point> Near(const Board& board, int reach) {
        std::vector<Point> points;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (board[y][x] == 0 && StoneWithin(board, x, y, reach)) points.push_back({x, y});
            }
        }
        if (points.empty()) return std::nullopt;
        return points[Uniform(0, static_cast<int>(points.size()) - 1)];
    }

private:
    template <class Board>
    static bool StoneWithin(const Board& board, int x, int y, int reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx >= 0 && nx < 15 && ny >= 0 && ny < 15 && board[ny][nx] != 0) return true;
            }
        }
        return false;
    }

    std::mt19937 rng_;
};

// Random but game-like play: mostly near the stones, often on the best
// point of the side to move or of its opponent, so that threes, fours and
// fives come up in most games.
template <class Point>
class RandomPlay {
public:
    explicit RandomPlay(unsigned seed) : pick_(seed) {}

    // An empty point for `colour` (1 black, 2 white) on `board`, rated by
    // `rating`; the first stone goes on the centre.
    template <class Board>
    Point Next(const Board& board, const LayerRecord& rating, int colour) {
        const int roll = Uniform(0, 99);
        const bool white = colour == 2;
        if (roll < 20) {
            if (const auto p = pick_.Best(board, white ? rating.BGS : rating.RGS, 1)) return *p;
        } else if (roll < 55) {
            if (const auto p = pick_.Best(board, white ? rating.RGS : rating.BGS, 1)) return *p;
        }
        return pick_.Near(board, 2).value_or(Point{7, 7});
    }

    int Uniform(int lo, int hi) { return pick_.Uniform(lo, hi); }

private:
    Picker<Point> pick_;
};

// Black on the game's own board: takes its five, blocks white's five and
// white's strongest threat, and otherwise mostly builds its own best point.
// Needs a stone on the board.
template <class Point>
class SturdyBlack {
public:
    explicit SturdyBlack(unsigned seed) : pick_(seed) {}

    Point Next() {
        if (const auto p = pick_.Best(ChessBoard, SL.RGS, 15)) return *p;
        if (const auto p = pick_.Best(ChessBoard, SL.BGS, 15)) return *p;
        if (const auto p = pick_.Best(ChessBoard, SL.BGS, 12)) return *p;
        const int roll = pick_.Uniform(0, 9);
        if (roll < 5) {
            if (const auto p = pick_.Best(ChessBoard, SL.RGS, 1)) return *p;
        } else if (roll < 8) {
            if (const auto p = pick_.Best(ChessBoard, SL.BGS, 1)) return *p;
        }
        return pick_.Near(ChessBoard, 1).value();
    }

private:
    Picker<Point> pick_;
};

}  // namespace seededplay
