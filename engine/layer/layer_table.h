// The 64 layer records in their fixed slots, the two records outside the
// table, and the record copy. Search plies, the move choice and the stone
// placements all work on these globals.
#pragma once

#include "engine/layer/layer_record.h"
#include "platform/object.h"

extern LayerRecord LayerTable[64];

// Slot of each record: the M and T plies count down from their ply 0.
constexpr int MLayerSlot(int n) { return 62 - n; }  // MnL, n = 0..24
constexpr int TLayerSlot(int n) { return 36 - n; }  // TnL, n = 0..24
constexpr int FLayerSlot(int n) { return 8 - n; }   // FnL, n = 0..8

// The game's master layer.
inline LayerRecord& SL = LayerTable[63];

inline LayerRecord& M0L = LayerTable[MLayerSlot(0)];
inline LayerRecord& M1L = LayerTable[MLayerSlot(1)];
inline LayerRecord& M2L = LayerTable[MLayerSlot(2)];
inline LayerRecord& M3L = LayerTable[MLayerSlot(3)];
inline LayerRecord& M4L = LayerTable[MLayerSlot(4)];
inline LayerRecord& M5L = LayerTable[MLayerSlot(5)];
inline LayerRecord& M6L = LayerTable[MLayerSlot(6)];
inline LayerRecord& M7L = LayerTable[MLayerSlot(7)];
inline LayerRecord& M8L = LayerTable[MLayerSlot(8)];
inline LayerRecord& M9L = LayerTable[MLayerSlot(9)];
inline LayerRecord& M10L = LayerTable[MLayerSlot(10)];
inline LayerRecord& M11L = LayerTable[MLayerSlot(11)];
inline LayerRecord& M12L = LayerTable[MLayerSlot(12)];
inline LayerRecord& M13L = LayerTable[MLayerSlot(13)];
inline LayerRecord& M14L = LayerTable[MLayerSlot(14)];
inline LayerRecord& M15L = LayerTable[MLayerSlot(15)];
inline LayerRecord& M16L = LayerTable[MLayerSlot(16)];
inline LayerRecord& M17L = LayerTable[MLayerSlot(17)];
inline LayerRecord& M18L = LayerTable[MLayerSlot(18)];
inline LayerRecord& M19L = LayerTable[MLayerSlot(19)];
inline LayerRecord& M20L = LayerTable[MLayerSlot(20)];
inline LayerRecord& M21L = LayerTable[MLayerSlot(21)];
inline LayerRecord& M22L = LayerTable[MLayerSlot(22)];
inline LayerRecord& M23L = LayerTable[MLayerSlot(23)];
inline LayerRecord& M24L = LayerTable[MLayerSlot(24)];

// Saved copy of T0L, restored after a trial continuation.
inline LayerRecord& T0LSave = LayerTable[37];

inline LayerRecord& T0L = LayerTable[TLayerSlot(0)];
inline LayerRecord& T1L = LayerTable[TLayerSlot(1)];
inline LayerRecord& T2L = LayerTable[TLayerSlot(2)];
inline LayerRecord& T3L = LayerTable[TLayerSlot(3)];
inline LayerRecord& T4L = LayerTable[TLayerSlot(4)];
inline LayerRecord& T5L = LayerTable[TLayerSlot(5)];
inline LayerRecord& T6L = LayerTable[TLayerSlot(6)];
inline LayerRecord& T7L = LayerTable[TLayerSlot(7)];
inline LayerRecord& T8L = LayerTable[TLayerSlot(8)];
inline LayerRecord& T9L = LayerTable[TLayerSlot(9)];
inline LayerRecord& T10L = LayerTable[TLayerSlot(10)];
inline LayerRecord& T11L = LayerTable[TLayerSlot(11)];
inline LayerRecord& T12L = LayerTable[TLayerSlot(12)];
inline LayerRecord& T13L = LayerTable[TLayerSlot(13)];
inline LayerRecord& T14L = LayerTable[TLayerSlot(14)];
inline LayerRecord& T15L = LayerTable[TLayerSlot(15)];
inline LayerRecord& T16L = LayerTable[TLayerSlot(16)];
inline LayerRecord& T17L = LayerTable[TLayerSlot(17)];
inline LayerRecord& T18L = LayerTable[TLayerSlot(18)];
inline LayerRecord& T19L = LayerTable[TLayerSlot(19)];
inline LayerRecord& T20L = LayerTable[TLayerSlot(20)];
inline LayerRecord& T21L = LayerTable[TLayerSlot(21)];
inline LayerRecord& T22L = LayerTable[TLayerSlot(22)];
inline LayerRecord& T23L = LayerTable[TLayerSlot(23)];
inline LayerRecord& T24L = LayerTable[TLayerSlot(24)];

// The refutation checks and the life tests.
inline LayerRecord& Q0L = LayerTable[11];
inline LayerRecord& Q1L = LayerTable[10];
inline LayerRecord& Q2L = LayerTable[9];

// The defensive look-ahead of the move choice.
inline LayerRecord& F0L = LayerTable[FLayerSlot(0)];
inline LayerRecord& F1L = LayerTable[FLayerSlot(1)];
inline LayerRecord& F2L = LayerTable[FLayerSlot(2)];
inline LayerRecord& F3L = LayerTable[FLayerSlot(3)];
inline LayerRecord& F4L = LayerTable[FLayerSlot(4)];
inline LayerRecord& F5L = LayerTable[FLayerSlot(5)];
inline LayerRecord& F6L = LayerTable[FLayerSlot(6)];
inline LayerRecord& F7L = LayerTable[FLayerSlot(7)];
inline LayerRecord& F8L = LayerTable[FLayerSlot(8)];

// The defence-point routines play their threat stone here.
extern LayerRecord DPosL;
// The move choice's threat verification tries its defences here.
extern LayerRecord FVerifyL;

class CLayerTableDefine : public CObject {
public:
    ~CLayerTableDefine() override = default;

    // Copies every field of `source` into `destination`: a whole copy.
    static void CopyLayer(const LayerRecord* source, LayerRecord* destination);
};
