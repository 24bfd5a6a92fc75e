// Common ground of the search tests: the tables built once per program, a
// frozen clock, cleared search words, positions drawn as small diagrams and
// rated as the master layer would rate them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/layer/game_state.h"
#include "engine/layer/modify.h"
#include "engine/search/search_state.h"
#include "platform/seams.h"
#include "tables/cell/gsm.h"
#include "tables/position/create.h"
#include "tests/engine/layer/layer_tables.h"
#include "tests/engine/layer/rated_positions.h"
#include "tests/support/reports.h"

namespace searchtest {

inline void BuildTables() {
    layertest::BuildTables();
    static CGSM gsm;
    static CCreate create;
    static CModify shifts;
}

// Rows of a diagram, from (x0, y0): 'x' black, 'o' white, anything else
// empty. The stones are placed row by row, so the record's maximum points
// are those that the full placement finds.
struct Diagram {
    int x0;
    int y0;
    std::vector<std::string> rows;
};

inline std::vector<layertest::Stone> StonesOf(const Diagram& d) {
    std::vector<layertest::Stone> stones;
    for (std::size_t r = 0; r < d.rows.size(); ++r) {
        for (std::size_t c = 0; c < d.rows[r].size(); ++c) {
            const char ch = d.rows[r][c];
            if (ch != 'x' && ch != 'o') continue;
            const int x = d.x0 + static_cast<int>(c);
            const int y = d.y0 + static_cast<int>(r);
            if (x >= 15 || y >= 15) {
                ADD_FAILURE() << "stone off the board at " << x << "," << y;
                continue;
            }
            stones.push_back({x, y, ch == 'x' ? 1 : 2});
        }
    }
    return stones;
}

// The position rated in full, as the master layer holds it.
inline LayerRecord RatedFrom(const std::vector<layertest::Stone>& stones) {
    LayerRecord r = layertest::EmptyRecord();
    for (const auto& s : stones) CModify::PlaceSunAndRate(&r, s.x, s.y, s.colour);
    return r;
}
inline LayerRecord RatedFrom(const Diagram& d) { return RatedFrom(StonesOf(d)); }

// The game board of the same stones.
inline void SetBoard(const std::vector<layertest::Stone>& stones) {
    std::memset(ChessBoard, 0, sizeof ChessBoard);
    for (const auto& s : stones) ChessBoard[s.y][s.x] = s.colour;
}

// The stones of a record, read back from its row codes.
inline int StoneAt(const LayerRecord& r, int x, int y) { return (r.RowCode[y] >> (2 * x)) & 3; }

// Which points of `verdicts` hold v, row by row.
inline std::vector<std::pair<int, int>> PointsOf(const std::int32_t (&verdicts)[15][15], int v) {
    std::vector<std::pair<int, int>> points;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (verdicts[y][x] == v) points.emplace_back(x, y);
        }
    }
    return points;
}

// Every test starts with the clock frozen at `kStart`, a budget that never
// runs out, no result and no invalid point.
class SearchTest : public testing::Test {
protected:
    static constexpr std::uint32_t kStart = 1000;

    static void SetUpTestSuite() { BuildTables(); }

    void SetUp() override {
        clock_.Set(kStart);
        previous_ = platform::SetTickSource(clock_.Source());
        BTimeLimit = 20000;
        RTimeLimit = 6000;
        BMaxDepth = 19;
        RMaxDepth = 15;
        BFound = RFound = 0;
        BWinArea = 0;
        MArea = TArea = 0;
        MRefute = TRefute = 0;
        BInvalidList.Count = 0;
        RInvalidList.Count = 0;
        std::memset(ChessBoard, 0, sizeof ChessBoard);
    }

    void TearDown() override { platform::SetTickSource(previous_); }

    platform::ManualClock clock_;
    platform::TickSource previous_;
};

}  // namespace searchtest
