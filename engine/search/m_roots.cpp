// The roots of the M search on M0L, the move choice's copy of the master
// layer: can white, or black, force a five by threes and fours? The limit
// grows by two plies per pass. Also the check of white's double threats
// against black's counter-fours before any search.
#include "engine/layer/modify.h"
#include "engine/search/m_spy.h"
#include "engine/search/root_moves.h"
#include "engine/search/root_notes.h"
#include "engine/search/time_budget.h"
#include "platform/system.h"

namespace {

using search::Instance;
using search::RootMode;
using search::Side;

// The passes of an M root under the exclusive bound `maxDepth`.
template <Side S>
bool DeepenM(RootMode mode, std::int32_t maxDepth) {
    for (MDepth = 2; MDepth < maxDepth; MDepth += 2) {
        if (search::RootPass<S>(M0L, mode, M0D, search::TryFirstMove<Instance::M, S>)) return true;
    }
    return false;
}

// Black's counter-four at (X, Y) of M2L, where white's double threat stands:
// the verdict of white's forced block, or -1 when the point makes no four.
int WhiteBlockAfterFour(int X, int Y) {
    const std::int32_t r = M2L.RGS[Y][X];
    if (r != 11 && r <= 12) return -1;
    M3L = M2L;
    CModify::PlaceSunAndRateThreats(&M3L, X, Y, 1);
    return M3L.BGS[M3L.RGSMaxY][M3L.RGSMaxX];
}

int WhiteM() {
    SpyKind = 4;
    SpyStartTick = search::TickNow();
    const RootMode mode = search::ChooseRootMode<Side::B>(M0L, M0D);
    if (mode == RootMode::kFive) {
        AfxMessageBox(" CM0Spy::M0BSpyPosTable(),switch(M0L.RGSMax)，case 15,出错 !");
        return 0;
    }
    if (!DeepenM<Side::B>(mode, BMaxDepth)) return 0;
    BFound = 1;
    return 1;
}

int BlackM() {
    SpyStartTick = search::TickNow();
    const RootMode mode = search::ChooseRootMode<Side::R>(M0L, M0D);
    if (!DeepenM<Side::R>(mode, RMaxDepth)) return 0;
    RFound = 1;
    return 1;
}

int VerifyWhite(int X, int Y) {
    M2L = M0L;
    switch (M0L.BGS[Y][X]) {
        case 12: {
            if (CGetDPos::B12DPos(&M0L, &M0D, X, Y) == 1) return 0;
            CModify::PlaceSunAndRateThreats(&M2L, X, Y, 2);
            int result = 0;
            // Entry 0 is the point itself; the others stop one of the threes.
            for (int k = 1; k < M0D.Dn; ++k) {
                const int w = WhiteBlockAfterFour(M0D.X[k], M0D.Y[k]);
                if (w < 0 || w > 11) continue;
                if (w <= 9) return 2;
                VerifyM0BX = M3L.RGSMaxX;
                VerifyM0BY = M3L.RGSMaxY;
                result = 1;
            }
            return result;
        }
        case 13: {
            if (CGetDPos::B13DPos(&M0L, &M0D, X, Y) == 1) return 0;
            CModify::PlaceSunAndRateThreats(&M2L, X, Y, 2);
            // Only the five point of white's four, where black must block.
            const int w = WhiteBlockAfterFour(M0D.X[M0D.Dn - 1], M0D.Y[M0D.Dn - 1]);
            if (w < 0 || w > 11) return 0;
            if (w <= 9) return 2;
            VerifyM0BX = M3L.RGSMaxX;
            VerifyM0BY = M3L.RGSMaxY;
            return 1;
        }
        default:
            return 0;
    }
}

}  // namespace

int CM0Spy::M0BSpyPosTable() { return search::Noted({"M0B", WhiteM(), MDepth, M0PosX, M0PosY}); }

int CM0Spy::M0RSpyPosTable() { return search::Noted({"M0R", BlackM(), MDepth, M0PosX, M0PosY}); }

int CM0Spy::VerifyM0B(int X, int Y) {
    return search::Noted({"VerifyM0B", VerifyWhite(X, Y), X * 16 + Y, VerifyM0BX, VerifyM0BY});
}
