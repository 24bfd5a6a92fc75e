// The series that a white open three or four starts: black's forced answer,
// white's next four where the branch has one, and black's second answer,
// played on scratch layers; valued from white's side, and white's best four.
#include "engine/choice/choice_state.h"
#include "engine/choice/defence_choice.h"
#include "engine/choice/virtual.h"
#include "engine/layer/game_state.h"
#include "platform/system.h"
#include "tables/cell/gsum.h"
#include "tables/cell/score_max.h"

namespace {

int g(std::int32_t w) { return GSum2[w & 0xFFFF]; }
int s(std::int32_t w) { return ScoreMax[w & 0xFFFF]; }

std::int32_t ThreatDifference(const LayerRecord& r) {
    CSun::SumThreats(&r);
    return BThreatSum - RThreatSum;
}

struct Answer {
    int x;
    int y;
};

// Black's answer A, then, when `second` is set, white's four at M and
// black's answer C (white's five point when C is not given), on a fresh copy
// of SeriesL; fills branch i.
void PlayBranch(int i, Answer A, const Answer* M, const Answer* C) {
    LayerRecord& w = SeriesWorkL;
    PosSeriesRecord& p = PosSeries;
    CLayerTableDefine::CopyLayer(&SeriesL, &w);
    p.BReply1[i] = w.BState[A.y][A.x];
    p.RReply1[i] = w.RState[A.y][A.x];
    CModify::PlaceSunAndRate(&w, A.x, A.y, 1);
    p.Sum1[i] = ThreatDifference(w);
    if (M == nullptr) {
        p.BMove2[i] = NoStep;
        p.Sum2[i] = NoStep;
        return;
    }
    p.BMove2[i] = w.BState[M->y][M->x];
    p.RMove2[i] = w.RState[M->y][M->x];
    CModify::PlaceSunAndRate(&w, M->x, M->y, 2);
    const Answer c = C != nullptr ? *C : Answer{w.BGSMaxX, w.BGSMaxY};
    p.BReply2[i] = w.BState[c.y][c.x];
    p.RReply2[i] = w.RState[c.y][c.x];
    CModify::PlaceSunAndRate(&w, c.x, c.y, 1);
    p.Sum2[i] = ThreatDifference(w);
}

// With two answers to white's open four, white goes on only where black's
// answer leaves white a four at the other answer point.
void PlayTwoAnswerBranch(int i, Answer A, Answer other) {
    LayerRecord& w = SeriesWorkL;
    CLayerTableDefine::CopyLayer(&SeriesL, &w);
    CModify::PlaceSunAndRate(&w, A.x, A.y, 1);
    const bool four = w.BGS[other.y][other.x] == 11;
    PlayBranch(i, A, four ? &other : nullptr, nullptr);
}

// Per branch the larger of stopping after black's first answer and going
// on; then black's choice, the smallest; Value[0] doubled, Gain[0] / 4.
template <class Branch>
void ChooseBranch(Branch&& branchValues) {
    PosSeriesRecord& p = PosSeries;
    const int n = p.Pn < 0 ? 0 : (p.Pn > 3 ? 3 : p.Pn);
    for (int i = 0; i < n; ++i) {
        const auto [e1, e2] = branchValues(i);
        const std::int32_t d1 = p.Sum1[i] - p.Sum0;
        if (p.BMove2[i] >= NoStep) {
            p.Value[i] = e1;
            p.Gain[i] = d1;
            continue;
        }
        const std::int32_t d2 = p.Sum2[i] - p.Sum0;
        const std::int32_t k1 = (d1 >> 2) + 2 * e1;
        const std::int32_t k2 = (d2 >> 2) + 2 * e2;
        if (k1 > k2) {
            p.Value[i] = e1;
            p.Gain[i] = d1;
        } else {
            p.Value[i] = e2;
            p.Gain[i] = d2;
        }
    }
    int chosen = 0;
    for (int i = 1; i < n; ++i) {
        if ((p.Gain[i] >> 2) + 2 * p.Value[i] < (p.Gain[chosen] >> 2) + 2 * p.Value[chosen]) {
            chosen = i;
        }
    }
    p.Value[0] = p.Value[chosen] * 2;
    p.Gain[0] = p.Gain[chosen] >> 2;
}

struct BranchValues {
    std::int32_t e1;
    std::int32_t e2;  // only read for a branch with a second step
};

// White's view of black's cell word w at one of black's answer points.
int AnswerTerm(std::int32_t w, bool first, std::int32_t bReply1) {
    const int sw = s(w);
    const int gw = g(w);
    if (sw >= 12) {
        return -120;
    }
    if (sw >= 10) {
        return -90;
    }
    if (sw == 9) {
        return gw < 10 ? -5 - gw : -15 - gw;
    }
    if (sw >= 5) {
        return gw < 8 ? 5 : -10 - gw;
    }
    // Black answered with nothing of its own; best on white's five point.
    return first && s(bReply1) == 15 ? 25 : 20;
}

// Black's view: what a point is worth to black when white takes it, and
// black's own answer there.
int BlackLoss(std::int32_t w) {
    const int sw = s(w);
    if (sw >= 12) {
        return 100;
    }
    if (sw >= 10) {
        return 60;
    }
    if (sw == 9) {
        return 9;
    }
    return sw >= 5 ? sw : 0;
}

int BlackAnswer(std::int32_t w) {
    const int sw = s(w);
    const int gw = g(w);
    if (sw >= 12) {
        return -150;
    }
    if (sw >= 10) {
        return -100;
    }
    if (sw == 9) {
        return gw < 10 ? -15 : -10 - gw;
    }
    if (sw >= 5) {
        return gw < 8 ? -5 : -5 - gw;
    }
    return 15;
}

}  // namespace

