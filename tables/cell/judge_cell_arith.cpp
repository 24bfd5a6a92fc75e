/*
 * Builds the lookup tables of cell-word arithmetic at start-up. MaxTable holds the larger of its
 * two indices, DiagNum and AntiNum hold the diagonal and anti-diagonal line numbers of each point
 * indexed [y][x], and SetNibble0..3 hold every 16-bit word with nibble 0..3 replaced by each
 * grade. CreateJudgeIndex fills all of them from the judge functions, so a table read and a direct
 * call give the same value.
 */
#include "tables/cell/judge_cell_arith.h"

#include "tables/cell/judge.h"

std::int32_t SetNibble0[65536][16];
std::int32_t SetNibble1[65536][16];
std::int32_t SetNibble2[65536][16];
std::int32_t SetNibble3[65536][16];
std::int32_t DiagNum[16][16];
std::int32_t AntiNum[16][16];
std::int32_t MaxTable[512][512];

namespace judge {

namespace {

// Lines 0..20 hold five points or more; 21 marks a shorter one.
int LineOrShort(int number) { return number >= 0 && number <= 20 ? number : 21; }

}  // namespace

std::int32_t WithGrade(std::uint32_t word, int d, int grade) {
    const int shift = 4 * d;
    return static_cast<std::int32_t>((word & ~(0xFu << shift)) |
                                     (static_cast<std::uint32_t>(grade) << shift));
}

int DiagonalNumber(int x, int y) { return LineOrShort(y - x + 10); }

int AntiDiagonalNumber(int x, int y) { return LineOrShort(x + y - 4); }

}  // namespace judge

void CJudge::CreateJudgeIndex() {
    for (int i = 0; i < 512; ++i) {
        for (int j = 0; j < 512; ++j) {
            // The global arrays start zeroed, so only nonzero entries need writing; for example
            // MaxTable[3][7] becomes 7.
            if (i != 0 || j != 0) MaxTable[i][j] = i >= j ? i : j;
        }
    }
    // Rows and column 15 lie off the board and are filled by the same rule.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Off-board points fall outside 0..20 and read 21; for example (15, 0) gives 0 - 15 +
            // 10 = -5, hence 21.
            if (const int diag = judge::DiagonalNumber(x, y)) DiagNum[y][x] = diag;
            if (const int anti = judge::AntiDiagonalNumber(x, y)) AntiNum[y][x] = anti;
        }
    }
    using NibbleTable = std::int32_t[65536][16];
    NibbleTable* const tables[4] = {&SetNibble0, &SetNibble1, &SetNibble2, &SetNibble3};
    for (int d = 0; d < 4; ++d) {
        // The word runs only to 0xFFFF, so each result keeps within 16 bits; for example w =
        // 0x1234, d = 1, g = 0 gives 0x1204.
        for (std::uint32_t w = 0; w < 65536; ++w) {
            for (int g = 0; g < 16; ++g) {
                if (const std::int32_t v = judge::WithGrade(w, d, g)) (*tables[d])[w][g] = v;
            }
        }
    }
}
