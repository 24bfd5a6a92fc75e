// Builds, once per test program, every table that the stone placements,
// the defence points and the click check read.
#pragma once

#include "tables/cell/gsum.h"
#include "tables/cell/jpos1.h"
#include "tables/cell/judge.h"
#include "tables/cell/score_max.h"
#include "tables/defence/bds_long.h"
#include "tables/defence/bds_short.h"
#include "tables/line/line_table_objects.h"
#include "tables/position/jpos2.h"
#include "tables/position/jpos3.h"

namespace layertest {

inline void BuildTables() {
    static CBGSA11 bgsa11;
    static CBGS11 bgs11;
    static CBGS10 bgs10;
    static CBGS9 bgs9;
    static CBGS8 bgs8;
    static CBGS7 bgs7;
    static CBGS6 bgs6;
    static CBGS5 bgs5;
    static CRGSA11 rgsa11;
    static CRGS11 rgs11;
    static CRGS10 rgs10;
    static CRGS9 rgs9;
    static CRGS8 rgs8;
    static CRGS7 rgs7;
    static CRGS6 rgs6;
    static CRGS5 rgs5;
    static CBDS13I bds13;
    static CBDS12B bds12;
    static CBDS11 bds11;
    static CBDS10 bds10;
    static CBDS9 bds9;
    static CBDS8 bds8;
    static CBDS7 bds7;
    static CBDS6 bds6;
    static CBDS5 bds5;
    static CGSum gsum;
    static CJPOS1 jpos1;
    static CJPOS2 jpos2;
    static CJPOS3 jpos3;
    static CJudge judge;
    static CScoreMax scoreMax;
}

}  // namespace layertest
