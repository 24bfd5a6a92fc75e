// Direction tables of a cell word: the line of a point's open four, four or
// open three, and the two lines of a four with an open three or of two open
// threes. Read by the defence-point lists, the split-four test and every ply
// of the threat-sequence searches. Filled by CJPOS1::CreateJDir.
#pragma once

#include <cstdint>

namespace cellword {

// Directions: 1 row, 2 column, 3 diagonal, 4 anti-diagonal (nibble d-1 of the
// word). kOnlyHere marks a threat on several lines whose one answer is the
// point itself. Grades 0-9 are lesser shapes here, 4, 6 and 8 included; a
// five or a nibble 12 or 13 leaves no entry in any of the five rules.
constexpr std::int32_t kOnlyHere = 0xF;

// Line of the open four (grade 14); kOnlyHere for two or more. Fours and open
// threes beside it do not matter.  0x000E -> 1, 0xE00B -> 4, 0x00EE -> 0xF.
std::int32_t OpenFourDirection(std::uint32_t word);

// Line of the one four (11) when nothing else is a threat.
// 0x0B00 -> 3, 0x004B -> 1, 0x00BB -> 0, 0x0A0B -> 0, 0xE00B -> 0.
std::int32_t FourDirection(std::uint32_t word);

// Line of the one open three (10) when nothing else is a threat.
// 0x5A73 -> 3, 0x0AA0 -> 0, 0x0BA0 -> 0, 0x00EA -> 0.
std::int32_t OpenThreeDirection(std::uint32_t word);

// A four with an open three: the four's line in bits 4-7, the three's in
// bits 0-3; kOnlyHere for two fours, or a four with two or more open threes.
// 0x00AB -> 0x12, 0x00BA -> 0x21, 0x00BB -> 0xF, 0x0EAB -> 0.
std::int32_t FourThreeDirections(std::uint32_t word);

// Two open threes and no four: the higher line in bits 4-7, the lower in
// bits 0-3; kOnlyHere for three or four open threes.
// 0x00AA -> 0x21, 0x7A3A -> 0x31, 0x0AAA -> 0xF, 0x0BAA -> 0.
std::int32_t TwoThreeDirections(std::uint32_t word);

}  // namespace cellword

extern std::int32_t JDir14[65536];
extern std::int32_t JDir13[65536];
extern std::int32_t JDir12[65536];
extern std::int32_t JDir11[65536];
extern std::int32_t JDir10[65536];
