// The roots of the T search on T0L, which the caller fills: can black, to
// move, force a five within a depth bound; can white force one starting
// with its stone on a given point? One time budget per call.
#include <cstdint>

#include "engine/search/odd_ply.h"
#include "engine/search/root_moves.h"
#include "engine/search/root_notes.h"
#include "engine/search/t_spy.h"
#include "engine/search/time_budget.h"
#include "platform/system.h"

namespace {

using search::Instance;
using search::Side;

int BlackT(int bound) {
    TStartTick = search::TickNow();
    const search::RootMode mode = search::ChooseRootMode<Side::R>(T0L, T0D);
    TDepth = 2;
    if (bound < 2) return 0;
    // An even bound is itself the limit of the last pass.
    for (;;) {
        if (search::RootPass<Side::R>(T0L, mode, T0D, search::TryFirstMove<Instance::T, Side::R>)) {
            return 1;
        }
        TDepth += 2;
        if (TDepth > bound) return 0;
    }
}

int WhiteTFrom(int WX, int WY) {
    TStartTick = search::TickNow();
    for (TDepth = 2; TDepth <= 12; TDepth += 2) {
        const std::int32_t v = T0L.BGS[WY][WX];
        if (v != 10 && v != 11) {
            AfxMessageBox("CT0Spy::T0BSpyPosTableOne(),switch(T0L.BGS[WY][WX])，出错 !");
            continue;
        }
        if (search::TryFirstMove<Instance::T, Side::B>(WX, WY, v == 10)) return 1;
    }
    return 0;
}

}  // namespace

int CT0Spy::T0RSpyPosTable(int bound) {
    const int answer = BlackT(bound);
    search::SettleT1L();
    return search::Noted({"T0R", answer, TDepth, T0PosX, T0PosY});
}

int CT0Spy::T0BSpyPosTableOne(int WX, int WY) {
    const int answer = WhiteTFrom(WX, WY);
    search::SettleT1L();
    return search::Noted({"T0BOne", answer, TDepth, WX, WY});
}
