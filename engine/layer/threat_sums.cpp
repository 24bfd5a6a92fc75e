// Two measures of a record for the move choice: how much threat each side
// holds, and whether white's four at a point is a split four.
#include "engine/layer/game_state.h"
#include "engine/layer/point_window.h"
#include "engine/layer/sun.h"
#include "platform/system.h"
#include "tables/cell/gsum.h"
#include "tables/cell/jdir.h"

void CSun::SumThreats(const LayerRecord* pLn) {
    std::int32_t black = 0;
    std::int32_t white = 0;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            // Lesser shapes (weights up to 9) do not count as threats.
            const std::int32_t r = GSum2[pLn->RState[y][x]];
            if (r >= 10) {
                black += r;
            }
            const std::int32_t b = GSum2[pLn->BState[y][x]];
            if (b >= 10) {
                white += b;
            }
        }
    }
    RThreatSum = black;
    BThreatSum = white;
}

namespace {

// Five points read as a 10-bit code, the first point lowest: three white
// stones, a gap, one; two, a gap, two; one, a gap, three.
constexpr std::uint32_t kSplitFours[3] = {0x22A, 0x28A, 0x2A2};

}  // namespace

int CSun::B15Pos(const LayerRecord* pLn, int X, int Y) {
    const int d = JDir11[pLn->BState[Y][X]];
    CopyLayer(pLn, &T22L);
    PlaceSunAndRate(&T22L, X, Y, 2);
    if (d < 1 || d > 4) {
        AfxMessageBox("CSun::B15Pos(),Direction，出错 !");
        return 0;
    }
    // Any five consecutive points of the nine around the point will do.
    const std::uint32_t window = PointWindow(T22L, X, Y, d);
    for (int g = 0; g <= 5; ++g) {
        const std::uint32_t group = (window >> (2 * g)) & 0x3FF;
        for (const std::uint32_t split : kSplitFours) {
            if (group == split) {
                return 1;
            }
        }
    }
    return 0;
}
