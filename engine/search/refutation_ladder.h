// The refutation ladder: before a granted win counts, every open three on
// the path could have been met by the defender's fours instead of a block,
// and so could the final threat. Walks the path from the root and names the
// first ply whose move falls, by its level mark.
#pragma once

#include "engine/search/ply_steps.h"
#include "engine/search/q0_verify.h"

namespace search {

// The defender's counter-four check and the attacker's threat node.
template <Side S>
int CounterFours() {
    return S == Side::B ? CQ0Verify::Q0RSpyPosTable4() : CQ0Verify::Q0BSpyPosTable4();
}
template <Side S>
int ThreatNode() {
    return S == Side::B ? CQ0Verify::BWPosNode() : CQ0Verify::RWPosNode();
}

template <Instance I, Side S, int n>
int Ladder() {
    using W = Words<I>;
    using Foe = Colour<Other(S)>;
    QRefuted = 0;
    for (int k = 0; k <= n - 2; k += 2) {
        // The record after the attacker's three of ply k, defender to move.
        const LayerRecord& answered = W::Layer(k + 1);
        if (((W::Area() >> (26 - k)) & 3) == 1 && answered.*Foe::kMax > 10) {
            Q0L = answered;
            if (CounterFours<S>() > 0) return k + 2;
        }
    }
    const LayerRecord& granted = W::Layer(n);
    if (granted.*Foe::kMax > 10) {
        Q0L = granted;
        if (ThreatNode<S>() == 1) return n;
    }
    return 0;
}

}  // namespace search
