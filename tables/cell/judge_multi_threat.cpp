/*
 * Builds MultiThreat, the multi-threat code of every 16-bit cell word. MultiThreatCode counts open
 * fours (14), fours (11) and open threes (10) over the four nibbles, rejecting any word with a
 * five or a nibble that is no line grade. It then picks a code, looking at open fours first, then
 * fours, then threes. CreateMultiThreat stores only the nonzero codes.
 */
#include "tables/cell/judge_multi_threat.h"

#include "tables/cell/judge.h"

std::int32_t MultiThreat[65536];

namespace judge {

std::int32_t MultiThreatCode(std::uint32_t word) {
    int openFours = 0;
    int fours = 0;
    int threes = 0;
    for (int d = 0; d < 4; ++d) {
        const std::uint32_t grade = (word >> (4 * d)) & 0xF;
        // A five wins outright; 4, 6, 8, 12 and 13 are no line grade.
        if (grade == 4 || grade == 6 || grade == 8 || (grade >= 12 && grade != 14)) return 0;
        openFours += grade == 14;
        fours += grade == 11;
        threes += grade == 10;
    }
    if (openFours + fours == 4) return 0;
    // Example: 0xaaee has two open fours and two threes, so it gives 0xeeaa.
    if (openFours >= 2) return threes == 2 ? 0xeeaa : 0xee00;
    if (openFours == 1) {
        if (threes >= 2) return 0xe0aa;
        if (fours == 2) return 0xe0bb;
        // A lone open four, or one beside threes fewer than two, gives 0.
        return fours == 1 ? 0xe00b : 0;
    }
    if (fours >= 2) return 0xbb00;
    // A four with a single three gives 0; for example 0x00ba.
    if (fours == 1) return threes >= 2 ? 0xb0aa : 0;
    return threes >= 3 ? 0xaaa0 : 0;
}

}  // namespace judge

void CJudge::CreateMultiThreat() {
    for (std::uint32_t w = 0; w < 65536; ++w) {
        if (const std::int32_t code = judge::MultiThreatCode(w)) MultiThreat[w] = code;
    }
}
