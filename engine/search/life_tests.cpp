// Life tests: after a side's stone on its life point, each follow-up point
// must carry a double threat (two open threes, or a four with an open
// three) that the opponent cannot meet with one stone that also makes its
// own threat. Read by the life scans of the move choice and of T0L.
#include "engine/layer/modify.h"
#include "engine/search/q0_verify.h"
#include "engine/search/root_notes.h"
#include "engine/search/search_sides.h"

namespace {

using search::Colour;
using search::Other;
using search::Side;

template <Side S>
struct LifePoint;
template <>
struct LifePoint<Side::B> {
    static int X() { return BLifeX; }
    static int Y() { return BLifeY; }
};
template <>
struct LifePoint<Side::R> {
    static int X() { return RLifeX; }
    static int Y() { return RLifeY; }
};

enum class Threat { kNone, kAnswerable, kOnlyHere };

// The double threat of S at (X, Y) of Q1L, its answers in LifeD. kOnlyHere
// when the threat lies on more lines than the answers tell apart.
template <Side S>
Threat ThreatAt(int X, int Y) {
    const std::int32_t v = (Q1L.*Colour<S>::kVerdicts)[Y][X];
    if (v != 12 && v != 13) return Threat::kNone;
    const auto dpos = v == 12 ? Colour<S>::kDPos12 : Colour<S>::kDPos13;
    return dpos(&Q1L, &LifeD, X, Y) == 1 ? Threat::kOnlyHere : Threat::kAnswerable;
}

// Whether the opponent's verdict in Q1L at some answer of LifeD passes
// `counters`.
template <Side S, class F>
bool OpponentCounters(F counters) {
    for (int i = 0; i < LifeD.Dn; ++i) {
        if (counters((Q1L.*Colour<Other(S)>::kVerdicts)[LifeD.Y[i]][LifeD.X[i]])) return true;
    }
    return false;
}

// Q0L = T0L with S's stone on its life point.
template <Side S>
void PlayLifeStone() {
    Q0L = T0L;
    CModify::PlaceSunAndRate(&Q0L, LifePoint<S>::X(), LifePoint<S>::Y(), Colour<S>::kStone);
}

// Q1L = Q0L with the opponent's stone on (X, Y); true when the opponent,
// to move, then wins.
template <Side S>
bool OpponentTakes(int X, int Y) {
    Q1L = Q0L;
    CModify::PlaceSunAndRateThreats(&Q1L, X, Y, Colour<Other(S)>::kStone);
    return search::WinsToMove<Other(S)>(Q1L);
}

// The opponent takes one follow-up point and must answer the threat at the
// other, and the other way round.
template <Side S>
int TwoPointTest() {
    auto threeOrMore = [](std::int32_t v) { return v > 9; };
    PlayLifeStone<S>();

    if (OpponentTakes<S>(LifePos2X, LifePos2Y)) return 1;
    const Threat first = ThreatAt<S>(LifePos1X, LifePos1Y);
    if (first == Threat::kNone) return 2;
    DPosList kept{};
    if (first == Threat::kAnswerable) {
        if (OpponentCounters<S>(threeOrMore)) return 1;
        kept = LifeD;
    }

    if (OpponentTakes<S>(LifePos1X, LifePos1Y)) return 1;
    const Threat second = ThreatAt<S>(LifePos2X, LifePos2Y);
    if (second == Threat::kNone) return 2;
    if (second == Threat::kOnlyHere) return 0;
    if (OpponentCounters<S>(threeOrMore)) return 1;
    if (first == Threat::kOnlyHere) return 0;
    // One stone of the opponent on an answer of both threats.
    for (int i = 0; i < kept.Dn; ++i) {
        for (int j = 0; j < LifeD.Dn; ++j) {
            if (SameCell[kept.Y[i]][kept.X[i]][LifeD.Y[j]][LifeD.X[j]] == 1) return 1;
        }
    }
    return 0;
}

// Nothing of the opponent is down: only an answer that makes a four or more
// (but not a double three) counters.
template <Side S>
int OnePointTest() {
    PlayLifeStone<S>();
    Q1L = Q0L;
    const Threat threat = ThreatAt<S>(LifePos1X, LifePos1Y);
    if (threat == Threat::kNone) return 2;
    if (threat == Threat::kOnlyHere) return 0;
    return OpponentCounters<S>([](std::int32_t v) { return v > 10 && v != 12; }) ? 1 : 0;
}

}  // namespace

int CQ0Verify::BTLife2PosTest() {
    return search::Noted({"Life2B", TwoPointTest<Side::B>(), 0, BLifeX, BLifeY});
}
int CQ0Verify::BTLife1PosTest() {
    return search::Noted({"Life1B", OnePointTest<Side::B>(), 0, BLifeX, BLifeY});
}
int CQ0Verify::RTLife2PosTest() {
    return search::Noted({"Life2R", TwoPointTest<Side::R>(), 0, RLifeX, RLifeY});
}
int CQ0Verify::RTLife1PosTest() {
    return search::Noted({"Life1R", OnePointTest<Side::R>(), 0, RLifeX, RLifeY});
}
