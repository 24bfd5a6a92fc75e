// Move generator for random but game-like play: mostly near the stones,
// often on the best point of the side to move or of its opponent, so that
// threes, fours and fives come up in most games.
#pragma once

#include "tests/engine/layer/scratch_rater.h"
#include "tests/engine/layer/seeded_play.h"

namespace layertest {

class RandomPlay {
public:
    explicit RandomPlay(unsigned seed) : pick_(seed) {}

    // An empty point for `colour` (1 black, 2 white) on `board`, rated by
    // `rating`; the first stone goes on the centre.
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
    seededplay::Picker<Point> pick_;
};

}  // namespace layertest
