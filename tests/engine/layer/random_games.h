// Move generator for random but game-like play: mostly near the stones,
// often on the best point of the side to move or of its opponent, so that
// threes, fours and fives come up in most games.
#pragma once

#include <optional>
#include <random>
#include <vector>

#include "tests/engine/layer/scratch_rater.h"

namespace layertest {

class RandomPlay {
public:
    explicit RandomPlay(unsigned seed) : rng_(seed) {}

    // An empty point for `colour` (1 black, 2 white) on `board`, rated by
    // `rating`; the first stone goes on the centre.
    Point Next(const Board& board, const LayerRecord& rating, int colour) {
        const int roll = Uniform(0, 99);
        const bool white = colour == 2;
        if (roll < 20) {
            if (const auto p = Best(board, white ? rating.BGS : rating.RGS)) return *p;
        } else if (roll < 55) {
            if (const auto p = Best(board, white ? rating.RGS : rating.BGS)) return *p;
        }
        std::vector<Point> near;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (board[y][x] == 0 && NearStone(board, x, y)) near.push_back({x, y});
            }
        }
        if (near.empty()) return {7, 7};
        return near[Uniform(0, static_cast<int>(near.size()) - 1)];
    }

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

private:
    static bool NearStone(const Board& board, int x, int y) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx >= 0 && nx < 15 && ny >= 0 && ny < 15 && board[ny][nx] != 0) return true;
            }
        }
        return false;
    }

    // A random empty point among those with the highest verdict (above 0).
    std::optional<Point> Best(const Board& board, const std::int32_t (&verdicts)[15][15]) {
        int best = 0;
        std::vector<Point> points;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (board[y][x] != 0 || verdicts[y][x] < best || verdicts[y][x] == 0) continue;
                if (verdicts[y][x] > best) points.clear();
                best = verdicts[y][x];
                points.push_back({x, y});
            }
        }
        if (points.empty()) return std::nullopt;
        return points[Uniform(0, static_cast<int>(points.size()) - 1)];
    }

    std::mt19937 rng_;
};

}  // namespace layertest
