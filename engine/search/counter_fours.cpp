// Counter-four checks and threat nodes: can the defender beat a three, or
// the final double threat of a path, with fours of its own? Each four is
// answered by the attacker's block, and one more four may follow; after
// that only the win table decides. Read by the refutation ladders.
#include <string>

#include "engine/layer/line_rating.h"
#include "engine/layer/modify.h"
#include "engine/layer/point_window.h"
#include "engine/search/q0_verify.h"
#include "engine/search/search_sides.h"
#include "platform/system.h"
#include "tables/cell/jdir.h"

namespace {

using search::Colour;
using search::Other;
using search::Side;

// Blocks the four that colour D's stone at (X, Y) made in direction d on
// *pLn: the other colour's stone goes on the four's five point.
template <Side D>
void BlockFour(LayerRecord* pLn, int X, int Y, int d) {
    const std::uint64_t cells =
        JPosCells[15 * Y + X][d][Colour<D>::kFourJPos[PointWindow(*pLn, X, Y, d)]];
    // A row's five point is on the stone's row, a column's on its column.
    const int x = d == 2 ? X : search::CellX(cells, 0);
    const int y = d == 1 ? Y : search::CellY(cells, 0);
    CModify::PlaceSunAndRateThreats(pLn, x, y, Colour<Other(D)>::kStone);
}

// One four of D and its block, on a copy of `from` in `into`. A direction
// that names no line is reported and the block left out.
template <Side D>
void PlayFourAndBlock(const LayerRecord& from, LayerRecord& into, int X, int Y, int d,
                      const char* routine, const char* word) {
    into = from;
    CModify::PlaceSunAndRateThreats(&into, X, Y, Colour<D>::kStone);
    if (search::IsDirection(d)) {
        BlockFour<D>(&into, X, Y, d);
    } else {
        AfxMessageBox(std::string(" ") + routine + Colour<D>::kLetter + "LS4()," + word +
                      "，出错 !");
    }
}

// Whether D's four at (X, Y) in direction d of Q1L and its block plainly
// leave D below every winning best verdict: seen ahead, without laying the
// two stones out in Q2L, which nothing reads after the win test.
template <Side D>
bool SecondFourPlainlyFails(int X, int Y, int d) {
    using Own = Colour<D>;
    if (!search::IsDirection(d) || Q1L.*Own::kMax >= search::LeastWin<D>()) return false;
    static layerlines::StoneLookahead ahead;
    if (!ahead.Start(Q1L, X, Y, Own::kStone)) return false;
    const std::uint64_t cells =
        JPosCells[15 * Y + X][d][Own::kFourJPos[PointWindowWithStone(Q1L, X, Y, d, Own::kStone)]];
    // As BlockFour: a row's five point is on the stone's row, a column's on its column.
    const int x = d == 2 ? X : search::CellX(cells, 0);
    const int y = d == 1 ? Y : search::CellY(cells, 0);
    return ahead.SecondStaysBelow(x, y, Colour<Other(D)>::kStone, D == Side::B,
                                  search::LeastWin<D>());
}

// The second fours of D on Q1L.
template <Side D>
int SecondFours() {
    using Own = Colour<D>;
    using Foe = Colour<Other(D)>;
    if (Q1L.*Own::kMax < 11 || Q1L.*Foe::kMax > 14) return 1;
    search::ForEachPointOf(Q1L.*Own::kVerdicts, 11, [](int x, int y) {
        Q3Direction = JDir11[(Q1L.*Own::kWords)[y][x]];
        Q3PosX = x;
        Q3PosY = y;
        if (SecondFourPlainlyFails<D>(x, y, Q3Direction)) return false;
        PlayFourAndBlock<D>(Q1L, Q2L, x, y, Q3Direction, "Q3", "Q3Direction");
        if (search::WinsToMove<D>(Q2L)) QRefuted = 1;
        return false;
    });
    return 1;
}

// D's four at (Q1PosX, Q1PosY) in Q1Direction on a copy of Q0L.
template <Side D>
int FirstFour() {
    PlayFourAndBlock<D>(Q0L, Q1L, Q1PosX, Q1PosY, Q1Direction, "Q1", "Q1Direction");
    if (search::WinsToMove<D>(Q1L)) {
        QRefuted = 1;
    } else {
        SecondFours<D>();
    }
    return 1;
}

// Every four of D on Q0L; the scan runs to the end.
template <Side D>
int EveryFour() {
    using Own = Colour<D>;
    search::ForEachPointOf(Q0L.*Own::kVerdicts, 11, [](int x, int y) {
        Q1Direction = JDir11[(Q0L.*Own::kWords)[y][x]];
        Q1PosX = x;
        Q1PosY = y;
        FirstFour<D>();
        return false;
    });
    return QRefuted;
}

// A's best threat on Q0L, A to move, against the defender's fours.
template <Side A>
int Node() {
    using Own = Colour<A>;
    using Foe = Colour<Other(A)>;
    constexpr Side D = Other(A);
    const int X = Q0L.*Own::kMaxX;
    const int Y = Q0L.*Own::kMaxY;
    switch (Q0L.*Own::kMax) {
        case 12: {
            // Three or more open threes through the point: no answer counts.
            if (JDir12[(Q0L.*Own::kWords)[Y][X]] == cellword::kOnlyHere) return QRefuted;
            Own::kDPos12(&Q0L, &Q0D, X, Y);
            CModify::PlaceSunAndRateThreats(&Q0L, X, Y, Own::kStone);
            if (search::WinsToMove<D>(Q0L)) {
                QRefuted = 1;
                return 1;
            }
            // A block of either three that is also a four of the defender.
            for (int i = 1; i < Q0D.Dn; ++i) {
                if ((Q0L.*Foe::kVerdicts)[Q0D.Y[i]][Q0D.X[i]] == 11) {
                    QRefuted = 1;
                    return 1;
                }
            }
            search::ForEachPointOf(Q0L.*Foe::kVerdicts, 11, [](int x, int y) {
                Q1PosX = x;
                Q1PosY = y;
                Q1Direction = JDir11[(Q0L.*Foe::kWords)[y][x]];
                FirstFour<D>();
                return false;
            });
            return QRefuted;
        }
        case 13: {
            CModify::PlaceSunAndRateThreats(&Q0L, X, Y, Own::kStone);
            // The defender's block of the four, at the attacker's new best point.
            const std::int32_t g = (Q0L.*Foe::kVerdicts)[Q0L.*Own::kMaxY][Q0L.*Own::kMaxX];
            if (g == 11 || g > 12) {
                QRefuted = 1;
                return 1;
            }
            return QRefuted;
        }
        case 14:
        case 15:
            return QRefuted;
        default:
            AfxMessageBox(std::string("CQ0Verify::") + Own::kLetter + "WPosNode(),switch(Q0L." +
                          Own::kLetter + "GSMax)，出错 !");
            return QRefuted;
    }
}

}  // namespace

int CQ0Verify::Q0RSpyPosTable4() { return EveryFour<Side::R>(); }
int CQ0Verify::Q0BSpyPosTable4() { return EveryFour<Side::B>(); }
int CQ0Verify::BWPosNode() { return Node<Side::B>(); }
int CQ0Verify::RWPosNode() { return Node<Side::R>(); }
int CQ0Verify::Q1RLS4() { return FirstFour<Side::R>(); }
int CQ0Verify::Q1BLS4() { return FirstFour<Side::B>(); }
int CQ0Verify::Q3RLS4() { return SecondFours<Side::R>(); }
int CQ0Verify::Q3BLS4() { return SecondFours<Side::B>(); }
