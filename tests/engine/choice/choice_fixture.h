// The move choice under test: every table built once per program, the two
// engine objects of the main dialog, a 1920 x 1080 screen, a clock that
// stands still while the computer thinks (so no time budget decides) and
// runs only while the winner message blinks, and positions set up stone by
// stone as the window places them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/choice/analyze.h"
#include "engine/choice/choice_state.h"
#include "engine/choice/f_virtual.h"
#include "engine/choice/reply_point.h"
#include "engine/layer/board_geometry.h"
#include "engine/layer/game_state.h"
#include "engine/layer/sun_placement.h"
#include "platform/dc.h"
#include "platform/seams.h"
#include "tables/cell/gsm.h"
#include "tables/position/create.h"
#include "tests/engine/layer/layer_tables.h"

namespace choicetest {

inline std::uint32_t gNow = 1000;

inline void InstallScreenAndClock() {
    platform::SetDisplaySource([](platform::DisplayInfo& info) {
        info = {1920, 1080, 32};
        return true;
    });
    platform::SetTickSource([] { return CurrentColor == 0 ? ++gNow : gNow; });
}

// Tables and engine objects, built once per test program.
inline void BuildEngine() {
    InstallScreenAndClock();
    layertest::BuildTables();
    static CGSM gsm;
    static CCreate create;
    static CAnalyze analyze;
    static CFVirtual fvirtual;
}

struct Stone {
    int x;
    int y;
    int colour;  // 1 black, 2 white
};

// Places a stone as the window does (board, move list, last move, side to
// move), and inserts it into SL unless it is the stone the reply answers.
inline void Play(int x, int y, int colour, bool intoSL = true) {
    CurrentColor = colour == 1 ? 2 : 1;
    PlaceSunOnBoard(x, y);
    if (intoSL) {
        CModify::ModifySL();
    }
}

// A new game with `stones` in order; the last one is left for the reply's
// own insertion when `lastPending`.
inline void StartGame(std::initializer_list<Stone> stones, bool lastPending = false) {
    CSun::NewGame();
    int i = 0;
    const int n = static_cast<int>(stones.size());
    for (const Stone& s : stones) {
        ++i;
        Play(s.x, s.y, s.colour, !(lastPending && i == n));
    }
}

// Stones from a diagram, rows y = 0..14 top down: 'x' black, 'o' white.
inline std::vector<Stone> FromDiagram(const std::vector<std::string>& rows) {
    std::vector<Stone> stones;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            if (rows[y][x] == 'x') stones.push_back({x, y, 1});
            if (rows[y][x] == 'o') stones.push_back({x, y, 2});
        }
    }
    return stones;
}

inline void StartGame(const std::vector<Stone>& stones) {
    CSun::NewGame();
    for (const Stone& s : stones) {
        Play(s.x, s.y, s.colour);
    }
}

struct Point {
    int x;
    int y;
    bool operator==(const Point&) const = default;
};

inline Point Reply() {
    Point p{-1, -1};
    ReplyPoint(p.x, p.y);
    return p;
}

inline std::string Show(Point p) {
    std::string text = "(";
    text.append(std::to_string(p.x)).append(", ").append(std::to_string(p.y)).append(")");
    return text;
}

class ChoiceTest : public testing::Test {
protected:
    static void SetUpTestSuite() { BuildEngine(); }
    void SetUp() override {
        InstallScreenAndClock();
        DemoMode = 0;
    }
};

}  // namespace choicetest
