// The random first reply.
#include "engine/choice/first_reply.h"

#include <cstdlib>
#include <ctime>
#include <utility>

#include "platform/system.h"

namespace choice {
namespace {

// Empty members until SetRandomCalls installs others, so Seed, Draw and CalendarSeconds fall back
// to srand, rand and time.
RandomCalls gCalls;

void Seed(unsigned value) {
    if (gCalls.seed) {
        gCalls.seed(value);
    } else {
        std::srand(value);
    }
}

int Draw() { return gCalls.draw ? gCalls.draw() : std::rand(); }

std::int64_t CalendarSeconds() {
    return gCalls.calendarSeconds ? gCalls.calendarSeconds()
                                  : static_cast<std::int64_t>(std::time(nullptr));
}

// One step of -1, 0 or 1 from a draw (rand never draws below 0).
int Step(int draw) {
    // The C++ remainder keeps the sign of the draw, so a negative one is moved up by 3: draw 7
    // gives 1 and step 0, draw 5 gives step 1, draw -4 gives -1, then 2, then step 1.
    const int r = draw % 3;
    return (r < 0 ? r + 3 : r) - 1;
}

Offset DrawOffset() {
    // Reseeded before each draw: dx from the tick count, dy from the calendar seconds.
    Seed(GetTickCount());
    const int dx = Step(Draw());
    Seed(static_cast<unsigned>(CalendarSeconds()));
    const int dy = Step(Draw());
    return {dx, dy};
}

}  // namespace

RandomCalls SetRandomCalls(RandomCalls calls) { return std::exchange(gCalls, std::move(calls)); }

Offset FirstReplyOffset(bool restricted) {
    Offset o = DrawOffset();
    if (o.dx == 0 && o.dy == 0) {
        o = DrawOffset();  // a second draw, only one
    }
    // Any zero part becomes 1: (0, -1) becomes (1, -1) and (0, 0) becomes (1, 1).
    if (restricted) {
        // Diagonal neighbours only.
        if (o.dx == 0) {
            o.dx = 1;
        }
        if (o.dy == 0) {
            o.dy = 1;
        }
    } else if (o.dx == 0 && o.dy == 0) {
        // Two zero draws in a row give (1, 0).
        o.dx = 1;
    }
    return o;
}

}  // namespace choice
