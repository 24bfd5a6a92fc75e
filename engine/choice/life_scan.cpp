// The life scans: empty points where a side's stone builds, in one or more
// lines, a shape whose follow-up point would then carry a threat in another
// line as well; such a point prepares a double threat one move ahead.
#include "engine/choice/analyze.h"
#include "engine/choice/choice_state.h"
#include "engine/layer/game_state.h"
#include "engine/search/q0_verify.h"
#include "engine/search/search_state.h"
#include "platform/system.h"
#include "tables/cell/cell_records.h"
#include "tables/cell/gsm.h"
#include "tables/position/life_jpos.h"
#include "tables/position/position_tables.h"

namespace {

struct Point {
    int x;
    int y;
};

// What the two scans differ in: the side's cell words, stone, follow-up
// table, life tests, result lists and message texts.
struct LifeSide {
    // Selects BState or RState of a layer and is read as SL.*words, so one scan serves both
    // colours.
    std::int32_t (LayerRecord::*words)[15][15];
    // Added into a line code at the point's shift to try the stone without touching SL: 2 for
    // white, 1 for black.
    std::uint32_t stone;
    const std::int32_t (*lifeJPos)[5];
    std::int32_t* lifeX;
    std::int32_t* lifeY;
    int (*oneLineTest)();
    int (*twoLineTest)();
    void (*holdsOne)(int gap, Point cell, Point followUp);
    void (*holdsTwo)(int gap, Point cell);
    void (*counteredTwo)(int gap, Point cell);  // nullptr: not filed
    std::int32_t* threeFlag;
    std::int32_t* threeX;
    std::int32_t* threeY;
    std::int32_t* fourFlag;
    std::int32_t* fourX;
    std::int32_t* fourY;
    const char* directionText;
    const char* oneLineText;
    const char* twoLineText;
    const char* countText;
};

// White files the follow-up point with a one-line hold and keeps no countered list.
const LifeSide kWhite = {
    &LayerRecord::BState,
    2,
    BLifeJPos,
    &BLifeX,
    &BLifeY,
    CQ0Verify::BTLife1PosTest,
    CQ0Verify::BTLife2PosTest,
    [](int gap, Point c, Point f) {
        VRecord[gap].BLN1Holds.Append(c.x, c.y, f.x, f.y);
        BLN1HoldsFlag = 1;
    },
    [](int gap, Point c) {
        VRecord[gap].BLN2Holds.Append(c.x, c.y);
        BLN2HoldsFlag = 1;
    },
    nullptr,
    &BLN3Flag,
    &BLN3X,
    &BLN3Y,
    &BLN4Flag,
    &BLN4X,
    &BLN4Y,
    "CAnalyze::GetBLifePos(),switch(G2)，出错 !",
    "CAnalyze::GetBLifePos(),switch(LN),switch(CQ0Verify::BTLife1PosTest())，出错 !",
    "CAnalyze::GetBLifePos(),switch(LN),switch(CQ0Verify::BTLife2PosTest())，出错 !",
    "CAnalyze::GetBLifePos(),switch(LN)，出错 !",
};

// Black's one-line holds drop the follow-up point, and a two-line test that answers 1 is filed as
// countered.
const LifeSide kBlack = {
    &LayerRecord::RState,
    1,
    RLifeJPos,
    &RLifeX,
    &RLifeY,
    CQ0Verify::RTLife1PosTest,
    CQ0Verify::RTLife2PosTest,
    [](int gap, Point c, Point) {
        VRecord[gap].RLN1Holds.Append(c.x, c.y);
        RLN1HoldsFlag = 1;
    },
    [](int gap, Point c) {
        VRecord[gap].RLN2Holds.Append(c.x, c.y);
        RLN2HoldsFlag = 1;
    },
    [](int gap, Point c) {
        VRecord[gap].RLN2Countered.Append(c.x, c.y);
        RLN2CounteredFlag = 1;
    },
    &RLN3Flag,
    &RLN3X,
    &RLN3Y,
    &RLN4Flag,
    &RLN4X,
    &RLN4Y,
    "CAnalyze::GetRLifePos(),switch(G2)，出错 !",
    "CAnalyze::GetRLifePos(),switch(LN),switch(CQ0Verify::BTLife1PosTest())，出错 !",
    "CAnalyze::GetRLifePos(),switch(LN),switch(CQ0Verify::RTLife2PosTest())，出错 !",
    "CAnalyze::GetRLifePos(),switch(LN)，出错 !",
};

// Directions 1 and 2 index the row by y and the column by x, 3 takes the diagonal index from
// CellLines, and any other value takes the anti-diagonal.
std::int32_t LineCodeOf(const LayerRecord& r, int cell, int x, int y, int direction) {
    switch (direction) {
        case 1:
            return r.RowCode[y];
        case 2:
            return r.ColCode[x];
        case 3:
            return r.DiagCode[CellLines[cell][3]];
        default:
            return r.AntiCode[CellLines[cell][4]];
    }
}

// The follow-up point of one line of the side's stone at (x, y): the first
// listed point that, without this line, already carries a line of grade 10
// or 11 for the side.
bool FollowUp(const LifeSide& side, int x, int y, int direction, Point* found) {
    const int cell = 15 * y + x;
    const std::int32_t shifts = CellShifts[cell][direction];
    // Bits 12 and up of shifts place the stone in the line code, the low 8 bits pick the 18-bit
    // window, and bits 8 to 11 give the second index into lifeJPos.
    const auto line = static_cast<std::uint32_t>(LineCodeOf(SL, cell, x, y, direction)) +
                      (side.stone << (shifts >> 12));
    const std::uint32_t window = (line >> (shifts & 0xFF)) & 0x3FFFF;
    const int offLine = (shifts >> 8) & 0xF;
    // A window or index outside the table gives no follow-up rather than reading past it.
    if (window >= static_cast<std::uint32_t>(jpos::kLifeWindows) || offLine > 4) {
        return false;
    }
    const std::int32_t key = side.lifeJPos[window][offLine];
    if (key < 0 || key >= 13440) {
        return false;
    }
    const std::uint64_t entry = JPosCells[cell][direction][key];
    // The entry holds up to four points, one byte each in its low 32 bits as (y << 4) | x, with
    // their count in bits 32 to 35; byte 0x37 is x 7, y 3.
    const int count = static_cast<int>(entry >> 32) & 0xF;
    for (int i = 0; i < count && i < 4; ++i) {
        const int pos = static_cast<int>(entry >> (8 * i)) & 0xFF;
        const int cx = pos & 0xF;
        const int cy = pos >> 4;
        // A nibble of 15 names no point of the board.
        if (cx > 14 || cy > 14) {
            continue;
        }
        const std::int32_t w = (SL.*side.words)[cy][cx];
        // GSMExcept rates the word without this direction. The first listed point above 6 wins,
        // and later ones are not examined.
        if ((GSMExcept[w & 0xFFFF][direction] & 0xF) > 6) {
            *found = {cx, cy};
            return true;
        }
    }
    return false;
}

// Runs one life test on a fresh copy of SL.
int RunTest(const LifeSide& side, int (*test)(), Point cell, Point first, const Point* second) {
    // Each test starts from a fresh copy of SL in T0L, so stones from one test never reach the
    // next.
    CLayerTableDefine::CopyLayer(&SL, &T0L);
    *side.lifeX = cell.x;
    *side.lifeY = cell.y;
    LifePos1X = first.x;
    LifePos1Y = first.y;
    // With no second point, LifePos2X/Y keep whatever the last two-line test left.
    if (second != nullptr) {
        LifePos2X = second->x;
        LifePos2Y = second->y;
    }
    return test();
}

void Scan(const LifeSide& side) {
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (ChessBoard[y][x] != 0) {
                continue;
            }
            // The low nibble of the GSM word is the kind. Nibbles 1 to 4 hold line directions and
            // end at a zero nibble; 0x213 is kind 3 with directions 1 and 2.
            const std::int32_t d = GSM[(SL.*side.words)[y][x] & 0xFFFF];
            const int kind = d & 0xF;
            if (kind != 3 && kind != 5) {
                continue;  // a threat through the point, or no lesser shape
            }
            Point followUps[4];
            int LN = 0;
            for (int j = 1; j <= 4; ++j) {
                const int G2 = (d >> (4 * j)) & 0xF;
                if (G2 == 0) {
                    break;
                }
                // A bad direction is reported and skipped. LN counts only the lines that found a
                // follow-up, so it stays at 4 or less.
                if (G2 > 4) {
                    AfxMessageBox(side.directionText);
                    continue;
                }
                if (FollowUp(side, x, y, G2, &followUps[LN])) {
                    ++LN;
                }
            }
            const Point cell{x, y};
            // CellScore and CellScoreMax come from PrepareForV, which must run first. With a
            // maximum of 40 and a score of 25, the point goes to VRecord[15]; only gaps 0 to 29
            // are filed.
            const int gap = CellScoreMax - CellScore[y][x];
            switch (LN) {
                case 0:
                    break;
                case 1: {
                    if (gap > 29 || gap < 0) {
                        break;
                    }
                    // Result 0 files the point, while 1 and 2 leave it out. Any other result is
                    // reported.
                    switch (RunTest(side, side.oneLineTest, cell, followUps[0], nullptr)) {
                        case 0:
                            side.holdsOne(gap, cell, followUps[0]);
                            break;
                        case 1:
                        case 2:
                            break;
                        default:
                            AfxMessageBox(side.oneLineText);
                            break;
                    }
                    break;
                }
                case 2: {
                    if (gap > 29 || gap < 0) {
                        break;
                    }
                    switch (RunTest(side, side.twoLineTest, cell, followUps[0], &followUps[1])) {
                        case 0:
                            side.holdsTwo(gap, cell);
                            break;
                        case 1:
                            if (side.counteredTwo != nullptr) {
                                side.counteredTwo(gap, cell);
                            }
                            break;
                        case 2:
                            break;
                        default:
                            AfxMessageBox(side.twoLineText);
                            break;
                    }
                    break;
                }
                // Three or four lines with follow-ups end the whole scan at once. The point is
                // recorded, later points go unexamined, and earlier filings stay.
                case 3:
                    *side.threeX = x;
                    *side.threeY = y;
                    *side.threeFlag = 1;
                    return;
                case 4:
                    *side.fourX = x;
                    *side.fourY = y;
                    *side.fourFlag = 1;
                    return;
                default:
                    AfxMessageBox(side.countText);
                    break;
            }
        }
    }
}

}  // namespace

// Only white's flags and lists are cleared, so they hold this scan's points alone; black's are
// left as they are.
int CAnalyze::GetBLifePos() {
    BLN1HoldsFlag = 0;
    BLN2HoldsFlag = 0;
    BLN3Flag = 0;
    BLN4Flag = 0;
    for (VRecordEntry& record : VRecord) {
        record.BLN1Holds.Count = 0;
        record.BLN2Holds.Count = 0;
    }
    Scan(kWhite);
    return 0;
}

// Clears black's countered list as well, since only black's scan fills it.
int CAnalyze::GetRLifePos() {
    RLN1HoldsFlag = 0;
    RLN2HoldsFlag = 0;
    RLN2CounteredFlag = 0;
    RLN3Flag = 0;
    RLN4Flag = 0;
    for (VRecordEntry& record : VRecord) {
        record.RLN1Holds.Count = 0;
        record.RLN2Holds.Count = 0;
        record.RLN2Countered.Count = 0;
    }
    Scan(kBlack);
    return 0;
}
