// CGetDPos: the points where the defender must answer a threat of verdict
// 14 (open four), 13 (four with an open three) or 12 (two open threes), for
// either side. Read by the search plies, the life tests and the move choice.
#pragma once

#include <cstdint>

#include "engine/layer/modify.h"

// Up to seven answers to one threat; entries 0 .. Dn - 1 hold.
struct DPosList {
    std::int32_t Dn;
    std::int32_t X[7];
    std::int32_t Y[7];
};
static_assert(sizeof(DPosList) == 15 * sizeof(std::int32_t));

class CGetDPos : public CModify {
public:
    ~CGetDPos() override = default;

    // Each fills *pDn for the threat point (X, Y) of *pLn and answers 1 when
    // the threat lies on more lines than it tells apart (the point itself is
    // then the only answer), else 0. B for white's threats, R for black's.

    // The two or three points that stop the open three the stone turns into
    // an open four.
    static int B14DPos(const LayerRecord* pLn, DPosList* pDn, int X, int Y);
    static int R14DPos(const LayerRecord* pLn, DPosList* pDn, int X, int Y);
    // The point, the answers to its open three, and its four's five point.
    static int B13DPos(const LayerRecord* pLn, DPosList* pDn, int X, int Y);
    static int R13DPos(const LayerRecord* pLn, DPosList* pDn, int X, int Y);
    // The point and the answers to both open threes.
    static int B12DPos(const LayerRecord* pLn, DPosList* pDn, int X, int Y);
    static int R12DPos(const LayerRecord* pLn, DPosList* pDn, int X, int Y);
};
