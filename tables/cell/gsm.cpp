/*
 * For each 16-bit cell word, classes each direction's grade and packs the directions holding
 * threats and low lines into a descriptor. A second rule gives the same descriptor with one
 * direction left out. CGSM's constructor runs both rules over all 65536 words, filling GSM and
 * then GSMExcept, and stores only non-zero results, so entries it skips keep the zero the globals
 * start with.
 */
#include "tables/cell/gsm.h"

std::int32_t GSM[65536];
std::int32_t GSMExcept[65536][5];

namespace cellword {

namespace {

// Classes in rising order of weight; kBarred makes the whole word 0.
enum class Grade { kMinor, kLow, kThreat, kBarred };

// Grades as the life scans see them. 4, 6 and 8 are barred here with the
// open four and the five: no line table makes them.
Grade ClassOf(unsigned g) {
    switch (g) {
        case 0:
        case 1:
        case 2:
        case 3:
            return Grade::kMinor;
        case 5:
        case 7:
        case 9:
            return Grade::kLow;
        case 10:
        case 11:
            return Grade::kThreat;
        default:
            return Grade::kBarred;
    }
}

// d is 1-based: Direction 1 is bits 0-3.
unsigned Nibble(std::uint32_t word, int d) { return (word >> (4 * (d - 1))) & 0xFu; }

bool HasBarredGrade(std::uint32_t word) {
    for (int d = 1; d <= 4; ++d) {
        if (ClassOf(Nibble(word, d)) == Grade::kBarred) return true;
    }
    return false;
}

}  // namespace

std::int32_t ThreatDescriptor(std::uint32_t word) {
    if (HasBarredGrade(word)) return 0;
    int threats[4], lows[4];
    int nThreats = 0, nLows = 0;
    for (int d = 1; d <= 4; ++d) {
        const Grade g = ClassOf(Nibble(word, d));
        if (g == Grade::kThreat) threats[nThreats++] = d;
        if (g == Grade::kLow) lows[nLows++] = d;
    }

    int list[4];
    int n = 0;
    int classDigit;
    // With two or more threats the low lines are left out of the list.
    if (nThreats >= 2) {
        // Two threats already decide; the lesser lines do not matter.
        for (int i = 0; i < nThreats; ++i) list[n++] = threats[i];
        classDigit = nThreats == 2 ? 0xC : 0xD;
    } else if (nThreats == 1) {
        list[n++] = threats[0];
        for (int i = 0; i < nLows; ++i) list[n++] = lows[i];
        // For example, 0x0A55 gives threat 3 and lows 1 and 2, so class 9 with list 3, 1, 2.
        classDigit = nLows == 0 ? 7 : 9;
    } else if (nLows > 0) {
        for (int i = 0; i < nLows; ++i) list[n++] = lows[i];
        classDigit = nLows == 1 ? 3 : 5;
    } else {
        return 0;
    }

    std::int32_t descriptor = classDigit;
    // The list fills digits 1 upward, so that example becomes 0x2139.
    for (int i = 0; i < n; ++i) descriptor |= list[i] << (4 * (i + 1));
    return descriptor;
}

std::int32_t ThreatDescriptorExcept(std::uint32_t word, int d) {
    // The full word is checked before masking, so a barred grade in the left-out line still gives
    // 0.
    if (HasBarredGrade(word)) return 0;
    // The left-out nibble becomes grade 0, which counts for nothing.
    return ThreatDescriptor(word & ~(0xFu << (4 * (d - 1))));
}

}  // namespace cellword

CGSM::CGSM() {
    for (std::uint32_t w = 0; w < 65536; ++w) {
        if (const auto v = cellword::ThreatDescriptor(w)) GSM[w] = v;
    }
    for (std::uint32_t w = 0; w < 65536; ++w) {
        for (int d = 1; d <= 4; ++d) {
            if (const auto v = cellword::ThreatDescriptorExcept(w, d)) GSMExcept[w][d] = v;
        }
    }
}
