// The searches against judges that share nothing with them, on positions
// from random games: a proven win by fours replays on the bare board, a
// proven win starts on an empty point of a real threat, and a search leaves
// its root, the other instance and the game alone and repeats exactly.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/search/m_spy.h"
#include "engine/search/t_spy.h"
#include "tests/engine/layer/random_games.h"
#include "tests/engine/search/board_threats.h"
#include "tests/engine/search/search_fixture.h"

namespace {

using namespace searchtest;

struct Position {
    LayerRecord record;  // rated in full, as the master layer
    Stones board;
    std::string moves;  // for failure messages
};

// Positions with white to move, cut from random games after each of black's
// stones once either side has a threat, while nobody has a five point.
std::vector<Position> RandomPositions(int games, unsigned seed) {
    std::vector<Position> positions;
    for (int game = 0; game < games; ++game) {
        layertest::RandomPlay play(seed + game);
        layertest::Board board{};
        LayerRecord record = layertest::EmptyRecord();
        std::string moves;
        for (int move = 0; move < 80; ++move) {
            const int colour = move % 2 == 0 ? 1 : 2;
            const layertest::Point p = play.Next(board, record, colour);
            board[p.y][p.x] = colour;
            moves += (colour == 1 ? " x" : " o") + std::to_string(p.x) + "," + std::to_string(p.y);
            if (CModify::PlaceSunAndRate(&record, p.x, p.y, colour) != 0) break;
            if (colour == 2) continue;
            if (record.RGSMax >= 15 || record.BGSMax >= 14) break;
            if (record.BGSMax < 10 && record.RGSMax < 10) continue;
            Position pos{record, {}, moves};
            for (int y = 0; y < 15; ++y) {
                for (int x = 0; x < 15; ++x) pos.board[y][x] = board[y][x];
            }
            positions.push_back(pos);
        }
    }
    return positions;
}

// A byte image of records and words that a search must not touch.
struct Snapshot {
    std::vector<unsigned char> bytes;
    template <class T>
    void Add(const T& value) {
        const std::size_t at = bytes.size();
        bytes.resize(at + sizeof value);
        std::memcpy(bytes.data() + at, &value, sizeof value);
    }
    bool operator==(const Snapshot&) const = default;
};

// Everything of the game and of the T instance (T0LSave to T24L), the move
// choice's records, and the T words.
Snapshot OutsideM() {
    Snapshot s;
    s.Add(SL);
    s.Add(ChessBoard);
    for (int slot = 0; slot <= 8; ++slot) s.Add(LayerTable[slot]);
    for (int slot = 12; slot <= 37; ++slot) s.Add(LayerTable[slot]);
    s.Add(TArea);
    s.Add(TDepth);
    s.Add(TNotProven);
    s.Add(TRefute);
    s.Add(TPosX);
    s.Add(TPosY);
    s.Add(TD);
    s.Add(TDirection);
    s.Add(TJn);
    s.Add(TStartTick);
    return s;
}

// Everything of the game and of the M instance, the move choice's records
// and the results of the M searches.
Snapshot OutsideT() {
    Snapshot s;
    s.Add(SL);
    s.Add(ChessBoard);
    for (int slot = 0; slot <= 8; ++slot) s.Add(LayerTable[slot]);
    for (int slot = 38; slot <= 62; ++slot) s.Add(LayerTable[slot]);
    s.Add(MArea);
    s.Add(MDepth);
    s.Add(MNotProven);
    s.Add(MRefute);
    s.Add(MPosX);
    s.Add(MPosY);
    s.Add(MD);
    s.Add(MDirection);
    s.Add(MJn);
    s.Add(SpyStartTick);
    s.Add(SpyKind);
    s.Add(BFound);
    s.Add(RFound);
    s.Add(BWinX);
    s.Add(BWinY);
    s.Add(RWinX);
    s.Add(RWinY);
    s.Add(BWinArea);
    return s;
}

// The outcome of one M root call.
struct MOutcome {
    int result;
    std::int32_t found;
    std::int32_t x;
    std::int32_t y;
    std::uint32_t area;
    std::int32_t depth;
    bool operator==(const MOutcome&) const = default;
};

// The path word holds a four, and nothing but fours, for each attacking
// move before the win.
bool AllFours(std::uint32_t area) {
    if (area == 0) return false;
    for (int k = 0; k <= 22; k += 2) {
        if (((area >> (26 - k)) & 3) == 1) return false;
    }
    return true;
}

class SearchSoundness : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        BMaxDepth = 9;
        RMaxDepth = 9;
    }

    // Runs an M root twice on the position and checks what must hold of
    // both calls.
    MOutcome RunM(const Position& pos, int (*root)(), bool white) {
        MOutcome first{};
        for (int run = 0; run < 2; ++run) {
            M0L = pos.record;
            BFound = RFound = 0;
            BWinArea = 0;
            const Snapshot before = OutsideM();
            const int result = root();
            EXPECT_EQ(std::memcmp(&M0L, &pos.record, sizeof M0L), 0) << pos.moves;
            EXPECT_TRUE(OutsideM() == before) << pos.moves;
            EXPECT_EQ(MArea, 0u);
            const MOutcome outcome{result,
                                   white ? BFound : RFound,
                                   white ? BWinX : RWinX,
                                   white ? BWinY : RWinY,
                                   BWinArea,
                                   MDepth};
            if (run == 0) {
                first = outcome;
            } else {
                EXPECT_TRUE(outcome == first) << "a second run differs: " << pos.moves;
            }
        }
        return first;
    }
};

