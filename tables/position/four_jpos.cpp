#include "tables/position/four_jpos.h"

#include <initializer_list>

namespace jpos {

namespace {

// Length of the own run that a stone on q would stand in.
int RunThrough(std::uint32_t window, int q, int own) {
    int n = 1;
    for (int i = q - 1; i >= 1 && At(window, i) == own; --i) ++n;
    for (int i = q + 1; i <= kWindowCells && At(window, i) == own; ++i) ++n;
    return n;
}

bool HasCode3(std::uint32_t window) { return ((window & (window >> 1)) & 0x15555) != 0; }

}  // namespace

JPosKey FourJPosRule(std::uint32_t window, int own) {
    if (HasCode3(window)) return 0;
    const int centre = At(window, kCentre);
    if (centre == 0) return RunThrough(window, kCentre, own) >= 5 ? kCentre : 0;
    if (centre != own) return 0;
    if (RunThrough(window, kCentre, own) >= 5) return 0;  // a five already stands

    int a = kCentre;
    while (a > 1 && At(window, a - 1) == own) --a;
    int b = kCentre;
    while (b < kWindowCells && At(window, b + 1) == own) ++b;
    // The run's empty ends, the lower first: it stands when both make five.
    for (const int end : {a - 1, b + 1}) {
        if (end >= 1 && end <= kWindowCells && At(window, end) == 0 &&
            RunThrough(window, end, own) >= 5) {
            return end;
        }
    }
    return 0;
}

}  // namespace jpos
