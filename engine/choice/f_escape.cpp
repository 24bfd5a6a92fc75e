// The escape search: white answers black's threats by counter-attacking
// with fours and open threes that black must answer each time, up to four
// white moves, until black's threats count as answered. Iterative deepening
// over 2, 4, 6, 8 plies finds a shorter escape before a longer one.
#include <cstdio>

#include "engine/choice/f_side.h"
#include "engine/choice/f_spy.h"
#include "engine/choice/f_virtual.h"
#include "engine/layer/layer_table.h"
#include "engine/layer/point_window.h"
#include "engine/search/root_notes.h"
#include "engine/search/search_state.h"
#include "platform/system.h"
#include "tables/cell/jdir.h"
#include "tables/cell/judge.h"
#include "tables/position/position_tables.h"

namespace fply {
namespace {

constexpr int kEscapeSearch = 9;  // SpyKind of this search

LayerRecord& PlyLayer(int n) { return LayerTable[FLayerSlot(n)]; }

// Black holds a second base point of 13 or more.
bool SecondStrong(const FnPCRecord& PC) {
    return PC.FBasn >= 2 && PC.FBasn <= 4 && PC.FBasGS[1] >= 13;
}

// The answer points to white's four or open three through (X, Y) of L in
// direction d, from the window tables `keys`; false when none is listed.
bool Answers(const LayerRecord& L, int X, int Y, int d, const std::int32_t* keys,
             std::uint64_t* entry) {
    const std::int32_t key = keys[PointWindow(L, X, Y, d)];
    if (key < 0 || key >= 13440) {
        return false;
    }
    *entry = JPosCells[15 * Y + X][d][key];
    return true;
}

int AnswerCount(std::uint64_t entry) { return static_cast<int>(entry >> 32) & 0xF; }

bool AnswerPoint(std::uint64_t entry, int i, int* x, int* y) {
    const int pos = static_cast<int>(entry >> (8 * i)) & 0xFF;
    *x = pos & 0xF;
    *y = pos >> 4;
    return OnBoard(*x, *y);
}

void Report(const char* format, int a, int b = 0, int c = 0, int d = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    AfxMessageBox(text);
}

template <int n>
void WhiteFour();
template <int n>
void WhiteThree();
template <int n>
void ChooseThreat();

// Ply 8: black's threats must count as answered.
void Leaf() {
    if (CF8Spy::F8BETest() == 1) {
        FNotProven = 0;
    }
}

template <int n>
void AfterBlackAnswer() {
    if constexpr (n == 7) {
        Leaf();
    } else {
        ChooseThreat<n + 1>();
    }
}

// Odd ply n, a four: black must block its five point.
template <int n>
void WhiteFour() {
    LayerRecord& L = PlyLayer(n);
    LayerRecord& next = PlyLayer(n + 1);
    CLayerTableDefine::CopyLayer(&PlyLayer(n - 1), &L);
    CModify::PlaceSunAndRateThreats(&L, FPlyPosX[n], FPlyPosY[n], 2);
    CLayerTableDefine::CopyLayer(&L, &next);
    const int d = FPlyDirection[n];
    if (d < 1 || d > 4) {
        Report(" F%dBLS4(),F%dDirection，出错 !", n, n);
        return;
    }
    std::uint64_t entry = 0;
    int x = 0;
    int y = 0;
    if (!Answers(L, FPlyPosX[n], FPlyPosY[n], d, BFourJPos, &entry) || AnswerCount(entry) < 1 ||
        !AnswerPoint(entry, 0, &x, &y)) {
        return;  // no five point to block: not a four
    }
    CModify::PlaceSunAndRateThreats(&next, x, y, 1);
    AfterBlackAnswer<n>();
}

// Odd ply n, an open three: every answer of black's must be beaten.
template <int n>
void WhiteThree() {
    LayerRecord& L = PlyLayer(n);
    LayerRecord& next = PlyLayer(n + 1);
    CLayerTableDefine::CopyLayer(&PlyLayer(n - 1), &L);
    CModify::PlaceSunAndRateThreats(&L, FPlyPosX[n], FPlyPosY[n], 2);
    if (RWin[L.RGSMax][L.BGSMax] > 0) {
        return;  // black, to move, wins by force
    }
    const int d = FPlyDirection[n];
    if (d < 1 || d > 4) {
        Report(" F%dBLS3(),F%dDirection，出错 !", n, n);
        return;
    }
    std::uint64_t entry = 0;
    FPlyJn[n] =
        Answers(L, FPlyPosX[n], FPlyPosY[n], d, BThreeJPos, &entry) ? AnswerCount(entry) : 0;
    if (FPlyJn[n] != 2 && FPlyJn[n] != 3) {
        Report("CF%dSpy::F%dBLS3(),switch(F%dDirection) case 4,switch(F%dJn)，出错 !", n, n, n, n);
        return;
    }
    for (int i = 0; i < FPlyJn[n]; ++i) {
        int x = 0;
        int y = 0;
        if (!AnswerPoint(entry, i, &x, &y)) {
            FNotProven = 1;
            return;
        }
        CLayerTableDefine::CopyLayer(&L, &next);
        CModify::PlaceSunAndRateThreats(&next, x, y, 1);
        FNotProven = 1;
        AfterBlackAnswer<n>();
        if (FNotProven == 1) {
            return;  // this answer refutes the three
        }
    }
}

template <int n>
int EscapeTestOf() {
    if constexpr (n == 2) {
        return CF2Spy::F2BETest();
    } else if constexpr (n == 4) {
        return CF4Spy::F4BETest();
    } else {
        return CF6Spy::F6BETest();
    }
}

// Even ply n (2, 4, 6): escaped already, or white's next four or three.
template <int n>
void ChooseThreat() {
    LayerRecord& L = PlyLayer(n);
    FnPCRecord& PC = FPlyRecords[n];
    const bool rootMulti = F0PC.FBasn > 1;
    bool escaped = false;
    if (rootMulti) {
        escaped = EscapeTestOf<n>() == 1;
    } else if (n == 4) {
        escaped = L.RGSMax < 12 || EscapeTestOf<n>() == 1;
    } else {
        escaped = L.RGSMax < 12;
    }
    if (escaped) {
        FNotProven = 0;
        return;
    }
    FNotProven = 1;
    if (n != 4 && !rootMulti) {
        CFVirtual::FGetRBasPos(&L, &PC);
    }
    if (L.BGSMax < 10 || FDepth < n + 2) {
        return;
    }
    const std::int32_t path = FArea & ((1 << (30 - n)) - 1);
    const bool afterThree = path == 1 << (28 - n);
    const bool afterFour = path == 1 << (29 - n);
    if (!afterThree && !afterFour) {
        Report("CF%dSpy::F%dBSpyPosTable(),FArea，出错 !", n, n);
        return;
    }
    // After white's open three, points where black's answer would also
    // make black's four or better are left out of the scans.
    const auto skipped = [&](int x, int y) {
        return afterThree && (L.RGS[y][x] == 11 || L.RGS[y][x] >= 13);
    };
    const auto proven = [&](int x, int y, bool four) {
        const std::int32_t bit = four ? 1 << (27 - n) : 1 << (26 - n);
        FArea += bit;
        FPlyPosX[n + 1] = x;
        FPlyPosY[n + 1] = y;
        FPlyDirection[n + 1] =
            four ? JDir11[L.BState[y][x] & 0xFFFF] : JDir10[L.BState[y][x] & 0xFFFF];
        FNotProven = 1;
        if (four) {
            WhiteFour<n + 1>();
        } else {
            WhiteThree<n + 1>();
        }
        FArea -= bit;
        return FNotProven == 0;
    };
    const auto scan = [&](int grade, bool four) {
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (L.BGS[y][x] == grade && !skipped(x, y) && proven(x, y, four)) {
                    return true;
                }
            }
        }
        return false;
    };
    const int max = L.RGSMax;
    switch (max) {
        case 12:
            if (scan(11, true) || scan(10, false)) {
                return;
            }
            break;
        case 13:
        case 14: {
            if (scan(11, true)) {
                return;
            }
            if (!SecondStrong(PC)) {
                DPosList& D = FPlyD[n];
                if (max == 13) {
                    CGetDPos::R13DPos(&L, &D, L.RGSMaxX, L.RGSMaxY);
                } else {
                    CGetDPos::R14DPos(&L, &D, L.RGSMaxX, L.RGSMaxY);
                }
                const int count = D.Dn < 0 ? 0 : (D.Dn > 7 ? 7 : D.Dn);
                for (int i = 0; i < count; ++i) {
                    if (OnBoard(D.X[i], D.Y[i]) && L.BGS[D.Y[i]][D.X[i]] == 10 &&
                        proven(D.X[i], D.Y[i], false)) {
                        return;
                    }
                }
            }
            break;
        }
        case 15: {
            // Only black's five point itself can be played.
            const int x = L.RGSMaxX;
            const int y = L.RGSMaxY;
            if (L.BGS[y][x] == 11 && proven(x, y, true)) {
                return;
            }
            if (!SecondStrong(PC) && L.BGS[y][x] == 10 && proven(x, y, false)) {
                return;
            }
            break;
        }
        default:
            Report("CF%dSpy::F%dBEscape(),case %#x, switch(F%dL.RGSMax)，出错 !", n, n,
                   afterFour ? 1 << (29 - n) : 1 << (28 - n), n);
            break;
    }
    FNotProven = 1;
}

