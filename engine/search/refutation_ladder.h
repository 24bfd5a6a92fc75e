// The refutation ladder: before a granted win counts, every open three on
// the path could have been met by the defender's fours instead of a block,
// and so could the final threat. Walks the path from the root and names the
// first ply whose move falls, by its level mark.
#pragma once

#include <cstring>

#include "engine/layer/game_state.h"
#include "engine/search/ply_steps.h"
#include "engine/search/q0_verify.h"
#include "platform/seams.h"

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

// The defender's counter-fours against the attacker's three of ply k,
// whose answer left `answered`. Every win found under that three asks it
// again, and the answer hangs on the record and the invalid lists alone, so
// the last one of each ply is kept (unless its check made a report, which a
// kept answer would not make again).
template <Instance I, Side S>
int CounterFoursAfter(const LayerRecord& answered, int k) {
    struct Kept {
        bool valid = false;
        int result = 0;
        InvalidPointList white{};
        InvalidPointList black{};
        LayerRecord record{};
    };
    static Kept kept[12];
    Kept& m = kept[k / 2];
    if (m.valid && std::memcmp(&m.white, &BInvalidList, sizeof m.white) == 0 &&
        std::memcmp(&m.black, &RInvalidList, sizeof m.black) == 0 &&
        std::memcmp(&m.record, &answered, sizeof m.record) == 0) {
        QRefuted = m.result;
        return m.result;
    }
    Q0L = answered;
    const int reports = platform::ReportCount();
    const int result = CounterFours<S>();
    m.valid = reports == platform::ReportCount();
    if (m.valid) {
        m.result = result;
        m.white = BInvalidList;
        m.black = RInvalidList;
        m.record = answered;
    }
    return result;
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
            if (CounterFoursAfter<I, S>(answered, k) > 0) return k + 2;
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
