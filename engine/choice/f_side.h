// One colour's view of a layer record for the F plies: its stone, verdicts,
// cell words, best point and defence-point routines. The base-point
// collectors, their verification and the look-ahead are written once over it.
#pragma once

#include <cstdint>

#include "engine/layer/defence_points.h"
#include "engine/layer/layer_record.h"

namespace fply {

enum class Side { B, R };  // B white, R black

constexpr Side Other(Side s) { return s == Side::B ? Side::R : Side::B; }

using Grid = std::int32_t[15][15];
using DPosRoutine = int (*)(const LayerRecord*, DPosList*, int, int);

template <Side S>
struct Colour;

template <>
struct Colour<Side::B> {
    static constexpr int kStone = 2;
    static constexpr Grid LayerRecord::*kGS = &LayerRecord::BGS;
    static constexpr Grid LayerRecord::*kState = &LayerRecord::BState;
    static constexpr std::int32_t LayerRecord::*kMax = &LayerRecord::BGSMax;
    static constexpr std::int32_t LayerRecord::*kMaxX = &LayerRecord::BGSMaxX;
    static constexpr std::int32_t LayerRecord::*kMaxY = &LayerRecord::BGSMaxY;
    static constexpr DPosRoutine kDPos12 = &CGetDPos::B12DPos;
    static constexpr DPosRoutine kDPos13 = &CGetDPos::B13DPos;
    static constexpr DPosRoutine kDPos14 = &CGetDPos::B14DPos;
};

template <>
struct Colour<Side::R> {
    static constexpr int kStone = 1;
    static constexpr Grid LayerRecord::*kGS = &LayerRecord::RGS;
    static constexpr Grid LayerRecord::*kState = &LayerRecord::RState;
    static constexpr std::int32_t LayerRecord::*kMax = &LayerRecord::RGSMax;
    static constexpr std::int32_t LayerRecord::*kMaxX = &LayerRecord::RGSMaxX;
    static constexpr std::int32_t LayerRecord::*kMaxY = &LayerRecord::RGSMaxY;
    static constexpr DPosRoutine kDPos12 = &CGetDPos::R12DPos;
    static constexpr DPosRoutine kDPos13 = &CGetDPos::R13DPos;
    static constexpr DPosRoutine kDPos14 = &CGetDPos::R14DPos;
};

// True for a point of the board.
constexpr bool OnBoard(int X, int Y) { return X >= 0 && X <= 14 && Y >= 0 && Y <= 14; }

}  // namespace fply
