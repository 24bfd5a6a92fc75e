/*
 * Defines the storage of the 28 line tables and LineTablesOf, which gives the table objects the
 * full and threat-only pair for one side and window length. As namespace-scope arrays every slot
 * starts at zero, which the fillers rely on when they write only non-zero entries.
 */
#include "tables/line/line_tables.h"

std::uint64_t BGS5[LineSlots(5)], BGSA5[LineSlots(5)];
std::uint64_t BGS6[LineSlots(6)], BGSA6[LineSlots(6)];
std::uint64_t BGS7[LineSlots(7)], BGSA7[LineSlots(7)];
std::uint64_t BGS8[LineSlots(8)], BGSA8[LineSlots(8)];
std::uint64_t BGS9[LineSlots(9)], BGSA9[LineSlots(9)];
std::uint64_t BGS10[LineSlots(10)], BGSA10[LineSlots(10)];
std::uint64_t BGS11[LineSlots(11)], BGSA11[LineSlots(11)];

std::uint64_t RGS5[LineSlots(5)], RGSA5[LineSlots(5)];
std::uint64_t RGS6[LineSlots(6)], RGSA6[LineSlots(6)];
std::uint64_t RGS7[LineSlots(7)], RGSA7[LineSlots(7)];
std::uint64_t RGS8[LineSlots(8)], RGSA8[LineSlots(8)];
std::uint64_t RGS9[LineSlots(9)], RGSA9[LineSlots(9)];
std::uint64_t RGS10[LineSlots(10)], RGSA10[LineSlots(10)];
std::uint64_t RGS11[LineSlots(11)], RGSA11[LineSlots(11)];

namespace linerule {

LineTablePair LineTablesOf(int own, int n) {
    static const LineTablePair white[] = {{BGS5, BGSA5},  {BGS6, BGSA6}, {BGS7, BGSA7},
                                          {BGS8, BGSA8},  {BGS9, BGSA9}, {BGS10, BGSA10},
                                          {BGS11, BGSA11}};
    static const LineTablePair black[] = {{RGS5, RGSA5},  {RGS6, RGSA6}, {RGS7, RGSA7},
                                          {RGS8, RGSA8},  {RGS9, RGSA9}, {RGS10, RGSA10},
                                          {RGS11, RGSA11}};
    // Any own other than 2 selects black's tables, and n must be 5 to 11, since n - 5 indexes the
    // seven pairs: n = 8 gives index 3, so {BGS8, BGSA8} for white.
    return (own == 2 ? white : black)[n - 5];
}

}  // namespace linerule
