// The odd ply of both searches: the attacker's stone on the point that the
// even ply above chose, then the defender's answers, each on a fresh copy,
// each followed by the attacker's next even ply. The AND node of the search:
// the stone is proven only when every answer loses. At the last odd ply of
// a pass, where the even ply after an answer only tests for a win, the
// stone and the answer are looked at ahead and laid out only when that test
// may pass.
#pragma once

#include <cstdint>
#include <string>

#include "engine/layer/line_rating.h"
#include "engine/layer/modify.h"
#include "engine/layer/point_window.h"
#include "engine/search/ply_steps.h"
#include "engine/search/time_budget.h"
#include "platform/system.h"

namespace search {

// Out of time at the entry of odd ply n: white's M plies 1, 3 and 5 against
// BTimeLimit, black's M plies 1 and 3 against RTimeLimit, and the T plies 1
// and 3 of both sides against RTimeLimit from TStartTick.
template <Instance I, Side S, int n>
bool OddPlyOutOfTime() {
    if constexpr (I == Instance::M && S == Side::B) {
        return n <= 5 && OutOfTime(SpyStartTick, BTimeLimit);
    } else if constexpr (I == Instance::M) {
        return n <= 3 && OutOfTime(SpyStartTick, RTimeLimit);
    } else {
        return n <= 3 && OutOfTime(TStartTick, RTimeLimit);
    }
}

// T1L is what a T root leaves its caller: T0L with the last first move that
// got past the time test. Where the look ahead ended such a try unlaid, the
// stone is kept here and laid out once, when the root returns.
struct UnlaidFirstMove {
    bool owed = false;
    int x = 0;
    int y = 0;
    int stone = 0;
};

inline UnlaidFirstMove& OwedT1L() {
    static UnlaidFirstMove owed;
    return owed;
}

// Lays out T1L if the last try left it unlaid; T0L is as the try found it.
inline void SettleT1L() {
    UnlaidFirstMove& owed = OwedT1L();
    if (!owed.owed) return;
    owed.owed = false;
    T1L = T0L;
    CModify::PlaceSunAndRateThreats(&T1L, owed.x, owed.y, owed.stone);
}

// Ply 1 of the T search ended its try without laying out T1L.
template <Instance I, Side S, int n>
void OweFirstMove() {
    if constexpr (I == Instance::T && n == 1) {
        OwedT1L() = {true, Words<I>::PosX(0), Words<I>::PosY(0), Colour<S>::kStone};
    }
}

// The attacker's stone of odd ply n on a copy of the record above it; the
// record of ply n afterwards.
template <Instance I, Side S, int n>
LayerRecord& PlayAttackerStone() {
    using W = Words<I>;
    if constexpr (I == Instance::T && n == 1) OwedT1L().owed = false;
    LayerRecord& own = W::Layer(n);
    own = W::Layer(n - 1);
    CModify::PlaceSunAndRateThreats(&own, W::PosX(n - 1), W::PosY(n - 1), Colour<S>::kStone);
    return own;
}

// The board-cell entry of the attacker's threat at its stone: its answers
// (a three's) or its five point (a four's), read through `jpos`.
template <Instance I>
std::uint64_t ThreatCells(const LayerRecord& r, int n, int d, const std::int32_t* jpos) {
    using W = Words<I>;
    const int x = W::PosX(n - 1);
    const int y = W::PosY(n - 1);
    return JPosCells[15 * y + x][d][jpos[PointWindow(r, x, y, d)]];
}

// The last odd ply of a pass: the even ply after the defender's answer
// only asks whether the attacker, to move, wins.
template <Instance I, int n>
bool IsLastOddPly() {
    if constexpr (n + 1 < 24) {
        return Words<I>::Depth() < n + 3;
    } else {
        return true;
    }
}

// At the last odd ply, true when the answer at (X, Y) plainly leaves the
// attacker below every winning best verdict: the even ply would end at
// once, so the answer's record is not made.
template <Instance I, Side S, int n>
bool AnswerEndsPass(const LayerRecord& own, int X, int Y) {
    return IsLastOddPly<I, n>() &&
           layerlines::ThreatMaxStaysBelow(own, X, Y, Colour<Other(S)>::kStone, S == Side::B,
                                           LeastWin<S>());
}

inline layerlines::StoneLookahead& Lookahead() {
    static layerlines::StoneLookahead lookahead;
    return lookahead;
}

// The last odd ply looked at ahead, its records unmade: the attacker's
// stone and the defender's first answer. True when the ply ends there as it
// would with them made: after a three the defender cannot win first, and
// the answer leaves the attacker below every winning best verdict. False
// leaves the ply to be played out, from its start.
template <Instance I, Side S, int n>
bool LastPlyEndsUnlaid(bool three) {
    using W = Words<I>;
    using Own = Colour<S>;
    using Foe = Colour<Other(S)>;
    const LayerRecord& parent = W::Layer(n - 1);
    const int X = W::PosX(n - 1);
    const int Y = W::PosY(n - 1);
    // The answer is looked at only while the attacker had no winning verdict.
    if (parent.*Own::kMax >= LeastWin<S>()) return false;
    layerlines::StoneLookahead& ahead = Lookahead();
    if (!ahead.Start(parent, X, Y, Own::kStone)) return false;
    if (three) {
        // The defender, to move after the three, may win first.
        std::int32_t own = 0;
        std::int32_t foe = 0;
        if (!ahead.FirstMax(S == Side::B, own) || !ahead.FirstMax(S != Side::B, foe)) return false;
        if (Foe::kWin[S == Side::R ? own : foe][S == Side::B ? own : foe] > 0) {
            OweFirstMove<I, S, n>();
            return true;
        }
    }
    const int d = W::Direction(n);
    if (!IsDirection(d)) return false;
    const std::uint64_t cells =
        JPosCells[15 * Y + X][d][(three ? Own::kThreeJPos : Own::kFourJPos)[PointWindowWithStone(
            parent, X, Y, d, Own::kStone)]];
    const int count = CellCount(cells);
    if (three && count != 2 && count != 3) return false;
    if (!ahead.SecondStaysBelow(CellX(cells, 0), CellY(cells, 0), Foe::kStone, S == Side::B,
                                LeastWin<S>())) {
        return false;
    }
    OweFirstMove<I, S, n>();
    if (three) {
        // As before the first answer's even ply; a four leaves the flag as
        // its caller set it (white's fours-only search does not use it).
        W::Jn(n) = count;
        W::NotProven() = 1;
    }
    // White's fours-only ply reads nothing more; the other even plies their
    // path word.
    if constexpr (I == Instance::M && S == Side::B) {
        if (!three && SpyKind < 3) return true;
    }
    LastThreat<I, S, n + 1>();
    return true;
}

template <Instance I, Side S, int n>
std::string OddPlyName(const char* kind) {
    return Level<I>(n) + Colour<S>::kLetter + kind + "()";
}

template <Instance I, Side S, int n>
void OddThree() {
    using W = Words<I>;
    using Foe = Colour<Other(S)>;
    if (OddPlyOutOfTime<I, S, n>()) return;
    if (IsLastOddPly<I, n>() && LastPlyEndsUnlaid<I, S, n>(true)) return;
    LayerRecord& own = PlayAttackerStone<I, S, n>();
    // The defender to move wins first: the three fails unanswered.
    if (WinsToMove<Other(S)>(own)) return;

    const int d = W::Direction(n);
    if (!IsDirection(d)) {
        AfxMessageBox(" " + OddPlyName<I, S, n>("LS3") + "," + Level<I>(n) + "Direction，出错 !");
        return;
    }
    const std::uint64_t answers = ThreatCells<I>(own, n, d, Colour<S>::kThreeJPos);
    W::Jn(n) = CellCount(answers);
    if (W::Jn(n) != 2 && W::Jn(n) != 3) {
        const std::string routine =
            std::string("C") + Level<I>(n) + "Spy::" + OddPlyName<I, S, n>("LS3") + ",";
        const std::string jn = "switch(" + Level<I>(n) + "Jn)，出错 !";
        if constexpr (I == Instance::T) {
            AfxMessageBox(routine + "switch(" + Level<I>(n) + "Direction) case 4," + jn);
        } else if constexpr (S == Side::B) {
            AfxMessageBox(routine + " " + jn);
        } else {
            AfxMessageBox(routine + jn);
        }
        return;
    }
    LayerRecord& next = W::Layer(n + 1);
    for (int q = 0; q < W::Jn(n); ++q) {
        const int x = CellX(answers, q);
        const int y = CellY(answers, q);
        W::NotProven() = 1;
        if (AnswerEndsPass<I, S, n>(own, x, y)) {
            // The even ply would only have read its path word.
            LastThreat<I, S, n + 1>();
            return;
        }
        next = own;
        CModify::PlaceSunAndRateThreats(&next, x, y, Foe::kStone);
        EvenPly<I, S, n + 1>();
        // One answer that holds is enough for the defender.
        if (W::NotProven() == 1) return;
    }
}

template <Instance I, Side S, int n>
void OddFour() {
    using W = Words<I>;
    using Foe = Colour<Other(S)>;
    if (OddPlyOutOfTime<I, S, n>()) return;
    if (IsLastOddPly<I, n>() && LastPlyEndsUnlaid<I, S, n>(false)) return;
    LayerRecord& own = PlayAttackerStone<I, S, n>();
    LayerRecord& next = W::Layer(n + 1);

    const int d = W::Direction(n);
    if (IsDirection(d)) {
        const std::uint64_t five = ThreatCells<I>(own, n, d, Colour<S>::kFourJPos);
        const int x = CellX(five, 0);
        const int y = CellY(five, 0);
        if (AnswerEndsPass<I, S, n>(own, x, y)) {
            // White's fours-only ply reads nothing more; the other even
            // plies their path word.
            if constexpr (I == Instance::M && S == Side::B) {
                if (SpyKind < 3) return;
            }
            LastThreat<I, S, n + 1>();
            return;
        }
        next = own;
        const int made = CModify::PlaceSunAndRateThreats(&next, x, y, Foe::kStone);
        // The block completes the defender's own five: the defender has won,
        // and the record holds the ratings of the position before the block.
        if (made == Foe::kStone) return;
    } else {
        next = own;
        AfxMessageBox(" " + OddPlyName<I, S, n>("LS4") + "," + Level<I>(n) + "Direction，出错 !");
    }
    if constexpr (I == Instance::M && S == Side::B) {
        if (SpyKind < 3) {
            FoursOnlyPly<n + 1>();
            return;
        }
    }
    EvenPly<I, S, n + 1>();
}

}  // namespace search
