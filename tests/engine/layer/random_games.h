// Game-like random play on the test boards of the placement tests.
#pragma once

#include "tests/engine/layer/scratch_rater.h"
#include "tests/engine/layer/seeded_play.h"

namespace layertest {

using RandomPlay = seededplay::RandomPlay<Point>;

}  // namespace layertest
