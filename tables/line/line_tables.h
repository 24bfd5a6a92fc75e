// The 28 line tables: for side B (white, own code 2) and side R (black, own
// code 1), a full and a threat-only table for every window of 5 to 11 points,
// indexed by the window's code. Read by the stone insertions of the layers.
#pragma once

#include <cstddef>
#include <cstdint>

// Every key an n-point window code can form, code 3 included (those read 0).
constexpr std::size_t LineSlots(int n) { return std::size_t{1} << (2 * n); }

extern std::uint64_t BGS5[LineSlots(5)], BGSA5[LineSlots(5)];
extern std::uint64_t BGS6[LineSlots(6)], BGSA6[LineSlots(6)];
extern std::uint64_t BGS7[LineSlots(7)], BGSA7[LineSlots(7)];
extern std::uint64_t BGS8[LineSlots(8)], BGSA8[LineSlots(8)];
extern std::uint64_t BGS9[LineSlots(9)], BGSA9[LineSlots(9)];
extern std::uint64_t BGS10[LineSlots(10)], BGSA10[LineSlots(10)];
extern std::uint64_t BGS11[LineSlots(11)], BGSA11[LineSlots(11)];

extern std::uint64_t RGS5[LineSlots(5)], RGSA5[LineSlots(5)];
extern std::uint64_t RGS6[LineSlots(6)], RGSA6[LineSlots(6)];
extern std::uint64_t RGS7[LineSlots(7)], RGSA7[LineSlots(7)];
extern std::uint64_t RGS8[LineSlots(8)], RGSA8[LineSlots(8)];
extern std::uint64_t RGS9[LineSlots(9)], RGSA9[LineSlots(9)];
extern std::uint64_t RGS10[LineSlots(10)], RGSA10[LineSlots(10)];
extern std::uint64_t RGS11[LineSlots(11)], RGSA11[LineSlots(11)];

namespace linerule {

struct LineTablePair {
    std::uint64_t* full;
    std::uint64_t* threatOnly;
};

// The two tables of one side (own code 2 or 1) and window length (5 to 11).
LineTablePair LineTablesOf(int own, int n);

}  // namespace linerule
