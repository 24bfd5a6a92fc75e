// Small positions for the worked examples: stones put one by one into an
// empty, fully rated record.
#pragma once

#include <initializer_list>

#include "engine/layer/modify.h"
#include "tables/cell/judge.h"

namespace layertest {

struct Stone {
    int x;
    int y;
    int colour;  // 1 black, 2 white
};

// The empty board as a new game rates it.
inline LayerRecord EmptyRecord() {
    LayerRecord r{};
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            r.BState[y][x] = EmptyCellWord[y][x];
            r.RState[y][x] = EmptyCellWord[y][x];
        }
    }
    return r;
}

inline LayerRecord Rated(std::initializer_list<Stone> stones) {
    LayerRecord r = EmptyRecord();
    for (const Stone& s : stones) {
        CModify::PlaceSunAndRate(&r, s.x, s.y, s.colour);
    }
    return r;
}

}  // namespace layertest
