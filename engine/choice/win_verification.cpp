// Verification of a win that the win table grants white: each double threat
// of white is tried against black's counter-fours and threat sequences, and
// a forced block that is itself a threat may win instead.
#include "engine/choice/analyze.h"
#include "engine/choice/choice_state.h"
#include "engine/choice/reply_point.h"
#include "engine/layer/game_state.h"
#include "engine/search/m_spy.h"
#include "engine/search/search_state.h"
#include "engine/search/t_spy.h"
#include "platform/system.h"

namespace {

// Black's threat sequences are looked for this deep after white's move.
constexpr int kCounterDepth = 10;

// White's points of one grade in row-major order; only the first ten are
// kept.
using GradeCells = CellList<10>;

int Choose(int X, int Y, CDC* dc) {
    SetReplyPoint(X, Y);
    CAnalyze::ShowMoveMark(dc);
    return 0;
}

// Black's threat sequences after white's stone at (X, Y) of SL: 1 when
// black still forces a win.
int BlackWinsAfter(int X, int Y) {
    CLayerTableDefine::CopyLayer(&SL, &T0L);
    CModify::PlaceSunAndRate(&T0L, X, Y, 2);
    return CT0Spy::T0RSpyPosTable(kCounterDepth);
}

// Cell i of `cells` was spoilt by a counter-four: try the block it forces.
// With `excludeFirst` the list's first cell stays out of white's searches
// meanwhile. 0 when the block was chosen.
int BlockCheck(const GradeCells& cells, bool excludeFirst, CDC* dc) {
    if (excludeFirst) {
        BInvalidList.Y[0] = cells.Y[0];
        BInvalidList.X[0] = cells.X[0];
        BInvalidList.Count = 1;
    }
    CLayerTableDefine::CopyLayer(&SL, &T0L);
    const int VX = VerifyM0BX;
    const int VY = VerifyM0BY;
    const int h = (VX >= 0 && VX <= 14 && VY >= 0 && VY <= 14) ? T0L.BGS[VY][VX] - 10 : -1;
    // A block point of grade 9 or less (black's four came with white's own
    // stone, so the point was no threat of white's before it) cannot win by
    // itself: it is passed over like a block that does not win.
    if (h >= 0 && h <= 3 && CAnalyze::ColerInvalid(h, VX, VY, dc) == 0) {
        return 0;
    }
    if (excludeFirst) {
        BInvalidList.Count = 0;
    }
    return 1;
}

// Tries each cell of a grade-12 list; `alwaysExclude` keeps the first cell
// out during every block check, else only from the second cell on.
int TryDoubleThrees(const GradeCells& cells, bool alwaysExclude, const char* wrongAnswer, CDC* dc) {
    for (int i = 0; i < cells.Count; ++i) {
        const int X = cells.X[i];
        const int Y = cells.Y[i];
        switch (CM0Spy::VerifyM0B(X, Y)) {
            case 0:
                if (BlackWinsAfter(X, Y) == 0) {
                    return Choose(X, Y, dc);
                }
                break;
            case 1:
                if (BlockCheck(cells, alwaysExclude || i > 0, dc) == 0) {
                    return 0;
                }
                break;
            case 2:
                break;
            default:
                AfxMessageBox(wrongAnswer);
                break;
        }
    }
    return 1;
}

}  // namespace

int CAnalyze::LookForRealMBWPos(CDC* dc) {
    GradeCells cells12{};
    GradeCells cells13{};
    switch (SL.BGSMax) {
        case 12:
            for (int y = 0; y < 15; ++y) {
                for (int x = 0; x < 15; ++x) {
                    if (SL.BGS[y][x] == 12) {
                        cells12.Append(x, y);
                    }
                }
            }
            return TryDoubleThrees(
                cells12, false,
                "CAnalyze::LookForRealMBWPos()，case12,switch(CM0Spy::VerifyM0B())，出错 !", dc);
        case 13:
            for (int y = 0; y < 15; ++y) {
                for (int x = 0; x < 15; ++x) {
                    if (SL.BGS[y][x] == 13) {
                        cells13.Append(x, y);
                    } else if (SL.BGS[y][x] == 12) {
                        cells12.Append(x, y);
                    }
                }
            }
            for (int i = 0; i < cells13.Count; ++i) {
                const int X = cells13.X[i];
                const int Y = cells13.Y[i];
                switch (CM0Spy::VerifyM0B(X, Y)) {
                    case 0:
                        // A four with a three that black's fours cannot
                        // spoil wins outright.
                        return Choose(X, Y, dc);
                    case 1:
                        if (BlockCheck(cells13, i > 0, dc) == 0) {
                            return 0;
                        }
                        break;
                    case 2:
                        break;
                    default:
                        AfxMessageBox("CAnalyze::LookForRealMBWPos()，case13,switch(13))，出错 !");
                        break;
                }
            }
            return TryDoubleThrees(cells12, true,
                                   "CAnalyze::LookForRealMBWPos()，case13,switch(12)，出错 !", dc);
        case 14:
        case 15:
            return Choose(SL.BGSMaxX, SL.BGSMaxY, dc);
        default:
            AfxMessageBox("CAnalyze::LookForRealMBWPos()，switch(SL.BGSMax)，出错 !");
            return 1;
    }
}

int CAnalyze::ColerInvalid(int h, int X, int Y, CDC* dc) {
    switch (h) {
        case 0:  // an open three: it must not let black win, and must win
            CModify::PlaceSunAndRate(&T0L, X, Y, 2);
            if (CT0Spy::T0RSpyPosTable(kCounterDepth) == 1) {
                return 1;
            }
            CopyLayer(&SL, &T0L);
            return CT0Spy::T0BSpyPosTableOne(X, Y) == 1 ? Choose(X, Y, dc) : 1;
        case 1:  // a four: it must start a winning sequence
            return CT0Spy::T0BSpyPosTableOne(X, Y) == 1 ? Choose(X, Y, dc) : 1;
        case 2:  // two open threes: black must have no forced win after it
            CModify::PlaceSunAndRate(&T0L, X, Y, 2);
            return CT0Spy::T0RSpyPosTable(kCounterDepth) == 0 ? Choose(X, Y, dc) : 1;
        case 3:  // a four with an open three
            return Choose(X, Y, dc);
        default:
            return 1;
    }
}
