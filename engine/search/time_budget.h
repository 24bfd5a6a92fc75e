// The time test of the first odd plies: has the search spent its budget
// since its start tick? Read by the odd plies of both instances.
#pragma once

#include <cstdint>

#include "platform/seams.h"
#include "platform/system.h"

namespace search {

// The tick count now, as the roots store it: 32 bits widened to 64.
inline std::int64_t TickNow() { return static_cast<std::int64_t>(GetTickCount()); }

// Out of time when more than `budget` milliseconds went by since `start`.
// The elapsed time is taken modulo 2^32, so a tick count that wrapped
// during the search neither ends the budget early nor makes it endless.
inline bool OutOfTime(std::int64_t start, std::int64_t budget) {
    const std::int64_t elapsed =
        platform::TicksSince(static_cast<std::uint32_t>(start), GetTickCount());
    return elapsed > budget;
}

}  // namespace search
