// Placement benchmark: full and threat-only stone placements per second on
// random game positions, each on a fresh copy of the position's record as
// a search ply makes it. Prints the median of repeated runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "app/startup_steps.h"
#include "engine/layer/modify.h"
#include "tables/cell/judge.h"

namespace {

struct Trial {
    LayerRecord position;
    int x;
    int y;
    int colour;
};

// Random games of 8 to 60 stones played near the stones already down, each
// stopped before a five; the trial stone is one more such move.
std::vector<Trial> MakeTrials(int count, unsigned seed) {
    std::mt19937 rng(seed);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<Trial> trials;
    while (static_cast<int>(trials.size()) < count) {
        LayerRecord r{};
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                r.BState[y][x] = r.RState[y][x] = EmptyCellWord[y][x];
            }
        }
        int board[15][15] = {};
        const int stones = uniform(8, 60);
        bool ok = true;
        int x = 7;
        int y = 7;
        for (int n = 0; n <= stones && ok; ++n) {
            if (n > 0) {
                do {
                    x = std::clamp(x + uniform(-3, 3), 0, 14);
                    y = std::clamp(y + uniform(-3, 3), 0, 14);
                } while (board[y][x] != 0);
            }
            const int colour = n % 2 + 1;
            if (n == stones) {
                trials.push_back({r, x, y, colour});
                break;
            }
            board[y][x] = colour;
            ok = CModify::PlaceSunAndRate(&r, x, y, colour) == 0;
        }
    }
    return trials;
}

// Each run places every trial stone kPasses times; 1,000 positions (about
// 4 MB) stay in the caches, as a search's parent records do.
constexpr int kPasses = 20;

template <class Place>
double PlacementsPerSecond(const std::vector<Trial>& trials, Place place) {
    static LayerRecord scratch;
    std::vector<double> rates;
    int sink = 0;
    for (int run = 0; run < 15; ++run) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int pass = 0; pass < kPasses; ++pass) {
            for (const Trial& t : trials) {
                scratch = t.position;
                asm volatile("" : : "g"(&scratch) : "memory");  // the copy is part of the cost
                sink += place(&scratch, t.x, t.y, t.colour);
            }
        }
        const auto t1 = std::chrono::steady_clock::now();
        rates.push_back(kPasses * trials.size() / std::chrono::duration<double>(t1 - t0).count());
    }
    std::nth_element(rates.begin(), rates.begin() + rates.size() / 2, rates.end());
    if (sink == -1) std::puts("");  // keeps the placements from being optimised away
    return rates[rates.size() / 2];
}

}  // namespace

int main() {
    // Every table, as the program builds it at start-up.
    for (const auto& step : startup::Steps()) step.construct();
    static CModify shifts;

    const std::vector<Trial> trials = MakeTrials(1000, 42);
    const double copies =
        PlacementsPerSecond(trials, [](LayerRecord*, int, int, int) { return 0; });
    const double full = PlacementsPerSecond(trials, CModify::PlaceSunAndRate);
    const double threats = PlacementsPerSecond(trials, CModify::PlaceSunAndRateThreats);
    std::printf("positions: %zu random games of 8 to 60 stones, %d passes, median of 15 runs\n",
                trials.size(), kPasses);
    std::printf("record copy alone:             %12.0f /s\n", copies);
    std::printf("copy + full placement:         %12.0f /s\n", full);
    std::printf("copy + threat-only placement:  %12.0f /s\n", threats);
    return 0;
}
