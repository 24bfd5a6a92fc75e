// The F defence stage: white's reply when black holds a threat of 12 to 14
// or a life point and neither side has a proven win. A four that the series
// approves comes first; then, by black's base points: black's life point,
// one answer common to every base point, the decision tables, the
// look-ahead of each answer to a single base point, or the escape search.
#include "engine/choice/choice_state.h"
#include "engine/choice/f_side.h"
#include "engine/choice/f_spy.h"
#include "engine/choice/f_virtual.h"
#include "engine/choice/reply_point.h"
#include "engine/layer/game_state.h"
#include "engine/layer/layer_table.h"
#include "engine/search/search_state.h"
#include "engine/search/t_spy.h"
#include "platform/system.h"
#include "tables/cell/gsum.h"
#include "tables/cell/judge.h"

namespace {

using fply::OnBoard;

void PlayPosXY(int posXY) { SetReplyPoint(posXY & 0xF, (posXY >> 4) & 0xF); }

void PlayBasePoint(int k) { SetReplyPoint(F0PC.FBasX[k], F0PC.FBasY[k]); }

// Escape, else white's best four, else base point 0 itself.
void Fallback() {
    const int escape = CF0Spy::F0BEscape();
    if (escape != -1) {
        PlayPosXY(escape);
        return;
    }
    const int four = CVirtual::GetBest11Pos(&F0L);
    if (four < 240) {
        PlayPosXY(four);
        return;
    }
    PlayBasePoint(0);
}

// Black's life point, when black's threats hold no base point. False when
// the life scan left none.
bool PlayBlackLifePoint() {
    if (RLN2HoldsFlag == 1) {
        for (int k = 0; k <= 24; ++k) {
            const CellList<20>& cells = VRecord[k].RLN2Holds;
            if (cells.Count != 0) {
                SetReplyPoint(cells.X[0], cells.Y[0]);
                return true;
            }
        }
    }
    if (RLN3Flag == 1) {
        SetReplyPoint(RLN3X, RLN3Y);
        return true;
    }
    if (RLN4Flag == 1) {
        SetReplyPoint(RLN4X, RLN4Y);
        return true;
    }
    // Black's two-line life points that scored far below the best.
    for (int k = 25; k < 30; ++k) {
        const CellList<20>& cells = VRecord[k].RLN2Holds;
        if (cells.Count != 0) {
            SetReplyPoint(cells.X[0], cells.Y[0]);
            return true;
        }
    }
    return false;
}

// One point answering every one of the n base points (2 to 4), else the
// decision tables.
void CommonAnswer(int n) {
    int bestAttacking = 0;
    int bestQuiet = 0;
    bool quiet = false;
    int quietX = 0;
    int quietY = 0;
    fply::ForEachCommonPoint(F0PC, n, [&](int x, int y) {
        CLayerTableDefine::CopyLayer(&F0L, &F1L);
        CModify::PlaceSunAndRateThreats(&F1L, x, y, 2);
        if (F1L.RGSMax >= F0PC.FBasGS[n - 1]) {
            return false;  // black keeps a threat as strong as its weakest
        }
        const int s = GSum1[F0L.BState[y][x] & 0xFFFF] + GSum3[BDSState[y][x] & 0xFFFF];
        if (F0L.BGS[y][x] >= 10) {
            if (s > bestAttacking) {
                bestAttacking = s;
                SetReplyPoint(x, y);
            }
        } else if (s > bestQuiet) {
            bestQuiet = s;
            quiet = true;
            quietX = x;
            quietY = y;
        }
        return false;
    });
    if (bestAttacking > 0) {
        return;
    }
    if (n == 4) {
        if (quiet) {
            SetReplyPoint(quietX, quietY);
        } else {
            Fallback();
        }
        return;
    }
    const int vv = fply::DecisionOf(F0PC, n);
    if (quiet && (vv & 15) < 2) {
        SetReplyPoint(quietX, quietY);
        return;
    }
    const int k = (vv >> 4) & 15;
    switch (vv >> 8) {
        case 1:
            PlayBasePoint(k);
            break;
        case 2: {
            // The answer tried at base point k's best place; where no stone
            // was tried there, that answer point itself.
            const int p = F0PC.FVpos[k];
            if (p >= 0 && p < 7 && OnBoard(F0PC.FTx[k][p], F0PC.FTy[k][p])) {
                SetReplyPoint(F0PC.FTx[k][p], F0PC.FTy[k][p]);
            } else if (p >= 0 && p < 7) {
                SetReplyPoint(F0PC.FJx[k][p], F0PC.FJy[k][p]);
            } else {
                PlayBasePoint(k);
            }
            break;
        }
        default:
            Fallback();
            break;
    }
}

}  // namespace

