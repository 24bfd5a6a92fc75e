// Reply benchmark: seeded games of a sturdy black player against the move
// choice, timing every computed reply (the first random reply excluded) on
// the real clock, so the search budgets apply as in the game. Prints the
// median and the maximum time per reply. Argument: the number of games.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/startup_steps.h"
#include "engine/choice/analyze.h"
#include "engine/choice/f_virtual.h"
#include "engine/choice/reply_point.h"
#include "engine/layer/game_state.h"
#include "engine/layer/sun_placement.h"
#include "platform/dc.h"
#include "platform/seams.h"

namespace {

struct Point {
    int x;
    int y;
};

// Black takes its five, blocks white's five and white's strongest threat,
// and otherwise mostly builds its own best point.
class Black {
public:
    explicit Black(unsigned seed) : rng_(seed) {}

    Point Next() {
        if (RMoveCount == 0) return {7, 7};
        if (const auto p = BestOf(SL.RGS, 15)) return *p;
        if (const auto p = BestOf(SL.BGS, 15)) return *p;
        if (const auto p = BestOf(SL.BGS, 12)) return *p;
        const int roll = Uniform(0, 9);
        if (roll < 5) {
            if (const auto p = BestOf(SL.RGS, 1)) return *p;
        } else if (roll < 8) {
            if (const auto p = BestOf(SL.BGS, 1)) return *p;
        }
        std::vector<Point> near;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (ChessBoard[y][x] == 0 && NextToStone(x, y)) near.push_back({x, y});
            }
        }
        return near[Uniform(0, static_cast<int>(near.size()) - 1)];
    }

private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    static bool NextToStone(int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx >= 0 && nx < 15 && ny >= 0 && ny < 15 && ChessBoard[ny][nx] != 0) {
                    return true;
                }
            }
        }
        return false;
    }

    std::optional<Point> BestOf(const std::int32_t (&verdicts)[15][15], int least) {
        int best = least;
        std::vector<Point> points;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (ChessBoard[y][x] != 0 || verdicts[y][x] < best) continue;
                if (verdicts[y][x] > best) points.clear();
                best = verdicts[y][x];
                points.push_back({x, y});
            }
        }
        if (points.empty()) return std::nullopt;
        return points[Uniform(0, static_cast<int>(points.size()) - 1)];
    }

    std::mt19937 rng_;
};

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    platform::SetDisplaySource([](platform::DisplayInfo& info) {
        info = {1920, 1080, 32};
        return true;
    });
    // Real milliseconds, except that the winner's blinking is skipped.
    const auto start = std::chrono::steady_clock::now();
    std::uint32_t skipped = 0;
    platform::SetTickSource([&] {
        if (CurrentColor == 0) skipped += 200;
        return static_cast<std::uint32_t>(Milliseconds(std::chrono::steady_clock::now() - start)) +
               skipped;
    });
    int reports = 0;
    platform::SetReportSink([&](const std::string& text) {
        ++reports;
        std::fprintf(stderr, "report: %s\n", text.c_str());
    });
    platform::SetBeepSink([](std::uint32_t, std::uint32_t) {});
    for (const startup::Step& step : startup::Steps()) {
        step.construct();
    }
    CAnalyze analyze;
    CFVirtual fvirtual;
    CClientDC dc(nullptr);

    std::vector<double> times;
    int whiteWins = 0;
    for (int game = 0; game < games; ++game) {
        Black black(1000 + 7 * game);
        CSun::NewGame();
        while (CurrentColor != 0) {
            const Point b = black.Next();
            PlaceSunOnBoard(b.x, b.y);
            ThinkFlag = 1;
            const bool computed = BMoveCount > 0;
            const auto t0 = std::chrono::steady_clock::now();
            const int first = CAnalyze::GetBestChessPos(&dc);
            if (computed && first == 1) {
                times.push_back(Milliseconds(std::chrono::steady_clock::now() - t0));
            }
            if (first == 0) break;
            int x = 0;
            int y = 0;
            ReplyPoint(x, y);
            PlaceSunOnBoard(x, y);
            ThinkFlag = 0;
            if (CAnalyze::GetBestChessPos(&dc) == 0) {
                ++whiteWins;
            }
        }
    }
    std::sort(times.begin(), times.end());
    const double median = times.empty() ? 0 : times[times.size() / 2];
    const double maximum = times.empty() ? 0 : times.back();
    std::printf("games %d, white wins %d, computed replies %zu, error reports %d\n", games,
                whiteWins, times.size(), reports);
    std::printf("reply time: median %.2f ms, max %.1f ms\n", median, maximum);
    return 0;
}
