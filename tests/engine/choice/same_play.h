// The same-play record: seeded games and fixed positions played through the
// turn with a clock that stands still while the computer thinks, so that no
// time budget decides anything. Each computed reply gives one line: black's
// stone, the reply, both calls' answers, the error reports, and how many
// search roots ran with a digest of their answers, limits and first moves.
// Read by the same-play check and the same-play benchmark; free of the test
// framework.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/startup_steps.h"
#include "engine/choice/analyze.h"
#include "engine/choice/f_virtual.h"
#include "engine/choice/first_reply.h"
#include "engine/choice/reply_point.h"
#include "engine/layer/board_geometry.h"
#include "engine/layer/game_state.h"
#include "engine/layer/modify.h"
#include "engine/layer/sun.h"
#include "engine/layer/sun_placement.h"
#include "engine/search/root_notes.h"
#include "platform/dc.h"
#include "platform/seams.h"
#include "tests/engine/layer/seeded_play.h"

namespace sameplay {

struct Point {
    int x;
    int y;
};

// One line of the case list: "<name> random <seed>", "<name> sturdy <seed>"
// (a whole game against that black player) or "<name> moves x,y x,y ..."
// (black first; white answers the last black stone). A fourth
// word "asan" on a game line, or a first move list word "asan", marks the
// cases the sanitizer build runs too.
struct Case {
    std::string name;
    std::string kind;
    unsigned seed = 0;
    std::vector<Point> moves;
    bool sanitizer = false;
};

inline std::vector<Case> ReadCases(const std::string& path) {
    std::vector<Case> cases;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Case c;
        words >> c.name >> c.kind;
        std::string word;
        while (words >> word) {
            if (word == "asan") {
                c.sanitizer = true;
            } else if (c.kind == "moves") {
                Point p{};
                if (std::sscanf(word.c_str(), "%d,%d", &p.x, &p.y) == 2) c.moves.push_back(p);
            } else {
                c.seed = static_cast<unsigned>(std::stoul(word));
            }
        }
        cases.push_back(c);
    }
    return cases;
}

// The tick count: it moves only while the winner message blinks.
inline std::uint32_t gNow = 1000;
inline std::vector<std::string> gReports;
inline std::uint64_t gDigest = 0;
inline int gRoots = 0;
inline bool gVerbose = false;

inline void Mix(std::uint64_t& h, std::int64_t v) {
    for (int i = 0; i < 8; ++i) {
        h ^= static_cast<std::uint8_t>(v >> (8 * i));
        h *= 1099511628211ull;
    }
}

inline void NoteRoot(const search::RootNote& n) {
    for (const char* c = n.root; *c != '\0'; ++c) Mix(gDigest, *c);
    Mix(gDigest, n.answer);
    Mix(gDigest, n.depth);
    Mix(gDigest, n.x);
    Mix(gDigest, n.y);
    ++gRoots;
    if (gVerbose) {
        std::printf("  %s %d depth %d at %d,%d\n", n.root, n.answer, n.depth, n.x, n.y);
    }
}

// Tables, engine objects and seams, once per program.
inline void Install() {
    platform::SetDisplaySource([](platform::DisplayInfo& info) {
        info = {1920, 1080, 32};
        return true;
    });
    platform::SetTickSource([] { return CurrentColor == 0 ? gNow += 200 : gNow; });
    platform::SetReportSink([](const std::string& text) { gReports.push_back(text); });
    platform::SetBeepSink([](std::uint32_t, std::uint32_t) {});
    choice::SetRandomCalls({{}, {}, [] { return std::int64_t{1700000000}; }});
    search::SetRootListener(NoteRoot);
    for (const startup::Step& step : startup::Steps()) {
        step.construct();
    }
    static CAnalyze analyze;
    static CFVirtual fvirtual;
}

inline int Pixel(int point) { return EngineGeometry.BoardLeft + point * EngineGeometry.CellSize; }

