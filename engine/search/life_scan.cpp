// The life-point scan of T0L for the defensive look-ahead: the first empty
// point whose stone would give a side follow-up points with a double threat
// in three or four lines, or in two lines that survive black's T search and
// the life test, settles the side's life code.
#include <cstdint>
#include <iterator>
#include <string>

#include "engine/layer/game_state.h"
#include "engine/layer/modify.h"
#include "engine/search/q0_verify.h"
#include "engine/search/root_notes.h"
#include "engine/search/search_sides.h"
#include "engine/search/t_spy.h"
#include "platform/system.h"
#include "tables/cell/cell_records.h"
#include "tables/cell/gsm.h"

namespace {

using search::Colour;
using search::Side;

struct LifeScanSide {
    const std::int32_t (*lifeJPos)[5];
    std::int32_t& lifeX;
    std::int32_t& lifeY;
    std::int32_t& code;
    int (*lifeTest)();
    const char* name;
};

template <Side S>
LifeScanSide ScanSide();
template <>
LifeScanSide ScanSide<Side::B>() {
    return {BLifeJPos, BLifeX, BLifeY, T0BLifeCode, &CQ0Verify::BTLife2PosTest, "T0GetBLifePos"};
}
template <>
LifeScanSide ScanSide<Side::R>() {
    return {RLifeJPos, RLifeX, RLifeY, T0RLifeCode, &CQ0Verify::RTLife2PosTest, "T0GetRLifePos"};
}

std::int32_t LineCodeOf(const LayerRecord& r, int X, int Y, int d) {
    const int cell = 15 * Y + X;
    switch (d) {
        case 1:
            return r.RowCode[Y];
        case 2:
            return r.ColCode[X];
        case 3:
            return r.DiagCode[CellLines[cell][3]];
        default:
            return r.AntiCode[CellLines[cell][4]];
    }
}

struct Point {
    int x;
    int y;
};

// The follow-up point of S's stone at (X, Y) in the line of direction d: the
// first listed point where S's stone already makes an open three or a four
// in another line. False when the line has none.
template <Side S>
bool FollowUp(const LifeScanSide& side, int X, int Y, int d, Point& found) {
    const int cell = 15 * Y + X;
    const std::int32_t shifts = CellShifts[cell][d];
    const auto code = static_cast<std::uint32_t>(LineCodeOf(T0L, X, Y, d)) |
                      static_cast<std::uint32_t>(Colour<S>::kStone)
                          << cellrecords::CellBitPos(shifts);
    const std::uint32_t window = (code >> cellrecords::WindowShift(shifts)) & 0x3FFFF;
    // The table ends below the windows that hold five white stones, which
    // no rated position around a lesser shape forms.
    if (window >= std::size(BLifeJPos)) return false;
    const std::int32_t key = side.lifeJPos[window][cellrecords::OffLineCount(shifts)];
    const std::uint64_t cells = JPosCells[cell][d][key];
    for (int q = 0; q < search::CellCount(cells); ++q) {
        const int x = search::CellX(cells, q);
        const int y = search::CellY(cells, q);
        if ((GSMExcept[(T0L.*Colour<S>::kWords)[y][x]][d] & 0xF) > 6) {
            found = {x, y};
            return true;
        }
    }
    return false;
}

template <Side S>
int ScanLife() {
    const LifeScanSide side = ScanSide<S>();
    T0LSave = T0L;
    side.code = 0;
    for (int Y = 0; Y < 15; ++Y) {
        for (int X = 0; X < 15; ++X) {
            if (ChessBoard[Y][X] != 0) continue;
            // Two or more lines of grade 5, 7 or 9 and no threat yet.
            const std::int32_t g = GSM[(T0L.*Colour<S>::kWords)[Y][X]];
            if ((g & 0xF) != 5) continue;
            Point follow[4];
            int LN = 0;
            for (int i = 1; i <= 4; ++i) {
                const int G2 = (g >> (4 * i)) & 0xF;
                if (G2 == 0) break;
                if (!search::IsDirection(G2)) {
                    AfxMessageBox("CT0Spy::T0GetLifePos(),switch(G2)，出错 !");
                    continue;
                }
                if (FollowUp<S>(side, X, Y, G2, follow[LN])) ++LN;
            }
            switch (LN) {
                case 0:
                case 1:
                    break;
                case 2: {
                    LifePos1X = follow[0].x;
                    LifePos1Y = follow[0].y;
                    LifePos2X = follow[1].x;
                    LifePos2Y = follow[1].y;
                    side.lifeX = X;
                    side.lifeY = Y;
                    side.code = 1;
                    CModify::PlaceSunAndRate(&T0L, X, Y, Colour<S>::kStone);
                    const auto& verdicts = T0L.*Colour<S>::kVerdicts;
                    const std::int32_t a = verdicts[follow[0].y][follow[0].x];
                    const std::int32_t b = verdicts[follow[1].y][follow[1].x];
                    const int blackWins = CT0Spy::T0RSpyPosTable(8);
                    T0L = T0LSave;
                    if (blackWins == 0 && side.lifeTest() == 0) {
                        side.code = MaxTable[a][b];
                        return 0;
                    }
                    break;
                }
                case 3:
                case 4:
                    side.code = LN;
                    return 0;
                default:
                    AfxMessageBox(std::string("CT0Spy::") + side.name + "(),switch(LN)，出错 !");
                    break;
            }
        }
    }
    T0L = T0LSave;
    return 0;
}

}  // namespace

int CT0Spy::T0GetBLifePos() {
    ScanLife<Side::B>();
    return search::Noted({"LifeB", 0, T0BLifeCode, BLifeX, BLifeY});
}
int CT0Spy::T0GetRLifePos() {
    ScanLife<Side::R>();
    return search::Noted({"LifeR", 0, T0RLifeCode, RLifeX, RLifeY});
}
