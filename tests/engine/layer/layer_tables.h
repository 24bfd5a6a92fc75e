// Builds, once per test program, every table the engine reads, as the
// program does at start-up.
#pragma once

#include "app/startup_steps.h"

namespace layertest {

inline void BuildTables() {
    static const bool built = [] {
        for (const auto& step : startup::Steps()) step.construct();
        return true;
    }();
    (void)built;
}

}  // namespace layertest
