// The computer's reply: the master layer's update, the winner, the
// demonstration replay, the first reply, the immediate priorities, the
// searches and the stage table that picks the routine producing the move.
#include "engine/choice/analyze.h"

#include "engine/choice/choice_state.h"
#include "engine/choice/defence_choice.h"
#include "engine/choice/f_spy.h"
#include "engine/choice/first_reply.h"
#include "engine/choice/reply_point.h"
#include "engine/choice/winner_mark.h"
#include "engine/layer/game_state.h"
#include "engine/search/m_spy.h"
#include "engine/search/search_state.h"
#include "platform/system.h"
#include "tables/cell/judge.h"
#include "tables/cell/judge_demo.h"

namespace {

// Stage verdicts of the table.
constexpr int kLifeOrSeries = 0;
constexpr int kBlockFive = 1;
constexpr int kWhiteFiveOrOpenFour = 2;
constexpr int kDefenceLookAhead = 3;
constexpr int kDefenceAgainstWin = 7;
constexpr int kWhiteWin = 8;

// A stage may end without naming an empty point (too many equal candidates,
// an impossible table value): the best-scored empty point is played then.
// False when the board has no empty point left.
bool EnsureEmptyReply(std::uint64_t writesBefore) {
    int X = 0;
    int Y = 0;
    if (ReplyWrites() != writesBefore && ReplyPoint(X, Y) && ChessBoard[Y][X] == 0) {
        return true;
    }
    int best = -1;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (ChessBoard[y][x] == 0 && CellScore[y][x] > best) {
                best = CellScore[y][x];
                X = x;
                Y = y;
            }
        }
    }
    if (best < 0) {
        return false;
    }
    SetReplyPoint(X, Y);
    return true;
}

// The stage verdict once no five or open four decided the move.
int ChooseStage(CDC* dc, int R, int B) {
    CAnalyze::PrepareForV();
    if (BWin[R][B] > 0) {
        // The win table grants white a win: play it when it survives black's
        // counter-fours, else keep that point out of white's searches.
        if (CAnalyze::LookForRealMBWPos(dc) == 0) {
            return -1;
        }
        BInvalidList.Y[0] = SL.BGSMaxY;
        BInvalidList.X[0] = SL.BGSMaxX;
        BInvalidList.Count = 1;
    }
    if (B > 10) {
        CM0Spy::M0BSpyPosTable4();
    }
    if (B > 9 && BFound == 0) {
        CM0Spy::M0BSpyPosTable();
    }
    if (BFound == 1) {
        return kWhiteWin;
    }
    BInvalidList.Count = 0;
    if (R == 10 || R == 11) {
        CM0Spy::M0RSpyPosTable();
        if (RMoveCount >= 0 && RMoveCount < 120) {
            RFoundByMove[RMoveCount] = RFound;
        }
    }
    const bool blackLife = RLN2HoldsFlag == 1 || RLN3Flag == 1 || RLN4Flag == 1;
    if (blackLife && BFound != 1 && RFound != 1) {
        return kDefenceLookAhead;
    }
    if (RFound < 0 || RFound > 7 || BFound < 0 || BFound > 7) {
        return -2;  // no stage: the error report below
    }
    return JUTable[R][B][RFound][BFound];
}

}  // namespace

CAnalyze::CAnalyze() {
    WinTextFont.CreateFontW(40, 0, 0, 0, 900, 0, 0, 0, 0, 0, 0, 0, 0x20, L"黑体");
    MarkFont.CreateFontW(22, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x20, L"Arial");
}

int CAnalyze::GetBestChessPos(CDC* dc) {
    const int r = ModifySL();
    if (DemoMode >= 1 && DemoMode <= 3) {
        // Replay: no five is announced, no mark drawn.
        const judge::DemoPoint p = judge::DemoReply(DemoMode, BMoveCount);
        SetReplyPoint(p.x, p.y);
        return 1;
    }
    if (r > 0) {
        ShowWinner(dc, r);
        return 0;
    }
    if (ThinkFlag == 0) {
        return 1;
    }
    if (BMoveCount == 0) {
        const choice::Offset o = choice::FirstReplyOffset(RestrictRule == 1);
        SetReplyPoint(LastX + o.dx, LastY + o.dy);
        return 1;
    }

    const int B = SL.BGSMax;
    const int R = SL.RGSMax;
    int JU = kLifeOrSeries;
    if (B == 15) {
        JU = kWhiteFiveOrOpenFour;
    } else if (R == 15) {
        JU = kBlockFive;
    } else if (B == 14) {
        JU = kWhiteFiveOrOpenFour;
    } else {
        JU = ChooseStage(dc, R, B);
        if (JU == -1) {
            return 1;  // a verified win of white's was played and marked
        }
    }

    const std::uint64_t writes = ReplyWrites();
    switch (JU) {
        case kLifeOrSeries:
            GetLifeOrSeriesPos();
            break;
        case kBlockFive:
            SetReplyPoint(SL.RGSMaxX, SL.RGSMaxY);
            break;
        case kWhiteFiveOrOpenFour:
            SetReplyPoint(SL.BGSMaxX, SL.BGSMaxY);
            break;
        case kDefenceLookAhead:
            CF0Spy::F0DVirtual();
            break;
        case kDefenceAgainstWin:
            GetDefencePos();
            SetReplyPoint(RWinX, RWinY);
            break;
        case kWhiteWin:
            SetReplyPoint(BWinX, BWinY);
            break;
        default:
            AfxMessageBox("CAnalyze::GetBestChessPos(),switch(JU)，出错 !");
            break;
    }
    if (!EnsureEmptyReply(writes)) {
        // A full board and no five: the game ends drawn.
        CurrentColor = 0;
        return 0;
    }
    ShowMoveMark(dc);
    return 1;
}
