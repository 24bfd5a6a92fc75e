// The line-pattern rule: what a stone of one side on each empty point of a
// line window achieves in that line, as a 4-bit grade per point, or that the
// window already holds a five. Every BGS/RGS line table holds its values.
#pragma once

#include <cstdint>

namespace linerule {

// Entry of a window holding five or more own stones in a row. Grades of
// windows up to 11 points never reach bit 44; readers compare all 64 bits.
constexpr std::uint64_t FiveMarker = std::uint64_t{1} << 44;

// Grade of the empty position k of a segment (a run of points free of
// opponent stones) of `length` points whose own stones are the set bits of
// `stones`: 15, 14, 11, 10 for a five, straight open four, four, open three;
// 9, 7, 5, 3 for a closed three or an open two, by the points it newly makes
// open-three points; 2, 1, 0 for the lesser shapes. A segment shorter than
// five points grades 0. Example: "....o...." grades 0 5 7 9 - 9 7 5 0.
int GradeEmptyCell(int length, std::uint32_t stones, int k);

// The grades of every position of a segment, nibble k for position k (0 on
// own stones); length 1 to 15. Memoised per (length, stones).
std::uint64_t SegmentGrades(int length, std::uint32_t stones);

// Full entry of an n-point window (n = 5 to 13; point i at bits 2i, codes
// 0 empty, 1 black, 2 white) for the side whose stones are `own` (2 for side
// B, white; 1 for side R, black): 0 when any point holds code 3, FiveMarker
// for five own stones in a row, else nibble i = grade of point i, each
// segment of the window graded on its own. For n of 12 or 13 nibble 11 holds
// bit 44, so a graded entry may carry the marker's bit, though none equals it.
std::uint64_t MakeLineEntry(std::uint32_t window, int n, int own);

// Threat-only form of a full entry: FiveMarker kept, every grade below 10
// cleared (a four or an open three and better survive).
std::uint64_t ThreatOnlyEntry(std::uint64_t full);

}  // namespace linerule
