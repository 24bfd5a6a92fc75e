// The first moves of a search and how ply 0 tries them: when the defender
// threatens a four-three or an open four only the threes that stop it and
// the attacker's fours count; when it has a five point only that point;
// otherwise every four, then every three. Read by the M and T roots.
#pragma once

#include "engine/search/m_spy.h"
#include "engine/search/search_sides.h"
#include "engine/search/t_spy.h"
#include "tables/cell/jdir.h"

namespace search {

enum class RootMode { kList, kFive, kOpen };

// The mode from the defender's best verdict in the root record; in list mode
// `list` gets the points that stop the defender's threat. A five point of
// the defender gives kFive (the caller decides whether that may happen).
template <Side S>
RootMode ChooseRootMode(const LayerRecord& root, DPosList& list) {
    using Foe = Colour<Other(S)>;
    const int x = root.*Foe::kMaxX;
    const int y = root.*Foe::kMaxY;
    switch (root.*Foe::kMax) {
        case 13:
            Foe::kDPos13(&root, &list, x, y);
            return RootMode::kList;
        case 14:
            Foe::kDPos14(&root, &list, x, y);
            return RootMode::kList;
        case 15:
            return RootMode::kFive;
        default:
            return RootMode::kOpen;
    }
}

// One pass over the root's first moves in order; tryMove(X, Y, three)
// answers true to end the pass. True when it did.
template <Side S, class F>
bool RootPass(const LayerRecord& root, RootMode mode, const DPosList& list, F tryMove) {
    using Own = Colour<S>;
    using Foe = Colour<Other(S)>;
    const auto& verdicts = root.*Own::kVerdicts;
    switch (mode) {
        case RootMode::kList:
            for (int i = 0; i < list.Dn; ++i) {
                if (verdicts[list.Y[i]][list.X[i]] == 10 && tryMove(list.X[i], list.Y[i], true)) {
                    return true;
                }
            }
            return ForEachPointOf(verdicts, 11, [&](int x, int y) { return tryMove(x, y, false); });
        case RootMode::kFive: {
            const int x = root.*Foe::kMaxX;
            const int y = root.*Foe::kMaxY;
            const std::int32_t v = verdicts[y][x];
            return (v == 10 || v == 11) && tryMove(x, y, v == 10);
        }
        default:
            return ForEachPointOf(verdicts, 11,
                                  [&](int x, int y) { return tryMove(x, y, false); }) ||
                   ForEachPointOf(verdicts, 10, [&](int x, int y) { return tryMove(x, y, true); });
    }
}

// The odd ply 1 routine of an instance and side.
template <Instance I, Side S>
void PlyOne(bool three) {
    if constexpr (I == Instance::M && S == Side::B) {
        three ? CM1Spy::M1BLS3() : CM1Spy::M1BLS4();
    } else if constexpr (I == Instance::M) {
        three ? CM1Spy::M1RLS3() : CM1Spy::M1RLS4();
    } else if constexpr (S == Side::B) {
        three ? CT1Spy::T1BLS3() : CT1Spy::T1BLS4();
    } else {
        three ? CT1Spy::T1RLS3() : CT1Spy::T1RLS4();
    }
}

// Tries the attacker's first move (X, Y) of the root record under the
// current depth limit; true when it wins against every defence.
template <Instance I, Side S>
bool TryFirstMove(int X, int Y, bool three) {
    using W = Words<I>;
    const std::int32_t word = (W::Layer(0).*Colour<S>::kWords)[Y][X];
    W::PosX(0) = X;
    W::PosY(0) = Y;
    W::Direction(1) = three ? JDir10[word] : JDir11[word];
    W::Area() = three ? ThreeBit(0) : FourBit(0);
    W::NotProven() = 1;
    W::Refute() = 0;
    PlyOne<I, S>(three);
    W::Area() = 0;
    return W::NotProven() == 0;
}

}  // namespace search
