// The defensive look-ahead of one white defence: six plies in turn, black's
// answers to white's threats at the odd plies, white's answers to black's at
// the even plies. A ply with one base point tries every answer one ply
// deeper; with two or three it scores at once from the common answers and
// the decision tables; with none a life test scores it. Scores are white's
// view: black keeps the minimum, white the maximum, each cut by its parent.
#include <string>

#include "engine/choice/f_side.h"
#include "engine/choice/f_spy.h"
#include "engine/choice/f_virtual.h"
#include "engine/layer/layer_table.h"
#include "engine/search/search_state.h"
#include "engine/search/t_spy.h"
#include "platform/system.h"
#include "tables/cell/judge.h"

namespace fply {
namespace {

constexpr int kLeaf = 6;

constexpr bool BlackToMove(int n) { return n % 2 == 1; }

LayerRecord& PlyLayer(int n) { return LayerTable[FLayerSlot(n)]; }

// Scores of a ply by the situation, from white's side.
struct PlyScores {
    int fiveKept;        // the side that just moved keeps a five point
    int noLife;          // no base point, no life
    int attacking2;      // two base points, a common answer that threatens
    int attacking3;      // three base points, the same
    int quiet2;          // two base points, a quiet common answer
    int quiet3;          // three base points, the same
    int rule[3];         // the decision table's rule 0, 1, 2
    int manyBasePoints;  // four or more
};

constexpr PlyScores ScoresOf(int n) {
    if (BlackToMove(n)) {
        return {50, 0, -10, -15, n == 1 ? 5 : -5, -5, {30, 0, -15}, 30};
    }
    return {-50, 30, 20, n == kLeaf ? 20 : 25, 10, 10, {-20, 0, 30}, -20};
}

template <int n>
int DVirtual();

// The life test of the side to move when the attacker's threats leave it
// free: black's life gives white 25, white's lack of life gives 30.
template <int n>
int LifeScore(int boundReached, int otherwise) {
    if (BlackToMove(n) ? FBest[n - 1] >= 25 : FBest[n - 1] <= -15) {
        return boundReached;
    }
    CLayerTableDefine::CopyLayer(&PlyLayer(n), &T0L);
    if (BlackToMove(n)) {
        CT0Spy::T0GetBLifePos();
        return T0BLifeCode >= 3 ? 25 : otherwise;
    }
    CT0Spy::T0GetRLifePos();
    return T0RLifeCode >= 3 ? -15 : otherwise;
}

template <int n>
int CommonScore(int m) {
    constexpr PlyScores scores = ScoresOf(n);
    const FnPCRecord& PC = FPlyRecords[n];
    const LayerRecord& L = PlyLayer(n);
    bool quiet = false;
    const bool attacking = ForEachCommonPoint(PC, m, [&](int x, int y) {
        const int defender = BlackToMove(n) ? L.RGS[y][x] : L.BGS[y][x];
        if (defender > 9) {
            return true;
        }
        quiet = true;
        return false;
    });
    if (attacking) {
        return m == 2 ? scores.attacking2 : scores.attacking3;
    }
    const int vv = DecisionOf(PC, m);
    if (quiet && (vv & 15) < 2) {
        return m == 2 ? scores.quiet2 : scores.quiet3;
    }
    const int rule = vv >> 8;
    if (rule < 0 || rule > 2) {
        const std::string p = std::to_string(n);
        AfxMessageBox("CF" + p + "Spy::F" + p + "DVirtual(),switch(F" + p + "PC.FBasn),case " +
                      std::to_string(m) + ",switch(vv>>8)，出错 !");
        return 0;
    }
    return scores.rule[rule];
}

template <int n>
int DVirtualOne() {
    const FnPCRecord& PC = FPlyRecords[n];
    const int summary = PC.FVmax[0];
    if (summary != 0 && summary != 1 && summary != 3) {
        return BlackToMove(n) ? LifeScore<n>(25, -20) : LifeScore<n>(-15, 30);
    }
    if constexpr (n == kLeaf) {
        return -30;
    } else {
        const LayerRecord& L = PlyLayer(n);
        LayerRecord& child = PlyLayer(n + 1);
        const int answers = PC.An[0] < 0 ? 0 : (PC.An[0] > 7 ? 7 : PC.An[0]);
        for (int i = 0; i < answers; ++i) {
            const int x = PC.FJx[0][i];
            const int y = PC.FJy[0][i];
            if (!OnBoard(x, y)) {
                continue;
            }
            CLayerTableDefine::CopyLayer(&L, &child);
            if (BlackToMove(n)) {
                CModify::PlaceSunAndRate(&child, x, y, 1);
                if (BWin[child.RGSMax][child.BGSMax] > 0) {
                    continue;  // white, to move, wins by force
                }
                const int s = DVirtual<n + 1>();
                if (s < FBest[n]) {
                    FBest[n] = s;
                }
                if (FBest[n] < FBest[n - 1]) {
                    break;
                }
            } else {
                CModify::PlaceSunAndRateThreats(&child, x, y, 2);
                if (RWin[child.RGSMax][child.BGSMax] > 0) {
                    continue;  // black, to move, wins by force
                }
                const int s = DVirtual<n + 1>();
                if (s > FBest[n]) {
                    FBest[n] = s;
                }
                if (FBest[n] > FBest[n - 1]) {
                    break;
                }
            }
        }
        return FBest[n];
    }
}

template <int n>
int DVirtual() {
    constexpr PlyScores scores = ScoresOf(n);
    FnPCRecord& PC = FPlyRecords[n];
    const LayerRecord& L = PlyLayer(n);
    int kept = 0;
    if constexpr (BlackToMove(n)) {
        FBest[n] = 999;
        kept = CFVirtual::FGetBBasPos(&L, &PC);
    } else {
        if constexpr (n < kLeaf) {
            FBest[n] = -999;
        }
        kept = CFVirtual::FGetRBasPos(&L, &PC);
    }
    if (kept == 1) {
        return scores.fiveKept;
    }
    switch (PC.FBasn) {
        case 0:
            return LifeScore<n>(0, scores.noLife);
        case 1:
            return DVirtualOne<n>();
        case 2:
        case 3:
            return CommonScore<n>(PC.FBasn);
        default:
            return scores.manyBasePoints;
    }
}

}  // namespace
}  // namespace fply

int CF1Spy::F1DVirtual() { return fply::DVirtual<1>(); }
int CF1Spy::F1DVirtualOne() { return fply::DVirtualOne<1>(); }
int CF2Spy::F2DVirtual() { return fply::DVirtual<2>(); }
int CF2Spy::F2DVirtualOne() { return fply::DVirtualOne<2>(); }
int CF3Spy::F3DVirtual() { return fply::DVirtual<3>(); }
int CF3Spy::F3DVirtualOne() { return fply::DVirtualOne<3>(); }
int CF4Spy::F4DVirtual() { return fply::DVirtual<4>(); }
int CF4Spy::F4DVirtualOne() { return fply::DVirtualOne<4>(); }
int CF5Spy::F5DVirtual() { return fply::DVirtual<5>(); }
int CF5Spy::F5DVirtualOne() { return fply::DVirtualOne<5>(); }
int CF6Spy::F6DVirtual() { return fply::DVirtual<6>(); }
int CF6Spy::F6DVirtualOne() { return fply::DVirtualOne<6>(); }
