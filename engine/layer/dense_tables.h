// Compact copies of the threat-only line tables and of the verdict table,
// for the threat placement of the searches. A window is indexed by its
// base-3 number instead of its base-4 code and holds, for both sides, the
// number of its entry in a pool of the distinct entries (1,380 per side):
// the 11-point windows take 708 KiB in place of two 32 MiB tables read at
// random, and two windows hold the same entry exactly when they hold the
// same number. Filled once, from the tables themselves.
#pragma once

#include <cstdint>

namespace layerlines {

constexpr std::uint32_t Pow3(int n) { return n == 0 ? 1 : 3 * Pow3(n - 1); }

// Where the windows of n points (5..11) start; each length's windows are
// followed by one slot for the codes that hold a 3, which read 0.
constexpr std::uint32_t DenseStart(int n) {
    return n <= 5 ? 0 : DenseStart(n - 1) + Pow3(n - 1) + 1;
}
constexpr std::uint32_t kDenseSize = DenseStart(11) + Pow3(11) + 1;

struct DenseLength {
    std::uint32_t windows;
    std::uint32_t start;
};
inline constexpr DenseLength kDenseLengths[12] = {{},
                                                  {},
                                                  {},
                                                  {},
                                                  {},
                                                  {Pow3(5), DenseStart(5)},
                                                  {Pow3(6), DenseStart(6)},
                                                  {Pow3(7), DenseStart(7)},
                                                  {Pow3(8), DenseStart(8)},
                                                  {Pow3(9), DenseStart(9)},
                                                  {Pow3(10), DenseStart(10)},
                                                  {Pow3(11), DenseStart(11)}};

// The distinct entries of both sides' threat-only tables; number 0 is the
// empty entry, kFiveEntry the five marker.
constexpr int kPoolSize = 4096;
constexpr std::uint16_t kFiveEntry = 1;
extern std::uint64_t EntryPool[kPoolSize];

// Entry numbers of every window, both sides in one word, so that one read
// brings both: side B (white) in the low half, side R (black) in the high.
extern std::uint32_t DenseEntries[kDenseSize];
constexpr std::uint32_t WhiteEntry(std::uint32_t pair) { return pair & 0xFFFF; }
constexpr std::uint32_t BlackEntry(std::uint32_t pair) { return pair >> 16; }

// The base-3 number of a window code is the sum of the number of its low six
// points and that of its next five; a point holding code 3 makes the sum at
// least kNotTernary, beyond every window.
constexpr std::uint32_t kNotTernary = 2 * Pow3(11);
extern std::uint32_t TernaryLow[4096];
extern std::uint32_t TernaryHigh[1024];

// The verdict of a cell word (ScoreMax) from its two bytes: a byte's kind
// says whether it holds grade 12 or 13, its larger grade and how many of its
// two grades are 10 or more; the verdict depends on the two kinds alone.
constexpr int kByteKinds = 1 + 16 * 3;
extern std::uint8_t ByteKind[256];
extern std::uint8_t VerdictOfBytes[kByteKinds][kByteKinds];

// Fills the copies from the tables, once; later calls do nothing.
void BuildDenseTables();

// Both sides' entry numbers of the window `code` of n points (5..11).
inline std::uint32_t DenseEntry(std::uint32_t code, int n) {
    const DenseLength& l = kDenseLengths[n];
    std::uint32_t t = TernaryLow[code & 0xFFF] + TernaryHigh[code >> 12];
    t = t < l.windows ? t : l.windows;
    return DenseEntries[l.start + t];
}

}  // namespace layerlines