void CVirtual::SetPosSeries(const LayerRecord* pLn, int X, int Y, int Sn) {
    PosSeriesRecord& p = PosSeries;
    CopyLayer(pLn, &SeriesWorkL);
    p.BStart = SeriesWorkL.BState[Y][X];
    p.RStart = SeriesWorkL.RState[Y][X];
    p.Sum0 = ThreatDifference(SeriesWorkL);
    CopyLayer(&SeriesWorkL, &SeriesL);
    PlaceSunAndRate(&SeriesL, X, Y, 2);
    switch (Sn) {
        case 11: {
            // Black must block the five point.
            p.Pn = 1;
            PlayBranch(0, {SeriesL.BGSMaxX, SeriesL.BGSMaxY}, nullptr, nullptr);
            return;
        }
        case 10: {
            if (B14DPos(&SeriesL, &T21D, SeriesL.BGSMaxX, SeriesL.BGSMaxY) == 1) {
                // Two open fours from one point: black's only answer is that
                // point itself.
                p.Pn = 1;
                PlayBranch(0, {T21D.X[0], T21D.Y[0]}, nullptr, nullptr);
                return;
            }
            const Answer D0{T21D.X[0], T21D.Y[0]};
            const Answer D1{T21D.X[1], T21D.Y[1]};
            const Answer D2{T21D.X[2], T21D.Y[2]};
            switch (T21D.Dn) {
                case 2:
                    p.Pn = 2;
                    PlayTwoAnswerBranch(0, D0, D1);
                    PlayTwoAnswerBranch(1, D1, D0);
                    return;
                case 3:
                    p.Pn = 3;
                    PlayBranch(0, D0, &D1, &D2);
                    PlayBranch(1, D1, nullptr, nullptr);
                    PlayBranch(2, D2, &D1, nullptr);
                    return;
                default:
                    AfxMessageBox("CVirtual::SetPosSeries()，switch(T21D.Dn)，出错 !");
                    return;
            }
        }
        default:
            AfxMessageBox("CVirtual::SetPosSeries()，switch(Sn)，出错 !");
            return;
    }
}

void CVirtual::ValuePosSeries() {
    const PosSeriesRecord& p = PosSeries;
    const int T = g(p.BStart) - 20 + g(p.RStart);
    ChooseBranch([&](int i) {
        const std::int32_t e1 =
            T + 48 - g(p.BReply1[i]) + AnswerTerm(p.RReply1[i], true, p.BReply1[i]);
        if (p.BMove2[i] >= NoStep) {
            return BranchValues{e1, 0};
        }
        const int m = s(p.BMove2[i]) >= 12 ? g(p.BMove2[i]) + 81 : g(p.BMove2[i]) - 19;
        const std::int32_t e2 = e1 + m + g(p.RMove2[i]) + 50 - g(p.BReply2[i]) +
                                AnswerTerm(p.RReply2[i], false, p.BReply1[i]);
        return BranchValues{e1, e2};
    });
}

void SeriesCost() {
    const PosSeriesRecord& p = PosSeries;
    ChooseBranch([&](int i) {
        const std::int32_t e1 = BlackLoss(p.RStart) + BlackAnswer(p.RReply1[i]);
        if (p.BMove2[i] >= NoStep) {
            return BranchValues{e1, 0};
        }
        return BranchValues{e1, e1 + BlackLoss(p.RMove2[i]) + BlackAnswer(p.RReply2[i])};
    });
}

int CVirtual::GetBest11Pos(const LayerRecord* pLn) {
    int best = -9999;
    int answer = 255;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (pLn->BGS[y][x] != 11) {
                continue;
            }
            CopyLayer(pLn, &Best11L);
            if (B15Pos(&Best11L, x, y) == 1) {
                continue;  // a split four
            }
            PlaceSunAndRate(&Best11L, x, y, 2);
            if (Best11L.RGS[Best11L.BGSMaxY][Best11L.BGSMaxX] >= 5) {
                continue;  // black's block would build for black
            }
            SetPosSeries(pLn, x, y, 11);
            ValuePosSeries();
            const int score = PosSeries.Value[0] + PosSeries.Gain[0];
            if (score > best) {
                best = score;
                answer = 16 * y + x;
            }
        }
    }
    return answer;
}
