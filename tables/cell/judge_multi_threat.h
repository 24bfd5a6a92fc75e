// The multi-threat summary of a cell word: which open fours, fours and open
// threes a stone on the point makes together when only the point itself can
// stop them. Read by the verification of base points and the defensive
// look-ahead, which test only for a value above 0.
#pragma once

#include <cstdint>

namespace judge {

// Code of `word`, its hex digits spelling the combination (e open four,
// b four, a open three): 0xee00, 0xeeaa, 0xe0bb, 0xe0aa, 0xe00b, 0xbb00,
// 0xb0aa, 0xaaa0; 0 when one defender's stone off the point can still
// answer, when a line makes five, when a nibble is no line grade (4, 6, 8,
// 12, 13), and when all four lines hold fours or open fours.
// Examples: 0x00be -> 0xe00b, 0x0bab -> 0xbb00, 0x00aa -> 0, 0xbbbb -> 0.
std::int32_t MultiThreatCode(std::uint32_t word);

}  // namespace judge