class Recorder {
public:
    explicit Recorder(const Case& c) : name_(c.name) {}

    // Black's stone is on the board; the computer's first call answers it.
    int Turn(Point b, CDC& dc) {
        gReports.clear();
        gDigest = 14695981039346656037ull;
        gRoots = 0;
        ThinkFlag = 1;
        const auto start = std::chrono::steady_clock::now();
        const int first = CAnalyze::GetBestChessPos(&dc);
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        Point w{-1, -1};
        int second = -1;
        if (first == 1) {
            ReplyPoint(w.x, w.y);
            if (w.x >= 0 && w.x <= 14 && w.y >= 0 && w.y <= 14 && ChessBoard[w.y][w.x] == 0) {
                PlaceSunOnBoard(w.x, w.y);
                ThinkFlag = 0;
                second = CAnalyze::GetBestChessPos(&dc);
            }
        }
        char text[160];
        std::snprintf(
            text, sizeof text,
            "%s %d: black %d,%d white %d,%d calls %d %d roots %d digest %016llx reports %zu",
            name_.c_str(), RMoveCount, b.x, b.y, w.x, w.y, first, second, gRoots,
            static_cast<unsigned long long>(gDigest), gReports.size());
        lines.emplace_back(text);
        for (const std::string& report : gReports) lines.push_back(name_ + " report: " + report);
        return first == 1 && second == 1 ? 1 : 0;
    }

    std::vector<std::string> lines;
    std::vector<double> seconds;  // of each first call, on the real clock

private:
    std::string name_;
};

inline void Begin() {
    gNow = 1000;
    CSun::NewGame();
}

// A whole game against the seeded black player, to its end.
inline Recorder PlayGame(const Case& c) {
    Recorder record(c);
    CClientDC dc(nullptr);
    seededplay::RandomPlay<Point> random(c.seed);
    seededplay::SturdyBlack<Point> sturdy(c.seed);
    Begin();
    RestrictRule = c.seed % 3 == 0 ? 1 : 0;
    while (RMoveCount + BMoveCount < 225) {
        Point b{7, 7};
        if (RestrictRule == 1 && RMoveCount == 1) {
            b = {7 + 3 * (BMoves[0].X - 7), 7 + 3 * (BMoves[0].Y - 7)};
        } else if (RMoveCount > 0) {
            b = c.kind == "sturdy" ? sturdy.Next() : random.Next(ChessBoard, SL, 1);
        }
        if (CSun::CheckClick(Pixel(b.x), Pixel(b.y)) != 0) {
            record.lines.push_back(c.name + " click refused");
            break;
        }
        PlaceSunOnBoard(b.x, b.y);
        if (record.Turn(b, dc) == 0) break;
    }
    return record;
}

// The stones go in through the turn, as in a game: each black stone by the
// click path and the computer's first call, each white stone in place of
// the computer's reply and its second call. The computer's answer to the
// last stone, black's, is recorded.
inline Recorder PlayPosition(const Case& c) {
    Recorder record(c);
    CClientDC dc(nullptr);
    Begin();
    // A list that ends with white's stone ends with the reply it was found with.
    const int n = static_cast<int>(c.moves.size()) - (c.moves.size() % 2 == 0 ? 1 : 0);
    for (int i = 0; i + 1 < n; i += 2) {
        PlaceSunOnBoard(c.moves[i].x, c.moves[i].y);
        ThinkFlag = 1;
        CAnalyze::GetBestChessPos(&dc);
        PlaceSunOnBoard(c.moves[i + 1].x, c.moves[i + 1].y);
        ThinkFlag = 0;
        CAnalyze::GetBestChessPos(&dc);
    }
    PlaceSunOnBoard(c.moves[n - 1].x, c.moves[n - 1].y);
    record.Turn(c.moves[n - 1], dc);
    return record;
}

inline Recorder Play(const Case& c) { return c.kind == "moves" ? PlayPosition(c) : PlayGame(c); }

}  // namespace sameplay
