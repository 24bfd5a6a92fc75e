#include "tables/position/life_jpos.h"

#include "tables/line/line_rule.h"
#include "tables/line/shape_rule.h"

namespace jpos {

namespace {

// Follow-up positions of the own stone on `stone`, within the stretch of the
// frame free of opponent stones that holds it.
JPosKey FollowUps(std::uint32_t window, int frame, int stone, int own) {
    const int opponent = 3 - own;
    int low = stone;
    while (low > 1 && At(window, low - 1) != opponent) --low;
    int high = stone;
    while (high < frame && At(window, high + 1) != opponent) ++high;
    const int length = high - low + 1;
    std::uint32_t stones = 0;
    for (int q = low; q <= high; ++q) {
        if (At(window, q) == own) stones |= 1u << (q - low);
    }
    JPosKey key = 0;
    for (int e = low; e <= high; ++e) {
        if (At(window, e) != 0) continue;
        // A stone of grade 5, 7 or 9 reaches a four (11) at best.
        if (linerule::ShapeCategory(length, stones | 1u << (e - low), stone - low) >= 10) {
            key = Append(key, e);
        }
    }
    return key;
}

bool IsLesserShape(int grade) { return grade == 5 || grade == 7 || grade == 9; }

}  // namespace

JPosKey LifeJPosRule(std::uint32_t window, int offLineCount, int own) {
    const int frame = kWindowCells - offLineCount;
    for (int q = 1; q <= kWindowCells; ++q) {
        const int cell = At(window, q);
        if (cell == 3 || (q > frame && cell != 0)) return 0;
    }
    // The point stands at the centre, or at p + 1 for the first cells of a line.
    for (int stone = kCentre; stone >= kCentre - offLineCount; --stone) {
        if (At(window, stone) != own) continue;
        const auto entry = linerule::MakeLineEntry(With(window, stone, 0), frame, own);
        if (entry == linerule::FiveMarker) continue;
        if (IsLesserShape(static_cast<int>(entry >> (4 * (stone - 1))) & 0xF)) {
            return FollowUps(window, frame, stone, own);
        }
    }
    return 0;
}

}  // namespace jpos
