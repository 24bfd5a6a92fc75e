// The defence after black's threat search proved a forced win: white's
// candidates in a fixed order of groups, each tried by putting white's stone
// on the game position and asking whether black still forces a win. A point
// that stops black in the early groups is played at once; otherwise the
// best value wins, and a longer black win is worth more.
#include "engine/choice/defence_choice.h"

#include "engine/choice/choice_state.h"
#include "engine/choice/virtual.h"
#include "engine/layer/game_state.h"
#include "engine/search/search_state.h"
#include "engine/search/t_spy.h"

namespace {

bool Tried(int X, int Y) { return TriedCell[Y][X] != 0; }

// White's stone at (X, Y) on the game position: 0 when black is stopped,
// 1 when black still forces a win (TDepth then holds its depth).
int Trial(int X, int Y) {
    ++TrialCount;
    CLayerTableDefine::CopyLayer(&SL, &T0L);
    TriedCell[Y][X] = 1;
    CModify::PlaceSunAndRate(&T0L, X, Y, 2);
    return CT0Spy::T0RSpyPosTable(RMaxDepth);
}

void Answer(int X, int Y) {
    RWinX = X;
    RWinY = Y;
}

void Offer(int v, int X, int Y) {
    if (v > BestValue) {
        BestValue = v;
        Answer(X, Y);
    }
}

// Groups 1 and 2: a two-line life point that stops black is played at
// once. True when the stage has its answer.
template <int Capacity>
bool TryLifeLists(CellList<Capacity> VRecordEntry::*list) {
    for (int k = 0; k < 30; ++k) {
        const CellList<Capacity>& cells = VRecord[k].*list;
        for (int i = 0; i < cells.Count; ++i) {
            const int X = cells.X[i];
            const int Y = cells.Y[i];
            if (Tried(X, Y)) {
                continue;
            }
            if (Trial(X, Y) == 0) {
                Answer(X, Y);
                return true;
            }
            Offer(TDepth - 2 * k, X, Y);
        }
    }
    return false;
}

// Groups 3 to 6: a point of three or four life lines counts only when it
// stops black.
bool TryLifePoint(std::int32_t flag, int X, int Y) {
    if (flag > 0 && !Tried(X, Y) && Trial(X, Y) == 0) {
        Answer(X, Y);
        return true;
    }
    return false;
}

// Group 7: white's one-line life points, valued by black's view of the
// answer at the follow-up point before any search.
void TryOneLineLifePoints() {
    for (int k = 0; k <= 7; ++k) {
        const FollowUpList& cells = VRecord[k].BLN1Holds;
        for (int i = 0; i < cells.Count; ++i) {
            const int X = cells.X[i];
            const int Y = cells.Y[i];
            if (Tried(X, Y)) {
                continue;
            }
            TriedCell[Y][X] = 1;
            PosSeriesRecord& p = PosSeries;
            p.Pn = 1;
            p.RStart = SL.RState[Y][X];
            CSun::SumThreats(&SL);
            p.Sum0 = BThreatSum - RThreatSum;
            CLayerTableDefine::CopyLayer(&SL, &T0L);
            CModify::PlaceSunAndRate(&T0L, X, Y, 2);
            CLayerTableDefine::CopyLayer(&T0L, &T0LSave);
            const int PX = cells.PX[i];
            const int PY = cells.PY[i];
            p.RReply1[0] = T0L.RState[PY][PX];
            CModify::PlaceSunAndRate(&T0L, PX, PY, 1);
            CSun::SumThreats(&T0L);
            p.Sum1[0] = BThreatSum - RThreatSum;
            p.BMove2[0] = NoStep;
            p.Sum2[0] = NoStep;
            SeriesCost();
            int v = 2 - 8 * k;
            if (p.Value[0] > 6 || p.Gain[0] > 20) {
                ++TrialCount;
                CLayerTableDefine::CopyLayer(&T0LSave, &T0L);
                if (CT0Spy::T0RSpyPosTable(RMaxDepth) == 0) {
                    v = p.Value[0] / 2 + p.Gain[0];
                    if (v < 20) {
                        v = 20;
                    }
                }
            }
            Offer(v, X, Y);
        }
    }
}

// Groups 9 to 12: black's threat points; `cap` bounds the trials made.
template <int Capacity>
void TryBlackPoints(CellList<Capacity> VRecordEntry::*list, int lastGap, int cap) {
    for (int k = 0; k <= lastGap; ++k) {
        const CellList<Capacity>& cells = VRecord[k].*list;
        for (int i = 0; i < cells.Count; ++i) {
            if (TrialCount > cap) {
                return;
            }
            const int X = cells.X[i];
            const int Y = cells.Y[i];
            if (Tried(X, Y)) {
                continue;
            }
            Offer(Trial(X, Y) == 0 ? 50 - 4 * k : TDepth - 2 * k, X, Y);
        }
    }
}

// Value of a defensive point by its candidate score.
int QuietValue(int X, int Y) { return Trial(X, Y) == 0 ? CellScore[Y][X] >> 1 : 1; }

// Group 13: the best defence-scored points.
void TryDefencePoints() {
    for (int k = 0; k <= 6; ++k) {
        if (TrialCount > 16) {
            return;
        }
        const CellList<225>& cells = VRecord[k].BB;
        for (int i = 0; i < cells.Count && TrialCount <= 15; ++i) {
            const int X = cells.X[i];
            const int Y = cells.Y[i];
            if (!Tried(X, Y)) {
                Offer(QuietValue(X, Y), X, Y);
            }
        }
    }
}

// Group 14: the points around black's last stone, tried again even when an
// earlier group tried them.
void TryRing() {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (TrialCount > 16) {
                return;
            }
            const int X = LastX + dx;
            const int Y = LastY + dy;
            if (X < 0 || X > 14 || Y < 0 || Y > 14 || ChessBoard[Y][X] > 0) {
                continue;
            }
            Offer(QuietValue(X, Y), X, Y);
        }
    }
}

}  // namespace

