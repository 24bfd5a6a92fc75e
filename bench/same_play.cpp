// Same-play benchmark: the cases of the same-play check (seeded games and
// fixed positions, played with a clock that stands still while the computer
// thinks) timed on the real clock: per case its replies, total and slowest
// reply; then the total and a checksum of every recorded line, which must
// not change while the play stays the same. Arguments: case names (default
// all); --short plays only the first case that the sanitizer build plays
// too (a cheap one); --replies prints every reply's time.
#include "tests/engine/choice/same_play.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> names;
    bool shortRun = false;
    bool replies = false;
    const char* casesPath = NALO_SAME_PLAY_CASES;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0) {
            shortRun = true;
        } else if (std::strcmp(argv[i], "--replies") == 0) {
            replies = true;
        } else if (std::strcmp(argv[i], "--cases") == 0 && i + 1 < argc) {
            casesPath = argv[++i];
        } else {
            names.emplace_back(argv[i]);
        }
    }
    const std::vector<sameplay::Case> all = sameplay::ReadCases(casesPath);
    std::vector<sameplay::Case> cases;
    for (const auto& c : all) {
        const bool named = std::find(names.begin(), names.end(), c.name) != names.end();
        if (shortRun ? c.sanitizer : names.empty() || named) cases.push_back(c);
        if (shortRun && cases.size() == 1) break;
    }
    sameplay::Install();

    std::uint64_t checksum = 14695981039346656037ull;
    double total = 0;
    std::vector<double> allReplies;
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const sameplay::Recorder record = sameplay::Play(c);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        for (const std::string& line : record.lines) {
            for (const char ch : line) sameplay::Mix(checksum, ch);
        }
        const double slowest = record.seconds.empty() ? 0
                                                      : *std::max_element(record.seconds.begin(),
                                                                          record.seconds.end());
        std::printf("%-12s %3zu replies %9.3f s  slowest %8.3f s\n", c.name.c_str(),
                    record.seconds.size(), seconds, slowest);
        if (replies) {
            // Each reply's line, without the error reports that follow it.
            std::size_t i = 0;
            for (const std::string& line : record.lines) {
                if (line.find(" report: ") != std::string::npos || i >= record.seconds.size()) {
                    continue;
                }
                std::printf("  %s\t%.4f\n", line.c_str(), record.seconds[i++]);
            }
        }
        allReplies.insert(allReplies.end(), record.seconds.begin(), record.seconds.end());
        std::fflush(stdout);
    }
    std::sort(allReplies.begin(), allReplies.end());
    const double median = allReplies.empty() ? 0 : allReplies[allReplies.size() / 2];
    std::printf("cases %zu, replies %zu, total %.3f s, median reply %.4f s, checksum %016llx\n",
                cases.size(), allReplies.size(), total, median,
                static_cast<unsigned long long>(checksum));
    return 0;
}
