// Reply benchmark: seeded games of a sturdy black player against the move
// choice, timing every computed reply (the first random reply excluded) on
// the real clock, so the search budgets apply as in the game. Prints the
// median and the maximum time per reply. Usage: bench_reply [games]
// (default 20), or bench_reply --short: one game on a clock that runs a
// hundred times fast, so that every search budget is a hundredth.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "tests/engine/layer/seeded_play.h"

namespace {

struct Point {
    int x;
    int y;
};

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    const bool shortRun = argc > 1 && std::strcmp(argv[1], "--short") == 0;
    const int games = shortRun ? 1 : argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const double speed = shortRun ? 100 : 1;
    platform::SetDisplaySource([](platform::DisplayInfo& info) {
        info = {1920, 1080, 32};
        return true;
    });
    // Real milliseconds (times the speed), except that the winner's blinking
    // is skipped.
    const auto start = std::chrono::steady_clock::now();
    std::uint32_t skipped = 0;
    platform::SetTickSource([&] {
        if (CurrentColor == 0) skipped += 200;
        const double elapsed = Milliseconds(std::chrono::steady_clock::now() - start) * speed;
        return static_cast<std::uint32_t>(elapsed) + skipped;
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
        seededplay::SturdyBlack<Point> black(1000 + 7 * game);
        CSun::NewGame();
        while (CurrentColor != 0) {
            const Point b = RMoveCount == 0 ? Point{7, 7} : black.Next();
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
