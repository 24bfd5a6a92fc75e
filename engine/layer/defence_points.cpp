// The defence points of a threat: the direction tables name the threat's
// line(s), the 9-point window around the point gives a list of window
// positions, and the board-cell list turns them into board points.
#include "engine/layer/defence_points.h"

#include <string>

#include "engine/layer/point_window.h"
#include "platform/system.h"
#include "tables/cell/jdir.h"
#include "tables/position/position_tables.h"

namespace {

// What tells one side's threats from the other's.
struct ThreatSide {
    char letter;  // 'B' white, 'R' black
    std::int32_t (LayerRecord::*words)[15][15];
    const std::int32_t* threeJPos;
    const std::int32_t* fourJPos;
    int stone;
};

constexpr ThreatSide kWhite{'B', &LayerRecord::BState, BThreeJPos, BFourJPos, 2};
constexpr ThreatSide kBlack{'R', &LayerRecord::RState, RThreeJPos, RFourJPos, 1};

std::string Routine(const ThreatSide& side, int level) {
    return std::string("CGetDPos::") + side.letter + std::to_string(level) + "DPos(),";
}

std::uint64_t CellsOf(int X, int Y, int d, std::int32_t key) {
    return JPosCells[15 * Y + X][d][key];
}

int CountOf(std::uint64_t cells) { return static_cast<int>(cells >> 32) & 15; }

// Writes the first `count` points of a board-cell entry from list index `at`.
void TakePoints(DPosList* pDn, int at, std::uint64_t cells, int count) {
    for (int q = 0; q < count; ++q) {
        pDn->X[at + q] = static_cast<int>(cells >> (8 * q)) & 15;
        pDn->Y[at + q] = static_cast<int>(cells >> (8 * q + 4)) & 15;
    }
}

int OpenFourPoints(const ThreatSide& side, const LayerRecord* pLn, DPosList* pDn, int X, int Y) {
    const int d = JDir14[(pLn->*side.words)[Y][X]];
    if (d >= 1 && d <= 4) {
        const std::uint64_t cells = CellsOf(X, Y, d, side.threeJPos[PointWindow(*pLn, X, Y, d)]);
        const int count = CountOf(cells);
        if (count == 2 || count == 3) {
            pDn->Dn = count;
            TakePoints(pDn, 0, cells, count);
        } else {
            // Nothing was listed, so nothing is counted.
            pDn->Dn = 0;
            AfxMessageBox(Routine(side, 14) + "switch(Direction) case " + std::to_string(d) +
                          (d == 1 ? ",pDn->Dn,出错 !" : ",pDn->Dn，出错 !"));
        }
        return 0;
    }
    if (d == 0xF) {
        pDn->Dn = 1;
        pDn->X[0] = X;
        pDn->Y[0] = Y;
        return 1;
    }
    pDn->Dn = 0;
    AfxMessageBox(Routine(side, 14) + "Direction，出错 !");
    return 0;
}

// The 13 and 12 lists: the point first, then the answers to the open three
// in the low direction, then the five point of the four (13) or the answers
// to the second open three (12), all read with the side's stone on the point.
int DoubleThreatPoints(const ThreatSide& side, int level, const LayerRecord* pLn, DPosList* pDn,
                       int X, int Y) {
    pDn->X[0] = X;
    pDn->Y[0] = Y;
    const std::int32_t word = (pLn->*side.words)[Y][X];
    const int D = level == 13 ? JDir13[word] : JDir12[word];
    CLayerTableDefine::CopyLayer(pLn, &DPosL);
    CModify::PlaceSunAndRateThreats(&DPosL, X, Y, side.stone);

    // Between the steps Dn counts the answers after entry 0.
    const int low = D & 0xF;
    if (low >= 1 && low <= 4) {
        const std::uint64_t cells =
            CellsOf(X, Y, low, side.threeJPos[PointWindow(DPosL, X, Y, low)]);
        const int count = CountOf(cells);
        if (count == 2 || count == 3) {
            pDn->Dn = count;
            TakePoints(pDn, 1, cells, count);
        } else {
            pDn->Dn = 0;
            AfxMessageBox(Routine(side, level) + "switch(Direction & 0xf)，cas" +
                          std::to_string(low) + "，switch(pDn->Dn)出错 !");
        }
    } else if (low == 0xF) {
        pDn->Dn = 1;
        return 1;
    } else {
        pDn->Dn = 0;
        AfxMessageBox(Routine(side, level) + "switch(Direction & 0xf)，出错 !");
    }

    const int n = pDn->Dn + 1;
    const int high = (D >> 4) & 0xF;
    if (high < 1 || high > 4) {
        pDn->Dn = n;
        AfxMessageBox(Routine(side, level) + "switch(Direction>>4 & 0xf)，出错 !");
        return 0;
    }
    const std::int32_t* keys = level == 13 ? side.fourJPos : side.threeJPos;
    const std::uint64_t cells = CellsOf(X, Y, high, keys[PointWindow(DPosL, X, Y, high)]);
    const int count = CountOf(cells);
    if (level == 13) {
        // A four has one five point; only its first point is taken.
        const int taken = count > 0 ? 1 : 0;
        TakePoints(pDn, n, cells, taken);
        pDn->Dn = n + taken;
    } else if (count == 2 || count == 3) {
        TakePoints(pDn, n, cells, count);
        pDn->Dn = n + count;
    } else {
        pDn->Dn = n;
        AfxMessageBox(Routine(side, level) + "switch(Direction>>4 & 0xf)，cas" +
                      std::to_string(high) + "，switch(pDn->Dn)出错 !");
    }
    return 0;
}

}  // namespace

int CGetDPos::B14DPos(const LayerRecord* pLn, DPosList* pDn, int X, int Y) {
    return OpenFourPoints(kWhite, pLn, pDn, X, Y);
}
int CGetDPos::R14DPos(const LayerRecord* pLn, DPosList* pDn, int X, int Y) {
    return OpenFourPoints(kBlack, pLn, pDn, X, Y);
}
int CGetDPos::B13DPos(const LayerRecord* pLn, DPosList* pDn, int X, int Y) {
    return DoubleThreatPoints(kWhite, 13, pLn, pDn, X, Y);
}
int CGetDPos::R13DPos(const LayerRecord* pLn, DPosList* pDn, int X, int Y) {
    return DoubleThreatPoints(kBlack, 13, pLn, pDn, X, Y);
}
int CGetDPos::B12DPos(const LayerRecord* pLn, DPosList* pDn, int X, int Y) {
    return DoubleThreatPoints(kWhite, 12, pLn, pDn, X, Y);
}
int CGetDPos::R12DPos(const LayerRecord* pLn, DPosList* pDn, int X, int Y) {
    return DoubleThreatPoints(kBlack, 12, pLn, pDn, X, Y);
}
