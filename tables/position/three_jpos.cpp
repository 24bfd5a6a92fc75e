/*
 * Finds the defender's answer cells to a three in a 9-cell window. ThreeJPosRule screens out code
 * 3 and an empty centre that completes five, then tries every straight and split three whose
 * answers fit the window, and keeps the smallest key.
 */
#include "tables/position/three_jpos.h"

namespace jpos {

namespace {

// A position off the window counts as neither empty nor own but as open, so such a far end is
// allowed yet never becomes an answer.
constexpr int kOutside = -1;

struct Cells {
    std::uint32_t window;
    int own;

    int operator[](int q) const { return q < 1 || q > kWindowCells ? kOutside : At(window, q); }
    bool Empty(int q) const { return (*this)[q] == 0; }
    bool Own(int q) const { return (*this)[q] == own; }
    // A far end outside the window, empty or own leaves the three room.
    bool Open(int q) const { return (*this)[q] != 3 - own; }
};

// Answers to a straight three on a, a+1, a+2, or 0.
JPosKey StraightThree(const Cells& c, int a) {
    if (!(c.Own(a) && c.Own(a + 1) && c.Own(a + 2) && c.Empty(a - 1) && c.Empty(a + 3))) {
        return 0;
    }
    const int low = a - 2;
    const int high = a + 4;
    if (c.Own(low) && c.Own(high)) return 0;
    int answers[3];
    int n = 0;
    // ..ooo.... (a = 3): low 1 and high 7 are both open, so the answers are 2 and 6, key 0x26.
    if (c.Open(low) && c.Open(high)) {
        answers[n++] = a - 1;
        answers[n++] = a + 3;
    } else if (c.Open(high)) {
        answers[n++] = a - 1;
        answers[n++] = a + 3;
        answers[n++] = high;
    } else if (c.Open(low)) {
        answers[n++] = low;
        answers[n++] = a - 1;
        answers[n++] = a + 3;
    } else {
        return 0;
    }
    JPosKey key = 0;
    for (int i = 0; i < n; ++i) {
        // An own or off-window far end listed as an answer fails here, giving 0.
        if (!c.Empty(answers[i])) return 0;
        key = Append(key, answers[i]);
    }
    return key;
}

// Answers to a split three on a..a+3 with its gap on a+1 or a+2, or 0.
JPosKey SplitThree(const Cells& c, int a, int gap) {
    for (int q = a; q <= a + 3; ++q) {
        if (q != gap && !c.Own(q)) return 0;
    }
    if (!(c.Empty(gap) && c.Empty(a - 1) && c.Empty(a + 4))) return 0;
    return Append(Append(Append(0, a - 1), gap), a + 4);
}

}  // namespace

JPosKey ThreeJPosRule(std::uint32_t window, int own) {
    const Cells c{window, own};
    for (int q = 1; q <= kWindowCells; ++q) {
        if (c[q] == 3) return 0;
    }
    if (c.Empty(kCentre)) {
        int run = 1;
        // A stone on the empty centre would join both runs: oo.oo gives run 5.
        for (int q = kCentre - 1; c.Own(q); --q) ++run;
        for (int q = kCentre + 1; c.Own(q); ++q) ++run;
        if (run >= 5) return 0;
    }

    JPosKey best = 0;
    auto consider = [&best](JPosKey key) {
        // Digits run from 1 to 9, so any two-answer key (at most 0x99) beats every three-answer
        // key.
        if (key != 0 && (best == 0 || key < best)) best = key;
    };
    for (int a = 2; a <= 6; ++a) consider(StraightThree(c, a));
    for (int a = 2; a <= 5; ++a) {
        consider(SplitThree(c, a, a + 1));
        consider(SplitThree(c, a, a + 2));
    }
    return best;
}

}  // namespace jpos
