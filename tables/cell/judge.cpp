/*
 * Constructing CJudge runs its four fillers in order. CreateJudge fills the win, stage, decision
 * and demo tables, and sets SameCell to 1 only where both points coincide.
 */
#include "tables/cell/judge.h"

#include "tables/cell/judge_decision.h"
#include "tables/cell/judge_demo.h"
#include "tables/cell/judge_stage.h"
#include "tables/cell/judge_win.h"

std::int32_t SameCell[15][15][15][15];

CJudge::CJudge() {
    CreateJudge();
    CreateJudgeIndex();
    CreateInitCode();
    CreateMultiThreat();
}

void CJudge::CreateJudge() {
    judge::FillWinTables();
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) SameCell[y][x][y][x] = 1;
    }
    judge::FillStageTable();
    judge::FillDecisionTables();
    judge::FillDemoMoves();
}
