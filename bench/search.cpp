// Search benchmark: the roots of the M search (white's fours-only search,
// white's and black's searches of threes and fours) on positions cut from
// seeded random games, with the depth maxima and budgets of the move
// choice. Prints the median time per search, the slowest, and the wins.
// With --short: 20 positions and budgets of 200 ms (white) and 100 ms
// (black), a run of a second or two.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "app/startup_steps.h"
#include "engine/layer/modify.h"
#include "engine/search/m_spy.h"
#include "engine/search/search_state.h"
#include "tables/cell/judge.h"

namespace {

// Random games played near the stones already down, cut after a black
// stone once white or black has a three to make, before any five point.
std::vector<LayerRecord> MakePositions(int count, unsigned seed) {
    std::mt19937 rng(seed);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<LayerRecord> positions;
    while (static_cast<int>(positions.size()) < count) {
        LayerRecord r{};
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) r.BState[y][x] = r.RState[y][x] = EmptyCellWord[y][x];
        }
        int board[15][15] = {};
        const int cut = 2 * uniform(4, 20) + 1;  // black's stone last
        int x = 7;
        int y = 7;
        for (int n = 0; n < cut; ++n) {
            if (n > 0) {
                do {
                    x = std::clamp(x + uniform(-2, 2), 0, 14);
                    y = std::clamp(y + uniform(-2, 2), 0, 14);
                } while (board[y][x] != 0);
            }
            const int colour = n % 2 == 0 ? 1 : 2;
            board[y][x] = colour;
            if (CModify::PlaceSunAndRate(&r, x, y, colour) != 0) break;
            if (n == cut - 1 && r.RGSMax < 15 && r.BGSMax < 14 && r.BGSMax >= 10) {
                positions.push_back(r);
            }
        }
    }
    return positions;
}

struct Figures {
    double median;
    double slowest;
    int wins;
    int spent;  // searches that ran out of their budget
};

template <class Root>
Figures Time(const std::vector<LayerRecord>& positions, Root root, std::int64_t budget) {
    std::vector<double> ms;
    int wins = 0;
    for (const LayerRecord& p : positions) {
        M0L = p;
        BFound = RFound = 0;
        BWinArea = 0;
        const auto t0 = std::chrono::steady_clock::now();
        wins += root();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    if (ms.empty()) return {0, 0, 0, 0};
    std::sort(ms.begin(), ms.end());
    const auto spent = std::count_if(ms.begin(), ms.end(), [&](double t) { return t >= budget; });
    return {ms[ms.size() / 2], ms.back(), wins, static_cast<int>(spent)};
}

}  // namespace

int main(int argc, char** argv) {
    bool shortRun = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0) {
            shortRun = true;
        } else {
            std::fprintf(stderr, "usage: %s [--short]\n", argv[0]);
            return 2;
        }
    }
    // Every table, as the program builds it at start-up.
    for (const auto& step : startup::Steps()) step.construct();
    static CModify shifts;

    // The move choice's limits for a game past black's fifth stone.
    BMaxDepth = 19;
    RMaxDepth = 15;
    BTimeLimit = shortRun ? 200 : 15000;
    RTimeLimit = shortRun ? 100 : 3000;
    const std::vector<LayerRecord> positions = MakePositions(shortRun ? 20 : 120, 7);
    std::vector<LayerRecord> blackThreats;
    for (const LayerRecord& p : positions) {
        if (p.RGSMax == 10 || p.RGSMax == 11) blackThreats.push_back(p);
    }
    std::vector<LayerRecord> whiteFours;
    for (const LayerRecord& p : positions) {
        if (p.BGSMax > 10) whiteFours.push_back(p);
    }
    const Figures fours = Time(whiteFours, CM0Spy::M0BSpyPosTable4, BTimeLimit);
    const Figures white = Time(positions, CM0Spy::M0BSpyPosTable, BTimeLimit);
    const Figures black = Time(blackThreats, CM0Spy::M0RSpyPosTable, RTimeLimit);
    std::printf("positions: random games of 9 to 41 stones, white with a three or four to make\n");
    std::printf("%-32s %5s %11s %12s %5s %7s\n", "root", "runs", "median ms", "slowest ms", "wins",
                "spent");
    auto row = [](const char* name, std::size_t runs, const Figures& f) {
        std::printf("%-32s %5zu %11.3f %12.1f %5d %7d\n", name, runs, f.median, f.slowest, f.wins,
                    f.spent);
    };
    row("M0BSpyPosTable4 (white, fours)", whiteFours.size(), fours);
    row("M0BSpyPosTable (white)", positions.size(), white);
    row("M0RSpyPosTable (black)", blackThreats.size(), black);
    std::printf("spent: searches that ran out of their budget (%lld ms white, %lld ms black)\n",
                static_cast<long long>(BTimeLimit), static_cast<long long>(RTimeLimit));
    return 0;
}
