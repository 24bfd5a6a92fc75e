// Cell sums: one number per cell word. The attack sum and the defence score
// rate the empty points of the move choice; the threat weight feeds the
// threat sums of a layer and the valuation of forced series.
#pragma once

#include <cstdint>

#include "platform/object.h"

namespace cellword {

// Attack sum of a word on the BGS/RGS scale: per line 0-9 score their grade,
// an open three 20, a four 21, an open four 30, a five 31. A nibble outside
// that scale (4, 6, 8, 12, 13) gives 0 for the whole word.
// Examples: 0x2222 -> 8, 0x00AB -> 41, 0x15AF -> 57, 0xFFFF -> 124,
// 0xFFF4 -> 0.
std::int32_t AttackSum(std::uint32_t word);

// Threat weight of a word on the BGS/RGS scale. Only lines of 5 or more
// score: alone, 5/7/9 weigh their grade, an open three 20, a four 21, an open
// four 48, a five 50. Two or more scoring lines add a combination bonus per
// line (1 for 5 and 7, 2 for 9, 3 for a threat) and k(k-2) for k lines.
// A nibble outside the scale gives 0.
// Examples: 0x3215 -> 5, 0x0055 -> 12, 0x0059 -> 17, 0x00AB -> 47,
// 0xFFFF -> 220, 0x2222 -> 0, 0x0C05 -> 0.
std::int32_t ThreatWeight(std::uint32_t word);

// Defence score of a word on the BDS scale (grades 0-12): the sum S of the
// grade scores u(g) = 0 1 2 3 5 6 9 10 11 13 14 15 16 (g = 0..12) plus a
// bonus for k graded lines: none for one line, else (k-1), one more when
// S > k+1 and one more when S is above 8, 11 or 16 for k = 2, 3, 4.
// A nibble 13-15 gives 0.
// Examples: 0x0043 -> 10, 0x0016 -> 13, 0x0611 -> 14, 0x0711 -> 16,
// 0xCCCC -> 69, 0xF111 -> 0.
std::int32_t DefenceScore(std::uint32_t word);

}  // namespace cellword

extern std::int32_t GSum1[65536];  // attack sum
extern std::int32_t GSum2[65536];  // threat weight
extern std::int32_t GSum3[65536];  // defence score

class CGSum : public CObject {
public:
    CGSum();
    ~CGSum() override = default;

    void CreateGSum1();
    void CreateGSum2();
    void CreateGSum3();
};
