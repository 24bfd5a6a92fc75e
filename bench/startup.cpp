// Start-up benchmark: constructs every table object in start-up order, then
// the main dialog's CFVirtual member, which fills FArgMax7, and prints the
// time each took, the total and the peak resident memory. With --digest it
// also prints, per table, its non-zero count and FNV-1a hash.
#include <sys/resource.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/startup_steps.h"
#include "engine/choice/choice_state.h"
#include "engine/choice/f_virtual.h"
#include "platform/seams.h"

namespace {

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    bool digest = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--digest") == 0) {
            digest = true;
        } else {
            std::fprintf(stderr, "usage: %s [--digest]\n", argv[0]);
            return 2;
        }
    }

    // CFVirtual lays out the board for the screen: a fixed one, so that no
    // display is opened.
    platform::SetDisplaySource([](platform::DisplayInfo& info) {
        info = {1920, 1080, 32};
        return true;
    });
    std::vector<startup::Step> steps = startup::Steps();
    steps.push_back({"CFVirtual", [] { CFVirtual object; }, {startup::View("FArgMax7", FArgMax7)}});
    double total = 0;
    for (const auto& step : steps) {
        const auto t0 = std::chrono::steady_clock::now();
        step.construct();
        const auto t1 = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        total += ms;
        std::printf("%-12s %9.2f ms\n", step.className.c_str(), ms);
    }
    std::printf("%-12s %9.2f ms\n", "total", total);
    std::printf("peak resident %.1f MiB\n", PeakResidentMiB());

    if (digest) {
        for (const auto& step : steps) {
            for (const auto& table : step.tables) {
                const auto d = startup::DigestOf(table);
                std::printf("%-10s %10zu %016" PRIx64 "\n", table.name.c_str(), d.nonZero, d.hash);
            }
        }
    }
    return 0;
}
