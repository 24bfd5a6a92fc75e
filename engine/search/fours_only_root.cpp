// The root of white's fours-only search on M0L: every four of white as the
// first move, the limit growing by two plies per pass, black's only answer
// the five point. Runs before white's search of threes and fours.
#include "engine/search/m_spy.h"
#include "engine/search/root_notes.h"
#include "engine/search/search_sides.h"
#include "engine/search/time_budget.h"
#include "platform/system.h"
#include "tables/cell/jdir.h"

namespace {

int WhiteFours() {
    SpyKind = 2;
    SpyStartTick = search::TickNow();
    if (M0L.RGSMax == 15) {
        AfxMessageBox(" CM0Spy::M0BSpyPosTable4(),switch(M0L.RGSMax)，case 15,出错 !");
        return 0;
    }
    // Black's own threats of 13 or 14 do not narrow the fours.
    for (MDepth = 2; MDepth < BMaxDepth; MDepth += 2) {
        const bool found = search::ForEachPointOf(M0L.BGS, 11, [](int x, int y) {
            M0PosX = x;
            M0PosY = y;
            M1Direction = JDir11[M0L.BState[y][x]];
            MArea = search::FourBit(0);
            CM1Spy::M1BLS4();
            MArea = 0;
            return BFound == 1;
        });
        if (found) return 1;
    }
    return 0;
}

}  // namespace

int CM0Spy::M0BSpyPosTable4() {
    return search::Noted({"M0B4", WhiteFours(), MDepth, M0PosX, M0PosY});
}
