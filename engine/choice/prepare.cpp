// Candidate preparation: the search bounds of the turn, the score of every
// empty point (its defence value against black's lines plus white's own
// attack), and the filing of the points by their distance from the best.
#include "engine/choice/analyze.h"
#include "engine/choice/choice_state.h"
#include "engine/layer/game_state.h"
#include "engine/search/search_state.h"
#include "platform/system.h"
#include "tables/cell/gsum.h"

namespace {

struct SearchBounds {
    std::int32_t bMaxDepth;
    std::int32_t rMaxDepth;
    std::int64_t bTimeLimit;
    std::int64_t rTimeLimit;
};

// Early in the game the searches go deeper and get more time.
constexpr SearchBounds BoundsFor(int blackStones) {
    if (blackStones >= 5) {
        return {19, 15, 15000, 3000};
    }
    if (blackStones == 3) {
        return {23, 19, 20000, 6000};
    }
    if (blackStones == 4) {
        return {21, 17, 20000, 6000};
    }
    return {19, 15, 20000, 6000};
}

// White's own attack at an empty point, less 4 for an open three whose four
// leaves black three answers and for a split four.
std::int32_t AttackScore(int X, int Y) {
    std::int32_t score = GSum1[SL.BState[Y][X]];
    if (SL.BGS[Y][X] == 10) {
        CLayerTableDefine::CopyLayer(&SL, &PrepareL);
        CModify::PlaceSunAndRate(&PrepareL, X, Y, 2);
        CGetDPos::B14DPos(&PrepareL, &T21D, PrepareL.BGSMaxX, PrepareL.BGSMaxY);
        if (T21D.Dn > 2) {
            score -= 4;
        }
    }
    if (SL.BGS[Y][X] == 11 && CSun::B15Pos(&SL, X, Y) == 1) {
        score -= 4;
    }
    return score;
}

}  // namespace

int CAnalyze::PrepareForV() {
    for (VRecordEntry& record : VRecord) {
        record.AA.Count = 0;
        record.BB.Count = 0;
        record.R11.Count = 0;
        record.R10.Count = 0;
    }
    const SearchBounds bounds = BoundsFor(RMoveCount);
    BMaxDepth = bounds.bMaxDepth;
    RMaxDepth = bounds.rMaxDepth;
    BTimeLimit = bounds.bTimeLimit;
    RTimeLimit = bounds.rTimeLimit;
    BFound = 0;
    RFound = 0;
    BInvalidList.Count = 0;
    RInvalidList.Count = 0;
    CopyLayer(&SL, &M0L);

    std::int32_t defenceScore[15][15];
    std::int32_t defenceScoreMax = 0;
    CellScoreMax = 0;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (ChessBoard[y][x] > 0) {
                CellScore[y][x] = 0;
                defenceScore[y][x] = 0;
                continue;
            }
            defenceScore[y][x] = GSum3[BDSState[y][x] & 0xFFFF];
            CellScore[y][x] = defenceScore[y][x] + AttackScore(x, y);
            if (CellScore[y][x] > CellScoreMax) {
                CellScoreMax = CellScore[y][x];
            }
            if (defenceScore[y][x] > defenceScoreMax) {
                defenceScoreMax = defenceScore[y][x];
            }
        }
    }

    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (ChessBoard[y][x] > 0) {
                continue;
            }
            const int gap = CellScoreMax - CellScore[y][x];
            const int defenceGap = defenceScoreMax - defenceScore[y][x];
            if (gap < 30) {
                if (gap < 0) {
                    AfxMessageBox("CAnalyze::PrepareForV(),switch(AA)，出错 !");
                } else {
                    if (SL.RGS[y][x] == 11) {
                        VRecord[gap].R11.Append(x, y);
                    } else if (SL.RGS[y][x] == 10) {
                        VRecord[gap].R10.Append(x, y);
                    }
                    if (gap < 10) {
                        VRecord[gap].AA.Append(x, y);
                    }
                }
            }
            if (defenceGap < 10) {
                if (defenceGap < 0) {
                    AfxMessageBox("CAnalyze::PrepareForV(),switch(BB)，出错 !");
                } else {
                    VRecord[defenceGap].BB.Append(x, y);
                }
            }
        }
    }
    GetBLifePos();
    GetRLifePos();
    return 0;
}
