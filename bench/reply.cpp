// Reply benchmark: seeded games of a sturdy black player against the move
// choice, timing every computed reply (the first random reply excluded) on
// the real clock, so the search budgets apply as in the game. Prints the
// median, 90th and 99th percentiles and maximum time per reply and how many
// took over 1 s and over 5 s. Usage: bench_reply [games [first game]]
// [--list] (default 20 games from game 0; --list prints every reply's time,
// so that runs over parts of the games can be put together), or
// bench_reply --short: one game on a clock that runs a hundred times fast,
// so that every search budget is a hundredth.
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
    const bool list = argc > 1 && std::strcmp(argv[argc - 1], "--list") == 0;
    const int numbers = argc - 1 - (list ? 1 : 0);
    const int games = shortRun ? 1 : numbers >= 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int firstGame = !shortRun && numbers >= 2 ? std::max(0, std::atoi(argv[2])) : 0;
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
    for (int game = firstGame; game < firstGame + games; ++game) {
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
    if (list) {
        for (const double t : times) std::printf("reply %.3f ms\n", t);
    }
    std::sort(times.begin(), times.end());
    const auto percentile = [&](double p) {
        return times.empty() ? 0 : times[static_cast<std::size_t>(p * (times.size() - 1))];
    };
    const auto over = [&](double ms) {
        return times.end() - std::upper_bound(times.begin(), times.end(), ms);
    };
    std::printf("games %d, white wins %d, computed replies %zu, error reports %d\n", games,
                whiteWins, times.size(), reports);
    std::printf(
        "reply time: median %.2f ms, 90th %.1f ms, 99th %.1f ms, max %.1f ms; over 1 s: %td, "
        "over 5 s: %td\n",
        percentile(0.5), percentile(0.9), percentile(0.99), times.empty() ? 0 : times.back(),
        over(1000), over(5000));
    return 0;
}
