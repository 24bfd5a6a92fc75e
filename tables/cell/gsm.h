// Threat-direction descriptors of a cell word: which of a point's lines carry
// a lesser shape or a threat, and of what kind. Read by the life scans of the
// move choice and of the defensive look-ahead.
#pragma once

#include <cstdint>

#include "platform/object.h"

namespace cellword {

// Descriptor of a cell word (nibble d-1 is the grade of Direction d):
// class digit in bits 0-3, Direction list in the digits above it.
//   3  one line of grade 5, 7 or 9 (a low line), no threat
//   5  several low lines, no threat
//   7  one threat line (open three or four), no low line
//   9  one threat line, listed first, then the low lines ascending
//   C  two threat lines, D three or four (low lines not listed)
// A grade 0-3 counts for nothing; an open four, a five or a grade no line
// table makes (4, 6, 8, 12, 13) anywhere gives 0, as does a word of grades
// 0-3 alone.
// Examples: 0x0005 -> 0x13, 0x0A55 -> 0x2139, 0x5BA5 -> 0x32C,
// 0xBBBB -> 0x4321D, 0x1239 -> 0x13, 0xAAAE -> 0, 0x0405 -> 0.
std::int32_t ThreatDescriptor(std::uint32_t word);

// Descriptor of the word without the line of Direction d (1-4): 0 when the
// word holds an open four, a five or an impossible grade in any line, the
// left-out one included; else the descriptor of the word with that nibble 0.
// Examples: (0x0A55, 3) -> 0x215, (0x0005, 1) -> 0, (0x00E5, 2) -> 0.
std::int32_t ThreatDescriptorExcept(std::uint32_t word, int d);

}  // namespace cellword

extern std::int32_t GSM[65536];
extern std::int32_t GSMExcept[65536][5];  // column 0 stays 0

// Fills GSM, then GSMExcept.
class CGSM : public CObject {
public:
    CGSM();
    ~CGSM() override = default;
};
