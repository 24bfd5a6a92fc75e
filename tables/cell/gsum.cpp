/*
 * Computes three scores for every 16-bit cell word from its four line grades: an attack sum, a
 * threat weight and a defence score. AttackSum and ThreatWeight reject any word with a grade off
 * the attack scale, while DefenceScore rejects grades 13 to 15. Fill runs one rule over all 65536
 * words and writes only non-zero results, and the CGSum constructor fills GSum1, GSum2 and GSum3
 * in that order.
 */
#include "tables/cell/gsum.h"

std::int32_t GSum1[65536];
std::int32_t GSum2[65536];
std::int32_t GSum3[65536];

namespace cellword {

namespace {

unsigned Nibble(std::uint32_t word, int i) { return (word >> (4 * i)) & 0xFu; }

// Grades that the BGS/RGS line tables can give a point.
bool OnAttackScale(unsigned g) {
    // Grades 4, 6, 8, 12 and 13 are off the scale.
    return g <= 3 || g == 5 || g == 7 || g == 9 || g == 10 || g == 11 || g == 14 || g == 15;
}

bool WholeWordOnAttackScale(std::uint32_t word) {
    for (int i = 0; i < 4; ++i) {
        if (!OnAttackScale(Nibble(word, i))) return false;
    }
    return true;
}

int AttackScore(unsigned g) {
    switch (g) {
        case 10:
            return 20;
        case 11:
            return 21;
        case 14:
            return 30;
        case 15:
            return 31;
        default:
            // Grades 0 to 9 score their own value.
            return static_cast<int>(g);
    }
}

struct Weight {
    int alone;
    int combined;  // extra when the line is one of several scoring lines
};

// Lines of grade 0-3 do not score.
Weight WeightOf(unsigned g) {
    switch (g) {
        case 5:
            return {5, 1};
        case 7:
            return {7, 1};
        case 9:
            return {9, 2};
        case 10:
            return {20, 3};
        case 11:
            return {21, 3};
        case 14:
            return {48, 3};
        case 15:
            return {50, 3};
        default:
            return {0, 0};
    }
}

// Indexed by grades 0 to 12. DefenceScore returns before any read beyond that.
constexpr int kDefenceScore[13] = {0, 1, 2, 3, 5, 6, 9, 10, 11, 13, 14, 15, 16};

// Score sum above which k graded lines earn the top bonus.
int TopBandFloor(int lines) { return lines == 2 ? 8 : lines == 3 ? 11 : 16; }

}  // namespace

std::int32_t AttackSum(std::uint32_t word) {
    if (!WholeWordOnAttackScale(word)) return 0;
    int sum = 0;
    for (int i = 0; i < 4; ++i) sum += AttackScore(Nibble(word, i));
    return sum;
}

std::int32_t ThreatWeight(std::uint32_t word) {
    if (!WholeWordOnAttackScale(word)) return 0;
    int lines = 0, alone = 0, combined = 0;
    for (int i = 0; i < 4; ++i) {
        const Weight w = WeightOf(Nibble(word, i));
        if (w.alone == 0) continue;
        ++lines;
        alone += w.alone;
        combined += w.combined;
    }
    if (lines <= 1) return alone;
    // For 0x0055: alone 10 + combined 2 + 2 × 0 = 12. For 0xFFFF: 200 + 12 + 4 × 2 = 220.
    return alone + combined + lines * (lines - 2);
}

std::int32_t DefenceScore(std::uint32_t word) {
    int lines = 0, sum = 0;
    for (int i = 0; i < 4; ++i) {
        const unsigned g = Nibble(word, i);
        // This return comes before the table read, so the index stays within 0 to 12.
        if (g > 12) return 0;
        if (g != 0) ++lines;
        sum += kDefenceScore[g];
    }
    if (lines <= 1) return sum;
    // For 0x0611: u = 1, 1, 9, so S = 11 with k = 3. The bonus is 2 + (11 > 4) + (11 > 11) = 3,
    // giving 14.
    const int bonus = (lines - 1) + (sum > lines + 1) + (sum > TopBandFloor(lines));
    return sum + bonus;
}

}  // namespace cellword

namespace {

// Zero results are not written, so each entry keeps whatever it held before.
void Fill(std::int32_t (&table)[65536], std::int32_t (*rule)(std::uint32_t)) {
    for (std::uint32_t w = 0; w < 65536; ++w) {
        if (const auto v = rule(w)) table[w] = v;
    }
}

}  // namespace

CGSum::CGSum() {
    CreateGSum1();
    CreateGSum2();
    CreateGSum3();
}

void CGSum::CreateGSum1() { Fill(GSum1, cellword::AttackSum); }
void CGSum::CreateGSum2() { Fill(GSum2, cellword::ThreatWeight); }
void CGSum::CreateGSum3() { Fill(GSum3, cellword::DefenceScore); }
