// The same-play check: plays the named cases and compares every line with
// the stored record. Usage:
//   same_play_check CASES RECORD NAME...    compare; exit 1 on any change
//   same_play_check CASES --print NAME...   print the lines (all cases when
//                                           no name is given)
//   same_play_check CASES --trace NAME      print each search root's answer
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/choice/same_play.h"

namespace {

// Collects, in file order, the record lines that begin with the case name and a space. Every line
// a Recorder writes has this form. The space keeps a case named "a" from taking the lines of a
// case named "ab".
std::vector<std::string> RecordOf(const std::string& path, const std::string& name) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    const std::string prefix = name + " ";
    while (std::getline(in, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
    }
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    // A usage error exits with 2, so it can be told apart from exit 1, which means a case changed.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CASES (RECORD|--print|--trace) NAME...\n", argv[0]);
        return 2;
    }
    const std::vector<sameplay::Case> cases = sameplay::ReadCases(argv[1]);
    const std::string mode = argv[2];
    std::vector<std::string> names(argv + 3, argv + argc);
    // Only --print falls back to every case in the list when no names are given.
    if (names.empty() && mode == "--print") {
        for (const auto& c : cases) names.push_back(c.name);
    }
    // The flag is set before Install, so the root listener prints each root from the first turn
    // on.
    sameplay::gVerbose = mode == "--trace";
    sameplay::Install();
    int failures = 0;
    for (const std::string& name : names) {
        const sameplay::Case* found = nullptr;
        for (const auto& c : cases) {
            // If two cases share a name, the later one in the list is played.
            if (c.name == name) found = &c;
        }
        if (found == nullptr) {
            std::fprintf(stderr, "no case %s\n", name.c_str());
            ++failures;
            continue;
        }
        const std::vector<std::string> lines = sameplay::Play(*found).lines;
        if (mode == "--print" || mode == "--trace") {
            for (const auto& line : lines) std::printf("%s\n", line.c_str());
            std::fflush(stdout);
            continue;
        }
        // In compare mode, the second argument is the record path; any word other than the two
        // flags is read as one.
        const std::vector<std::string> expected = RecordOf(mode, name);
        // The comparison runs to the longer of the two lists, with "(none)" filling the gap. An
        // extra or lost line therefore counts as a change.
        const std::size_t n = std::max(lines.size(), expected.size());
        int changed = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const char* now = i < lines.size() ? lines[i].c_str() : "(none)";
            const char* was = i < expected.size() ? expected[i].c_str() : "(none)";
            // Every differing line is counted, but only the first five are printed, because the
            // count rises after the test.
            if (std::strcmp(now, was) != 0 && changed++ < 5) {
                std::printf("expected: %s\n     got: %s\n", was, now);
            }
        }
        std::printf("%s %s: %zu lines\n", changed == 0 ? "same" : "CHANGED", name.c_str(),
                    lines.size());
        // Failures count cases, not lines.
        failures += changed != 0;
    }
    return failures == 0 ? 0 : 1;
}
