// One position as the engine sees it: the line codes of the board and, for
// both sides, each point's cell word and verdict with the best verdict.
// Every placement, search ply and move-choice trial works on these records.
#pragma once

#include <cstddef>
#include <cstdint>

// 980 signed 32-bit integers in a fixed order, copied whole by every ply.
struct LayerRecord {
    std::int32_t RowCode[15];     // row Y at [Y], point X at bits 2X
    std::int32_t ColCode[15];     // column X at [X], point Y at bits 2Y
    std::int32_t DiagCode[22];    // diagonal Y - X + 10, point at 2 min(X, Y); [21] no line:
                                  // the sides whose verdicts lag their words
    std::int32_t AntiCode[22];    // anti-diagonal X + Y - 4; [21] unused
    std::int32_t BGS[15][15];     // white's verdict of each point, [Y][X]
    std::int32_t RGS[15][15];     // black's verdict
    std::int32_t BState[15][15];  // white's cell words
    std::int32_t RState[15][15];  // black's cell words
    std::int32_t RGSMax;
    std::int32_t BGSMax;
    std::int32_t RGSMaxX;  // first point, row by row, that holds RGSMax
    std::int32_t RGSMaxY;
    std::int32_t BGSMaxX;
    std::int32_t BGSMaxY;
};

static_assert(sizeof(LayerRecord) == 980 * sizeof(std::int32_t));
static_assert(offsetof(LayerRecord, RowCode) == 0 * 4);
static_assert(offsetof(LayerRecord, ColCode) == 15 * 4);
static_assert(offsetof(LayerRecord, DiagCode) == 30 * 4);
static_assert(offsetof(LayerRecord, AntiCode) == 52 * 4);
static_assert(offsetof(LayerRecord, BGS) == 74 * 4);
static_assert(offsetof(LayerRecord, RGS) == 299 * 4);
static_assert(offsetof(LayerRecord, BState) == 524 * 4);
static_assert(offsetof(LayerRecord, RState) == 749 * 4);
static_assert(offsetof(LayerRecord, RGSMax) == 974 * 4);
static_assert(offsetof(LayerRecord, BGSMax) == 975 * 4);
static_assert(offsetof(LayerRecord, RGSMaxX) == 976 * 4);
static_assert(offsetof(LayerRecord, RGSMaxY) == 977 * 4);
static_assert(offsetof(LayerRecord, BGSMaxX) == 978 * 4);
static_assert(offsetof(LayerRecord, BGSMaxY) == 979 * 4);
