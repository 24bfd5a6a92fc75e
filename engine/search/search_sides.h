// What the search plies are written over: the side that attacks (its
// stone, fields of a layer record, win table, window tables and defence-point
// routines) and the search instance (its records, control words and per-ply
// words). Each ply kind is one template over these; the named routines of
// the ply classes instantiate it.
#pragma once

#include <cstdint>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/layer/defence_points.h"
#include "engine/layer/layer_table.h"
#include "engine/search/search_state.h"
#include "tables/cell/judge.h"
#include "tables/position/position_tables.h"

namespace search {

enum class Side { B, R };  // B white, R black
enum class Instance { M, T };

constexpr Side Other(Side s) { return s == Side::B ? Side::R : Side::B; }

using Grid = std::int32_t[15][15];
using DPosRoutine = int (*)(const LayerRecord*, DPosList*, int, int);

// One colour's view of a layer record and its tables.
template <Side S>
struct Colour;

template <>
struct Colour<Side::B> {
    static constexpr char kLetter = 'B';
    static constexpr int kStone = 2;
    static constexpr Grid LayerRecord::*kVerdicts = &LayerRecord::BGS;
    static constexpr Grid LayerRecord::*kWords = &LayerRecord::BState;
    static constexpr std::int32_t LayerRecord::*kMax = &LayerRecord::BGSMax;
    static constexpr std::int32_t LayerRecord::*kMaxX = &LayerRecord::BGSMaxX;
    static constexpr std::int32_t LayerRecord::*kMaxY = &LayerRecord::BGSMaxY;
    static constexpr const std::int32_t (*kWin)[16] = BWin;  // this colour to move wins
    static constexpr const std::int32_t* kThreeJPos = BThreeJPos;
    static constexpr const std::int32_t* kFourJPos = BFourJPos;
    static constexpr DPosRoutine kDPos12 = &CGetDPos::B12DPos;
    static constexpr DPosRoutine kDPos13 = &CGetDPos::B13DPos;
    static constexpr DPosRoutine kDPos14 = &CGetDPos::B14DPos;
};

template <>
struct Colour<Side::R> {
    static constexpr char kLetter = 'R';
    static constexpr int kStone = 1;
    static constexpr Grid LayerRecord::*kVerdicts = &LayerRecord::RGS;
    static constexpr Grid LayerRecord::*kWords = &LayerRecord::RState;
    static constexpr std::int32_t LayerRecord::*kMax = &LayerRecord::RGSMax;
    static constexpr std::int32_t LayerRecord::*kMaxX = &LayerRecord::RGSMaxX;
    static constexpr std::int32_t LayerRecord::*kMaxY = &LayerRecord::RGSMaxY;
    static constexpr const std::int32_t (*kWin)[16] = RWin;
    static constexpr const std::int32_t* kThreeJPos = RThreeJPos;
    static constexpr const std::int32_t* kFourJPos = RFourJPos;
    static constexpr DPosRoutine kDPos12 = &CGetDPos::R12DPos;
    static constexpr DPosRoutine kDPos13 = &CGetDPos::R13DPos;
    static constexpr DPosRoutine kDPos14 = &CGetDPos::R14DPos;
};

// Whether colour S, to move in r, wins by force; both win tables are
// indexed [RGSMax][BGSMax].
template <Side S>
bool WinsToMove(const LayerRecord& r) {
    return Colour<S>::kWin[r.RGSMax][r.BGSMax] > 0;
}

// The least best verdict with which colour S, to move, can win at all.
template <Side S>
std::int32_t LeastWin() {
    return S == Side::B ? BWinLeast : RWinLeast;
}

// The records and words of one search instance, by level.
template <Instance I>
struct Words;

template <>
struct Words<Instance::M> {
    static constexpr char kLetter = 'M';
    static LayerRecord& Layer(int n) { return LayerTable[MLayerSlot(n)]; }
    static std::uint32_t& Area() { return MArea; }
    static std::int32_t& Depth() { return MDepth; }
    static std::int32_t& NotProven() { return MNotProven; }
    static std::int32_t& Refute() { return MRefute; }
    static std::int32_t& PosX(int n) { return MPosX[n / 2]; }
    static std::int32_t& PosY(int n) { return MPosY[n / 2]; }
    static DPosList& D(int n) { return MD[n / 2]; }
    static std::int32_t& Direction(int n) { return MDirection[n / 2]; }
    static std::int32_t& Jn(int n) { return MJn[n / 2]; }
};

template <>
struct Words<Instance::T> {
    static constexpr char kLetter = 'T';
    static LayerRecord& Layer(int n) { return LayerTable[TLayerSlot(n)]; }
    static std::uint32_t& Area() { return TArea; }
    static std::int32_t& Depth() { return TDepth; }
    static std::int32_t& NotProven() { return TNotProven; }
    static std::int32_t& Refute() { return TRefute; }
    static std::int32_t& PosX(int n) { return TPosX[n / 2]; }
    static std::int32_t& PosY(int n) { return TPosY[n / 2]; }
    static DPosList& D(int n) { return TD[n / 2]; }
    static std::int32_t& Direction(int n) { return TDirection[n / 2]; }
    static std::int32_t& Jn(int n) { return TJn[n / 2]; }
};

// "M11", "T4": the level as message texts name it.
template <Instance I>
std::string Level(int n) {
    return Words<I>::kLetter + std::to_string(n);
}

// Path word bits of the attacking move of even ply k.
constexpr std::uint32_t ThreeBit(int k) { return 1u << (26 - k); }
constexpr std::uint32_t FourBit(int k) { return 1u << (27 - k); }

constexpr bool IsDirection(int d) { return d >= 1 && d <= 4; }

// The board points of a board-cell entry, in order.
constexpr int CellCount(std::uint64_t cells) { return static_cast<int>(cells >> 32) & 15; }
constexpr int CellX(std::uint64_t cells, int q) { return static_cast<int>(cells >> (8 * q)) & 15; }
constexpr int CellY(std::uint64_t cells, int q) {
    return static_cast<int>(cells >> (8 * q + 4)) & 15;
}

// Calls f(X, Y) for every point whose verdict in `verdicts` is v, row by
// row, until f answers true; answers whether it did. The verdicts are read
// sixteen at a time, so f must leave them alone (every caller scans a record
// that its calls only copy from).
template <class F>
bool ForEachPointOf(const Grid& verdicts, int v, F f) {
    const std::int32_t* cells = &verdicts[0][0];
    int i = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi32(v);
    const auto hits = [&](int at) {
        const auto* p = reinterpret_cast<const __m128i*>(cells + at);
        const __m128i a = _mm_cmpeq_epi32(_mm_loadu_si128(p), wanted);
        const __m128i b = _mm_cmpeq_epi32(_mm_loadu_si128(p + 1), wanted);
        const __m128i c = _mm_cmpeq_epi32(_mm_loadu_si128(p + 2), wanted);
        const __m128i d = _mm_cmpeq_epi32(_mm_loadu_si128(p + 3), wanted);
        const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
        return static_cast<unsigned>(_mm_movemask_epi8(bytes));
    };
    for (; i + 16 <= 225; i += 16) {
        for (unsigned mask = hits(i); mask != 0; mask &= mask - 1) {
            const int at = i + __builtin_ctz(mask);
            if (f(at % 15, at / 15)) return true;
        }
    }
#endif
    for (; i < 225; ++i) {
        if (cells[i] == v && f(i % 15, i / 15)) return true;
    }
    return false;
}

}  // namespace search