void GetSeriesPos() {
    for (int k = 0; k < 10; ++k) {
        const CellList<225>& cells = VRecord[k].AA;
        if (TrialCount > 8 || cells.Count > 10) {
            return;
        }
        for (int i = 0; i < cells.Count && TrialCount <= 10; ++i) {
            const int X = cells.X[i];
            const int Y = cells.Y[i];
            if (Tried(X, Y)) {
                continue;
            }
            CLayerTableDefine::CopyLayer(&SL, &T0L);
            ++TrialCount;
            TriedCell[Y][X] = 1;
            const int grade = T0L.BGS[Y][X];
            // White's stone on the game position; 1 when black still wins.
            const auto blackWins = [&] {
                CModify::PlaceSunAndRate(&T0L, X, Y, 2);
                return CT0Spy::T0RSpyPosTable(RMaxDepth) == 1;
            };
            int v = 0;
            switch (grade) {
                case 10:
                case 11:
                    CVirtual::SetPosSeries(&T0L, X, Y, grade);
                    SeriesCost();
                    if (PosSeries.Value[0] <= 10 && PosSeries.Gain[0] <= 10) {
                        v = 2 - 8 * k;
                    } else if (blackWins()) {
                        v = TDepth - 2 * k;
                    } else {
                        v = PosSeries.Value[0] + PosSeries.Gain[0] + 30;
                        if (v < 2) {
                            v = 2 - 8 * k;
                        }
                    }
                    break;
                case 12:
                    v = blackWins() ? TDepth - 2 * k : 150 - 8 * k;
                    break;
                case 13:
                    v = blackWins() ? TDepth - 2 * k : 170 - 8 * k;
                    break;
                default:
                    if (k <= 7) {
                        v = blackWins() ? TDepth - 2 * k : 60 - 8 * k;
                    }
                    break;
            }
            Offer(v, X, Y);
        }
    }
}

void GetDefencePos() {
    for (auto& row : TriedCell) {
        for (std::int32_t& mark : row) {
            mark = 0;
        }
    }
    CLayerTableDefine::CopyLayer(&SL, &M0L);
    BestValue = 0;
    TrialCount = 0;

    if (BLN2HoldsFlag == 1 && TryLifeLists(&VRecordEntry::BLN2Holds)) {
        return;
    }
    if (RLN2HoldsFlag == 1 && TryLifeLists(&VRecordEntry::RLN2Holds)) {
        return;
    }
    if (TryLifePoint(BLN3Flag, BLN3X, BLN3Y) || TryLifePoint(RLN3Flag, RLN3X, RLN3Y) ||
        TryLifePoint(BLN4Flag, BLN4X, BLN4Y) || TryLifePoint(RLN4Flag, RLN4X, RLN4Y)) {
        return;
    }
    if (BLN1HoldsFlag == 1) {
        TryOneLineLifePoints();
    }
    GetSeriesPos();
    if (BestValue > 40) {
        return;
    }
    if (RLN2CounteredFlag == 1) {
        TryBlackPoints(&VRecordEntry::RLN2Countered, 9, 12);
    }
    if (SL.RGSMax > 10) {
        TryBlackPoints(&VRecordEntry::R11, 29, 15);
    }
    TryBlackPoints(&VRecordEntry::R10, 19, 19);
    if (RLN1HoldsFlag == 1) {
        TryBlackPoints(&VRecordEntry::RLN1Holds, 29, 20);
    }
    TryDefencePoints();
    const int previous = RMoveCount - 1;
    if (previous >= 0 && previous < 120 && RFoundByMove[previous] == 0 && BestValue < 20) {
        TryRing();
    }
    if (BestValue < 3) {
        const int best11 = CVirtual::GetBest11Pos(&M0L);
        if (best11 < 240) {
            Answer(best11 % 16, best11 / 16);
        }
    }
}