// A proven win starts on an empty point where the attacker's stone makes at
// least an open three.
void ExpectRealThreat(const Position& pos, int x, int y, bool white) {
    EXPECT_EQ(pos.board[y][x], 0) << pos.moves;
    const auto& verdicts = white ? pos.record.BGS : pos.record.RGS;
    EXPECT_GE(verdicts[y][x], 10) << pos.moves;
}

TEST_F(SearchSoundness, MRootsOnRandomPositions) {
    const std::vector<Position> positions = RandomPositions(120, 9100);
    ASSERT_GT(positions.size(), 100u);
    int judged = 0;
    int whiteWins = 0;
    int blackWins = 0;
    for (const Position& pos : positions) {
        const MOutcome fours =
            pos.record.BGSMax > 10 ? RunM(pos, CM0Spy::M0BSpyPosTable4, true) : MOutcome{};
        const MOutcome full = RunM(pos, CM0Spy::M0BSpyPosTable, true);
        for (const MOutcome& won : {fours, full}) {
            if (won.result == 0) {
                EXPECT_EQ(won.found, 0);
                continue;
            }
            ++whiteWins;
            EXPECT_EQ(won.found, 1);
            ExpectRealThreat(pos, won.x, won.y, true);
            if (!AllFours(won.area)) continue;
            // Every attacking move a four: the board alone must confirm it,
            // the last threat allowed to be a double open three.
            FourJudge judge{2, true};
            Stones board = pos.board;
            EXPECT_TRUE(judge.WinsWithFour(board, {won.x, won.y}, won.depth / 2 + 2))
                << "first four " << won.x << "," << won.y << " area " << std::hex << won.area
                << std::dec << ":" << pos.moves;
            ++judged;
        }
        if (pos.record.RGSMax == 10 || pos.record.RGSMax == 11) {
            const MOutcome black = RunM(pos, CM0Spy::M0RSpyPosTable, false);
            if (black.result == 1) {
                ++blackWins;
                EXPECT_EQ(black.found, 1);
                ExpectRealThreat(pos, black.x, black.y, false);
            }
        }
    }
    ASSERT_TRUE(testsupport::TakeReports().empty());
    // The judges above must have had work to do.
    EXPECT_GE(judged, 5);
    EXPECT_GE(whiteWins, 10);
    EXPECT_GE(blackWins, 3);
}

TEST_F(SearchSoundness, TRootOnRandomPositions) {
    const std::vector<Position> positions = RandomPositions(30, 7300);
    int wins = 0;
    for (const Position& pos : positions) {
        if (pos.record.RGSMax < 10) continue;
        int first = -1;
        std::int32_t firstDepth = 0;
        LayerRecord firstT1;
        for (int run = 0; run < 2; ++run) {
            T0L = pos.record;
            const Snapshot before = OutsideT();
            const int result = CT0Spy::T0RSpyPosTable(8);
            EXPECT_EQ(std::memcmp(&T0L, &pos.record, sizeof T0L), 0) << pos.moves;
            EXPECT_TRUE(OutsideT() == before) << pos.moves;
            EXPECT_EQ(TArea, 0u);
            if (run == 0) {
                first = result;
                firstDepth = TDepth;
                firstT1 = T1L;
            } else {
                EXPECT_EQ(result, first) << pos.moves;
                EXPECT_EQ(TDepth, firstDepth);
                EXPECT_EQ(std::memcmp(&T1L, &firstT1, sizeof T1L), 0);
            }
        }
        if (first == 1) {
            ++wins;
            // The root returns on its winning candidate.
            ExpectRealThreat(pos, T0PosX, T0PosY, false);
            EXPECT_EQ(StoneAt(T1L, T0PosX, T0PosY), 1);
        }
    }
    ASSERT_TRUE(testsupport::TakeReports().empty());
    EXPECT_GE(wins, 3);
}

}  // namespace
