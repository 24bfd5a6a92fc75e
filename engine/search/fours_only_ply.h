// The even ply of white's fours-only search: black's only answer to a four
// is its five point, so the ply offers fours alone and keeps the path word
// at an all-fours value. A proven win is recorded here, in BFound.
#pragma once

#include <cstdint>

#include "engine/search/ply_steps.h"
#include "tables/cell/jdir.h"

namespace search {

// The path word while even ply n tries a four, after fours at every
// attacking ply from 0 to n.
constexpr std::uint32_t AllFours(int n) {
    std::uint32_t area = 0;
    for (int k = 0; k <= n; k += 2) area |= FourBit(k);
    return area;
}

template <int n>
int FoursOnlyPly() {
    LayerRecord& here = Words<Instance::M>::Layer(n);
    if (WinsToMove<Side::B>(here)) {
        // Double threes and four-threes must survive black's counter-fours;
        // an open four or a five point wins as it stands.
        if ((here.BGSMax == 12 || here.BGSMax == 13) && Ladder<Instance::M, Side::B, n>() > 0) {
            return 0;
        }
        BWinArea = MArea;
        BWinX = M0PosX;
        BWinY = M0PosY;
        BFound = 1;
        return 0;
    }
    if constexpr (n < 24) {
        if (BFound > 0 || MDepth < n + 2 || here.BGSMax < 11) return 0;
        auto tryFour = [&](int x, int y) {
            MArea = AllFours(n);
            Words<Instance::M>::PosX(n) = x;
            Words<Instance::M>::PosY(n) = y;
            Words<Instance::M>::Direction(n + 1) = JDir11[here.BState[y][x]];
            OddFour<Instance::M, Side::B, n + 1>();
            MArea = AllFours(n - 2);
            return false;
        };
        if (here.RGSMax == 15) {
            // Black's five point must be blocked, and the block be a four.
            if (here.BGS[here.RGSMaxY][here.RGSMaxX] == 11) tryFour(here.RGSMaxX, here.RGSMaxY);
            return 0;
        }
        ForEachPointOf(here.BGS, 11, tryFour);
    }
    return 0;
}

}  // namespace search