// White's first move at the root; true when it is a proven escape.
bool RootProven(int x, int y, bool four) {
    F1PosX = x;
    F1PosY = y;
    const std::int32_t word = F0L.BState[y][x] & 0xFFFF;
    FPlyDirection[1] = four ? JDir11[word] : JDir10[word];
    FArea = four ? 0x8000000 : 0x4000000;
    FNotProven = 1;
    if (four) {
        WhiteFour<1>();
    } else {
        WhiteThree<1>();
    }
    FArea = 0;
    return FNotProven == 0;
}

}  // namespace
}  // namespace fply

namespace {

int Escape() {
    using fply::OnBoard;
    SpyKind = fply::kEscapeSearch;
    if (F0L.RGSMax < 12 || F0L.RGSMax > 14) {
        AfxMessageBox("CF0Spy::F0BEscape(),switch(F0L.RGSMax)，出错 !");
        return -1;
    }
    const int answers = F0PC.An[0] < 0 ? 0 : (F0PC.An[0] > 7 ? 7 : F0PC.An[0]);
    const bool threes = !fply::SecondStrong(F0PC) && F0PC.FBasn >= 1 && F0PC.FBasn <= 4;
    for (FDepth = 2; FDepth <= 8; FDepth += 2) {
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (F0L.BGS[y][x] == 11 && fply::RootProven(x, y, true)) {
                    return (F1PosY << 4) | F1PosX;
                }
            }
        }
        if (!threes) {
            continue;
        }
        for (int i = 0; i < answers; ++i) {
            const int x = F0PC.FJx[0][i];
            const int y = F0PC.FJy[0][i];
            if (OnBoard(x, y) && F0L.BGS[y][x] == 10 && fply::RootProven(x, y, false)) {
                return (F1PosY << 4) | F1PosX;
            }
        }
    }
    return -1;
}

}  // namespace

