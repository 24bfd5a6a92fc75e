// White's first reply: a random neighbour of black's centre stone, drawn
// with the C run-time's srand/rand seeded by the tick count and the calendar
// time. Tests replace the three calls to fix the draws.
#pragma once

#include <cstdint>
#include <functional>

namespace choice {

struct RandomCalls {
    std::function<void(unsigned)> seed;             // srand
    std::function<int()> draw;                      // rand
    std::function<std::int64_t()> calendarSeconds;  // time(nullptr)
};

// Installs `calls` and returns the previous ones; an empty member restores
// the C run-time's function.
RandomCalls SetRandomCalls(RandomCalls calls);

struct Offset {
    int dx;
    int dy;
};

// Offset of the reply from black's stone: never (0, 0), and diagonal when
// `restricted` (black's second stone is then restricted).
Offset FirstReplyOffset(bool restricted);

}  // namespace choice
