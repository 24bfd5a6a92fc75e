/*
 * Fills JUTable from StageEntry over every index; indices beyond StageEntry's bounds stay 0,
 * because only nonzero stages are written.
 */
#include "tables/cell/judge_stage.h"

#include "tables/cell/judge.h"

std::int32_t JUTable[16][16][8][8];

namespace judge {

int StageEntry(int r, int b, int rf, int bf) {
    if (r > 14 || b > 13 || rf > 1 || bf > 1) return 0;
    // Once either flag is set, black's verdict r no longer matters; for example (12, 0, 1, 1)
    // gives 9.
    if (rf == 1) return bf == 1 ? 9 : 7;
    if (bf == 1) return 8;
    return r >= 12 ? 3 : 0;
}

void FillStageTable() {
    for (int r = 0; r < 16; ++r) {
        for (int b = 0; b < 16; ++b) {
            for (int rf = 0; rf < 8; ++rf) {
                for (int bf = 0; bf < 8; ++bf) {
                    if (const int ju = StageEntry(r, b, rf, bf)) JUTable[r][b][rf][bf] = ju;
                }
            }
        }
    }
}

}  // namespace judge
