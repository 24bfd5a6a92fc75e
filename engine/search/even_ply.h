// The even ply of both searches: the attacker is to move after the
// defender's answer. A win that the win table grants and the refutation
// ladder accepts proves the path; otherwise, within the depth limit, every
// open three and four that keeps the initiative is tried. The OR node.
#pragma once

#include <cstdint>
#include <string>

#include "engine/search/ply_steps.h"
#include "platform/system.h"
#include "tables/cell/jdir.h"

namespace search {

// The win at even ply n stands: record it.
template <Instance I, Side S>
void ProveWin() {
    Words<I>::NotProven() = 0;
    if constexpr (I == Instance::M && S == Side::B) {
        BWinArea = MArea;
        BWinX = M0PosX;
        BWinY = M0PosY;
    } else if constexpr (I == Instance::M) {
        RWinX = M0PosX;
        RWinY = M0PosY;
    }
}

// One candidate of even ply n: the attacker's three or four at (X, Y), played
// by odd ply n + 1. True when the ply is done: the move wins, or a deeper
// refutation names an outer ply.
template <Instance I, Side S, int n>
bool TryThreat(int X, int Y, bool three) {
    using W = Words<I>;
    const LayerRecord& here = W::Layer(n);
    const std::uint32_t bit = three ? ThreeBit(n) : FourBit(n);
    W::Area() += bit;
    W::PosX(n) = X;
    W::PosY(n) = Y;
    W::NotProven() = 1;
    const std::int32_t word = (here.*Colour<S>::kWords)[Y][X];
    W::Direction(n + 1) = three ? JDir10[word] : JDir11[word];
    if (three) {
        OddThree<I, S, n + 1>();
    } else {
        OddFour<I, S, n + 1>();
    }
    W::Area() -= bit;
    if (W::NotProven() == 0) return true;
    if (W::Refute() != 0) {
        // A refuted three of this ply: give it up and try the next move.
        if (W::Refute() == n + 2) {
            W::Refute() = 0;
            return false;
        }
        return true;
    }
    return false;
}

template <Instance I, Side S, int n>
int EvenPly() {
    using W = Words<I>;
    using Own = Colour<S>;
    using Foe = Colour<Other(S)>;

    const int last = LastThreat<I, S, n>();
    if (last < 0) return 0;
    const bool afterThree = last == 1;

    const LayerRecord& here = W::Layer(n);
    const LayerRecord& before = W::Layer(n - 1);
    // After a three the defender's answer may also have made a four of its
    // own at the point where the attacker would win: then search on.
    const std::int32_t answered = (before.*Foe::kVerdicts)[before.*Own::kMaxY][before.*Own::kMaxX];
    const bool threeStands = !afterThree || answered < 11 || answered == 12;
    if (WinsToMove<S>(here) && threeStands) {
        W::Refute() = Ladder<I, S, n>();
        if (W::Refute() == 0) ProveWin<I, S>();
        return 0;
    }

    if constexpr (n < 24) {
        const std::int32_t ownMax = here.*Own::kMax;
        if (ownMax < 10 || W::Depth() < n + 2) return 0;

        const auto& ownVerdicts = here.*Own::kVerdicts;
        const auto& foeVerdicts = here.*Foe::kVerdicts;
        // After a three, a scanned point where the defender's stone would
        // make a four (or more) of its own is no candidate.
        auto scan = [&](int v, bool three) {
            return ForEachPointOf(ownVerdicts, v, [&](int x, int y) {
                const std::int32_t foe = foeVerdicts[y][x];
                if (afterThree && !(foe < 11 || foe == 12)) return false;
                return TryThreat<I, S, n>(x, y, three);
            });
        };
        const std::int32_t foeMax = here.*Foe::kMax;
        const int foeX = here.*Foe::kMaxX;
        const int foeY = here.*Foe::kMaxY;
        if (foeMax == 13 || foeMax == 14) {
            // Only threes that stop the defender's threat, then every four.
            DPosList& list = W::D(n);
            (foeMax == 13 ? Foe::kDPos13 : Foe::kDPos14)(&here, &list, foeX, foeY);
            for (int i = 0; i < list.Dn; ++i) {
                if (ownVerdicts[list.Y[i]][list.X[i]] == 10 &&
                    TryThreat<I, S, n>(list.X[i], list.Y[i], true)) {
                    return 0;
                }
            }
            if (ownMax > 10) scan(11, false);
        } else if (foeMax == 15) {
            // The defender's five point must be taken, with a threat.
            const std::int32_t v = ownVerdicts[foeY][foeX];
            if (v == 10 || v == 11) TryThreat<I, S, n>(foeX, foeY, v == 10);
        } else {
            if (ownMax > 10 && scan(11, false)) return 0;
            if (ownMax > 9) scan(10, true);
        }
    }
    return 0;
}

}  // namespace search
