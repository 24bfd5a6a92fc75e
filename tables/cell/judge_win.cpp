#include "tables/cell/judge_win.h"

#include "tables/cell/judge.h"

std::int32_t BWin[16][16];
std::int32_t RWin[16][16];
std::int32_t BWinLeast;
std::int32_t RWinLeast;

namespace judge {

namespace {

// The strongest opponent verdict that a best verdict of `own` (12..15)
// still beats.
int Bound(int own) { return own == 12 ? 12 : own <= 14 ? 14 : 15; }

}  // namespace

int WinEntry(int own, int opponent) {
    if (own < 12 || opponent > Bound(own)) return 0;
    return own - 11;
}

void FillWinTables() {
    for (int r = 0; r < 16; ++r) {
        for (int b = 0; b < 16; ++b) {
            // Both tables take black's maximum first.
            if (const int white = WinEntry(b, r)) BWin[r][b] = white;
            if (const int black = WinEntry(r, b)) RWin[r][b] = black;
        }
    }
    BWinLeast = 16;
    RWinLeast = 16;
    for (int r = 0; r < 16; ++r) {
        for (int b = 0; b < 16; ++b) {
            if (BWin[r][b] > 0 && b < BWinLeast) BWinLeast = b;
            if (RWin[r][b] > 0 && r < RWinLeast) RWinLeast = r;
        }
    }
}

}  // namespace judge
