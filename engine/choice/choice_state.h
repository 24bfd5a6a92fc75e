// The move choice's globals: the reply in pixels, the candidate records of
// one turn with their life lists, the series record, the trial words of the
// choice stages and the records of the F plies. Written and read by the
// stages of engine/choice only; the window reads the reply words.
#pragma once

#include <cstdint>

#include "engine/layer/defence_points.h"
#include "engine/layer/layer_record.h"

// --- the reply

// The computer's reply as the pixel of its point (EngineGeometry).
extern std::int32_t BestChessPosX;
extern std::int32_t BestChessPosY;

// --- candidate records of one turn

// Points in row-major order; a full list keeps its first entries.
template <int Capacity>
struct CellList {
    std::int32_t X[Capacity];
    std::int32_t Y[Capacity];
    std::int32_t Count;

    void Append(int x, int y) {
        if (Count >= 0 && Count < Capacity) {
            X[Count] = x;
            Y[Count] = y;
            ++Count;
        }
    }
};

// White's one-direction life points, each with the follow-up point that
// makes the second threat.
struct FollowUpList {
    std::int32_t X[40];
    std::int32_t Y[40];
    std::int32_t PX[40];
    std::int32_t PY[40];
    std::int32_t Count;

    void Append(int x, int y, int px, int py) {
        if (Count >= 0 && Count < 40) {
            X[Count] = x;
            Y[Count] = y;
            PX[Count] = px;
            PY[Count] = py;
            ++Count;
        }
    }
};

// Record k holds the points whose score lies k below the best.
struct VRecordEntry {
    CellList<225> AA;  // score gap k (0..9)
    CellList<225> BB;  // defence-score gap k (0..9)
    CellList<30> R11;  // black's four points
    CellList<60> R10;  // black's open-three points
    FollowUpList BLN1Holds;
    CellList<40> RLN1Holds;
    CellList<20> BLN2Holds;
    CellList<20> RLN2Holds;
    CellList<20> RLN2Countered;
};

extern VRecordEntry VRecord[30];
extern std::int32_t CellScore[15][15];  // 0 on occupied points
extern std::int32_t CellScoreMax;

// Life results of the game position.
extern std::int32_t BLN1HoldsFlag;
extern std::int32_t BLN2HoldsFlag;
extern std::int32_t BLN3Flag;
extern std::int32_t BLN3X;
extern std::int32_t BLN3Y;
extern std::int32_t BLN4Flag;
extern std::int32_t BLN4X;
extern std::int32_t BLN4Y;
extern std::int32_t RLN1HoldsFlag;
extern std::int32_t RLN2HoldsFlag;
extern std::int32_t RLN2CounteredFlag;
extern std::int32_t RLN3Flag;
extern std::int32_t RLN3X;
extern std::int32_t RLN3Y;
extern std::int32_t RLN4Flag;
extern std::int32_t RLN4X;
extern std::int32_t RLN4Y;

// Scratch record of the candidate scoring (white's open-three trials), and
// the answers to white's open four that the scoring and the series read.
extern LayerRecord PrepareL;
extern DPosList T21D;

// --- series of forced answers

// Cell word value one above the largest: a branch without a second step.
constexpr std::int32_t NoStep = 0x10000;

struct PosSeriesRecord {
    std::int32_t Pn;  // branches recorded, 1 to 3
    std::int32_t BStart;
    std::int32_t RStart;
    std::int32_t BReply1[3];
    std::int32_t RReply1[3];
    std::int32_t BMove2[3];
    std::int32_t RMove2[3];
    std::int32_t BReply2[3];
    std::int32_t RReply2[3];
    std::int32_t Sum0;
    std::int32_t Sum1[3];
    std::int32_t Sum2[3];
    std::int32_t Value[3];
    std::int32_t Gain[3];
};

extern PosSeriesRecord PosSeries;
extern LayerRecord SeriesL;      // the layer plus white's first stone
extern LayerRecord SeriesWorkL;  // where each branch is played
extern LayerRecord Best11L;      // trials of white's fours

// --- the two choice stages

extern std::int32_t TriedCell[15][15];
extern std::int32_t BestValue;
extern std::int32_t TrialCount;
extern std::int32_t ValuedCount;

// --- base points of the F plies

// Answers to one base point, each with its verdict 0..6 (higher is better
// for the defender) and the cell where the defender's stone was tried.
struct DCListRecord {
    std::int32_t FVmax;
    std::int32_t FVpos;
    std::int32_t FV[7];
    std::int32_t FJx[7];
    std::int32_t FJy[7];
    std::int32_t An;
    std::int32_t FTx[7];  // 15 where no stone was tried
    std::int32_t FTy[7];
};

// The base points (GS 12 or more) of one side on one F ply's layer.
struct FnPCRecord {
    std::int32_t FBasn;
    std::int32_t FBasGS[5];
    std::int32_t FBasX[5];
    std::int32_t FBasY[5];
    std::int32_t FVmax[5];
    std::int32_t FVpos[5];
    std::int32_t FJx[5][7];
    std::int32_t FJy[5][7];
    std::int32_t An[5];
    std::int32_t FTx[5][7];
    std::int32_t FTy[5][7];
};

// Index d0 .. d6 in base 7 (d0 highest): 16 * largest digit + its first place.
extern std::int32_t FArgMax7[823543];
extern DCListRecord DCList;
extern DPosList FVerifyD;

// Ply n's record; ply 7 has none.
extern FnPCRecord FPlyRecords[9];
inline FnPCRecord& F0PC = FPlyRecords[0];
inline FnPCRecord& F1PC = FPlyRecords[1];
inline FnPCRecord& F2PC = FPlyRecords[2];
inline FnPCRecord& F3PC = FPlyRecords[3];
inline FnPCRecord& F4PC = FPlyRecords[4];
inline FnPCRecord& F5PC = FPlyRecords[5];
inline FnPCRecord& F6PC = FPlyRecords[6];
inline FnPCRecord& F8PC = FPlyRecords[8];

// --- the F look-ahead and escape search

// Look-ahead bounds of plies 0 to 5, seen from white's side.
extern std::int32_t FBest[6];

extern std::int32_t FArea;  // two bits per white move of the escape path
extern std::int32_t FDepth;
extern std::int32_t FNotProven;

// White's move of odd ply n (index n = 1, 3, 5, 7) and black's answer count.
extern std::int32_t FPlyPosX[8];
extern std::int32_t FPlyPosY[8];
extern std::int32_t FPlyDirection[8];
extern std::int32_t FPlyJn[8];
inline std::int32_t& F1PosX = FPlyPosX[1];
inline std::int32_t& F1PosY = FPlyPosY[1];

// Answers to black's threat at even ply n (index n = 2, 4, 6).
extern DPosList FPlyD[8];
inline DPosList& F2D = FPlyD[2];
inline DPosList& F4D = FPlyD[4];
inline DPosList& F6D = FPlyD[6];