void CF0Spy::F0DVirtual() {
    CLayerTableDefine::CopyLayer(&SL, &F0L);
    const int four = CVirtual::GetBest11Pos(&F0L);
    if (four < 240) {
        PlayPosXY(four);
        return;
    }
    CFVirtual::FGetRBasPos(&F0L, &F0PC);
    const int n = F0PC.FBasn;
    if (n == 0) {
        if (!PlayBlackLifePoint()) {
            AfxMessageBox("CF0Spy::F0DVirtual(),switch(F0PC.FBasn)，出错 !");
        }
    } else if (n == 1) {
        F0DVirtualOne();
    } else if (n <= 4) {
        CommonAnswer(n);
    } else {
        const int escape = F0BEscape();
        if (escape != -1) {
            PlayPosXY(escape);
        } else {
            PlayBasePoint(0);
        }
    }
}

void CF0Spy::F0DVirtualOne() {
    const int bx = F0PC.FBasX[0];
    const int by = F0PC.FBasY[0];
    if (MultiThreat[F0L.RState[by][bx] & 0xFFFF] > 0) {
        SetReplyPoint(bx, by);  // only the point itself stops black
        return;
    }
    CSun::SumThreats(&F0L);
    const int D0 = BThreatSum - RThreatSum;
    int bestTotal = -999;
    int lost = 0;
    int chosenX = bx;
    int chosenY = by;
    FBest[0] = -999;
    const int answers = F0PC.An[0] < 0 ? 0 : (F0PC.An[0] > 7 ? 7 : F0PC.An[0]);
    for (int i = 0; i < answers; ++i) {
        const int x = F0PC.FJx[0][i];
        const int y = F0PC.FJy[0][i];
        if (!OnBoard(x, y)) {
            continue;
        }
        const int p = CellScore[y][x];
        CLayerTableDefine::CopyLayer(&F0L, &F1L);
        CModify::PlaceSunAndRate(&F1L, x, y, 2);
        CSun::SumThreats(&F1L);
        const int D1 = BThreatSum - RThreatSum;
        CLayerTableDefine::CopyLayer(&F1L, &T0L);
        int s = 0;
        if (CT0Spy::T0RSpyPosTable(RMaxDepth) == 1) {
            s = TDepth - 300;
            if (TDepth < 7) {
                ++lost;
            }
        } else {
            s = CF1Spy::F1DVirtual();
        }
        bool take = false;
        if (i == 0) {
            if (F0L.RGSMax == 12 || F0L.RGSMax == 13) {
                s += 4;
            }
            take = true;
        } else {
            take = ((D1 - D0) >> 2) + s + p >= bestTotal;
        }
        if (take) {
            FBest[0] = s;
            bestTotal = ((D1 - D0) >> 2) + s + p;
            chosenX = x;
            chosenY = y;
        }
    }
    if (lost == F0PC.An[0]) {
        // Every answer loses quickly: counter-attack if white can.
        const int escape = F0BEscape();
        if (escape != -1) {
            PlayPosXY(escape);
            return;
        }
        const int four = CVirtual::GetBest11Pos(&F0L);
        if (four < 240) {
            PlayPosXY(four);
            return;
        }
    }
    SetReplyPoint(chosenX, chosenY);
}