int CF0Spy::F0BEscape() { return search::Noted({"F0BEscape", Escape(), FDepth, 0, 0}); }

int CF1Spy::F1BLS4() {
    fply::WhiteFour<1>();
    return 1;
}
int CF1Spy::F1BLS3() {
    fply::WhiteThree<1>();
    return 1;
}
int CF2Spy::F2BSpyPosTable() {
    fply::ChooseThreat<2>();
    return 0;
}
int CF3Spy::F3BLS4() {
    fply::WhiteFour<3>();
    return 1;
}
int CF3Spy::F3BLS3() {
    fply::WhiteThree<3>();
    return 1;
}
int CF4Spy::F4BSpyPosTable() {
    fply::ChooseThreat<4>();
    return 0;
}
int CF5Spy::F5BLS4() {
    fply::WhiteFour<5>();
    return 1;
}
int CF5Spy::F5BLS3() {
    fply::WhiteThree<5>();
    return 1;
}
int CF6Spy::F6BSpyPosTable() {
    fply::ChooseThreat<6>();
    return 0;
}
int CF7Spy::F7BLS4() {
    fply::WhiteFour<7>();
    return 1;
}
int CF7Spy::F7BLS3() {
    fply::WhiteThree<7>();
    return 1;
}
int CF8Spy::F8BSpyPosTable() {
    fply::Leaf();
    return 0;
}
