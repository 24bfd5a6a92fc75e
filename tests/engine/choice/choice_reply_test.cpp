// The computer's reply: the random first reply, the five and open four read
// off the master layer, the searches that pick the stage, the winner, the
// second call of a turn and the demonstration replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/choice/first_reply.h"
#include "engine/search/search_state.h"
#include "tables/cell/judge_demo.h"
#include "tests/engine/choice/choice_fixture.h"
#include "tests/support/reports.h"

namespace choicetest {
namespace {

// The C run-time's calls replaced by a script of draws.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {
        previous_ = choice::SetRandomCalls({[this](unsigned s) { seeds.push_back(s); },
                                            [this] { return draws_.at(next_++); },
                                            [] { return std::int64_t{1700000000}; }});
    }
    ~ScriptedRandom() { choice::SetRandomCalls(previous_); }

    std::vector<unsigned> seeds;

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
    choice::RandomCalls previous_;
};

class ReplyTest : public ChoiceTest {
protected:
    CClientDC dc_{nullptr};

    // Black's stone of this turn goes on (x, y); the computer answers.
    int Answer(std::initializer_list<Stone> earlier, int x, int y) {
        CSun::NewGame();
        for (const Stone& s : earlier) {
            Play(s.x, s.y, s.colour);
        }
        Play(x, y, 1, false);
        ThinkFlag = 1;
        return CAnalyze::GetBestChessPos(&dc_);
    }
};

TEST_F(ReplyTest, FirstReplyIsANeighbourOfTheCentreDrawnFromTickAndTime) {
    struct Case {
        std::vector<int> draws;  // dx draw, dy draw, and the redraw when both were 0
        int restrict;
        Point offset;
    };
    const Case cases[] = {
        {{0, 2}, 0, {-1, 1}},       {{5, 3}, 0, {1, -1}},
        {{1, 1, 2, 0}, 0, {1, -1}},                       // (0, 0) drawn: one redraw
        {{1, 1, 1, 1}, 0, {1, 0}},                        // (0, 0) twice: dx becomes 1
        {{1, 2}, 0, {0, 1}},        {{1, 2}, 1, {1, 1}},  // restricted: only diagonal neighbours
        {{0, 1}, 1, {-1, 1}},       {{1, 1, 1, 1}, 1, {1, 1}},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.draws);
        gNow = 4242;
        CSun::NewGame();
        RestrictRule = c.restrict;
        Play(7, 7, 1, false);
        ThinkFlag = 1;
        ASSERT_EQ(CAnalyze::GetBestChessPos(&dc_), 1);
        EXPECT_EQ(Reply(), (Point{7 + c.offset.x, 7 + c.offset.y})) << c.draws[0] << c.draws[1];
        ASSERT_GE(random.seeds.size(), 2u);
        EXPECT_EQ(random.seeds[0], 4242u);        // the tick count
        EXPECT_EQ(random.seeds[1], 1700000000u);  // the calendar seconds
    }
}

TEST_F(ReplyTest, RealDrawsNeverAnswerOnTheCentreItself) {
    for (int i = 0; i < 200; ++i) {
        gNow = 77 * i;
        CSun::NewGame();
        RestrictRule = i % 2;
        Play(7, 7, 1, false);
        ThinkFlag = 1;
        ASSERT_EQ(CAnalyze::GetBestChessPos(&dc_), 1);
        const Point p = Reply();
        EXPECT_LE(std::abs(p.x - 7), 1);
        EXPECT_LE(std::abs(p.y - 7), 1);
        EXPECT_FALSE(p.x == 7 && p.y == 7);
        if (RestrictRule == 1) {
            EXPECT_TRUE(p.x != 7 && p.y != 7) << Show(p);
        }
    }
}

TEST_F(ReplyTest, FivesAndOpenFoursAreReadOffTheMasterLayer) {
    struct Case {
        const char* what;
        std::vector<Stone> earlier;
        Stone last;
        Point reply;
    };
    // White's four on row 0 (five point (4, 0)), black's on row 2.
    const std::vector<Stone> bothFours = {{0, 2, 1}, {0, 0, 2}, {1, 2, 1}, {1, 0, 2},
                                          {2, 2, 1}, {2, 0, 2}, {9, 9, 1}, {3, 0, 2}};
    // White's open three on row 5 (open-four points (5, 5) and (9, 5)).
    const std::vector<Stone> whiteThree = {{0, 2, 1}, {6, 5, 2}, {1, 2, 1},
                                           {7, 5, 2}, {2, 2, 1}, {8, 5, 2}};
    const Case cases[] = {
        {"white's own five comes before blocking black's", bothFours, {3, 2, 1}, {4, 0}},
        {"black's five is blocked before white's open four", whiteThree, {3, 2, 1}, {4, 2}},
        {"white's open four", whiteThree, {12, 12, 1}, {5, 5}},
    };
    for (const Case& c : cases) {
        CSun::NewGame();
        for (const Stone& s : c.earlier) {
            Play(s.x, s.y, s.colour);
        }
        Play(c.last.x, c.last.y, 1, false);
        ThinkFlag = 1;
        EXPECT_EQ(CAnalyze::GetBestChessPos(&dc_), 1) << c.what;
        EXPECT_EQ(Reply(), c.reply) << c.what << ": " << Show(Reply());
    }
}

TEST_F(ReplyTest, WinsAndThreatsPickTheStageAndBlacksSearchIsRecordedByMove) {
    // The side with the stones of `attack` wins: (5, 3) makes a four with an
    // open three, (4, 3) and (4, 4) start a win by fours; the other side's
    // answers (3, 4), (4, 5) and (5, 3) break it too. The other side holds
    // the blocks of `blocks`; black's open two on row 10 gives black grade 10.
    const std::vector<Point> attack = {{1, 3}, {2, 3}, {3, 3}, {4, 1},
                                       {4, 2}, {5, 4}, {6, 4}, {7, 4}};
    const std::vector<Point> blocks = {{0, 3}, {4, 0}, {8, 4}};
    const std::vector<Point> winStarts = {{5, 3}, {4, 3}, {4, 4}};
    const std::vector<Point> breaks = {{5, 3}, {4, 3}, {4, 4}, {3, 4}, {4, 5}};
    struct Case {
        const char* what;
        int attacker;  // colour of the stones of `attack`, 0 for none
        int whiteBest, blackBest;
        int recorded;  // RFoundByMove of black's stone count
        const std::vector<Point>* replies;
    };
    const Case cases[] = {
        {"white's granted win is verified and played", 2, 13, 10, 3, &winStarts},
        {"black's four-three is answered without black's search", 1, 9, 13, 3, &breaks},
        {"black's search without a win is recorded as 0", 0, 7, 10, 0, nullptr},
    };
    for (const Case& c : cases) {
        CSun::NewGame();
        if (c.attacker != 0) {
            for (std::size_t i = 0; i < attack.size(); ++i) {
                Play(attack[i].x, attack[i].y, c.attacker);
                if (i < blocks.size()) {
                    Play(blocks[i].x, blocks[i].y, 3 - c.attacker);
                }
            }
        }
        Play(2, 12, 2);
        Play(10, 10, 1);
        Play(11, 10, 1, false);
        ThinkFlag = 1;
        ASSERT_EQ(CAnalyze::GetBestChessPos(&dc_), 1) << c.what;
        ASSERT_EQ(SL.BGSMax, c.whiteBest) << c.what;
        ASSERT_EQ(SL.RGSMax, c.blackBest) << c.what;
        EXPECT_EQ(RFoundByMove[RMoveCount], c.recorded) << c.what;
        const Point reply = Reply();
        EXPECT_EQ(ChessBoard[reply.y][reply.x], 0) << c.what << ": " << Show(reply);
        if (c.replies != nullptr) {
            EXPECT_NE(std::find(c.replies->begin(), c.replies->end(), reply), c.replies->end())
                << c.what << ": " << Show(reply);
        }
    }
}

TEST_F(ReplyTest, AFiveEndsTheGameOnEitherCall) {
    // Black completes row 3.
    EXPECT_EQ(Answer({{0, 3, 1},
                      {0, 9, 2},
                      {1, 3, 1},
                      {1, 9, 2},
                      {2, 3, 1},
                      {2, 9, 2},
                      {3, 3, 1},
                      {9, 0, 2}},
                     4, 3),
              0);
    EXPECT_EQ(CurrentColor, 0);

    // White's reply completes column 9; the second call announces it.
    CSun::NewGame();
    for (const Stone& s : std::vector<Stone>{{0, 0, 1},
                                             {9, 0, 2},
                                             {2, 0, 1},
                                             {9, 1, 2},
                                             {4, 0, 1},
                                             {9, 2, 2},
                                             {6, 0, 1},
                                             {9, 3, 2},
                                             {12, 12, 1}}) {
        Play(s.x, s.y, s.colour);
    }
    Play(9, 4, 2, false);
    ThinkFlag = 0;
    EXPECT_EQ(CAnalyze::GetBestChessPos(&dc_), 0);
    EXPECT_EQ(CurrentColor, 0);
}

TEST_F(ReplyTest, TheSecondCallOnlyInsertsWhitesStone) {
    SetReplyPoint(3, 4);
    CSun::NewGame();
    Play(7, 7, 1);
    Play(8, 8, 2, false);
    ThinkFlag = 0;
    const LayerRecord before = SL;
    EXPECT_EQ(CAnalyze::GetBestChessPos(&dc_), 1);
    EXPECT_EQ(Reply(), (Point{3, 4}));
    EXPECT_NE(SL.BState[8][8], before.BState[8][8]);
    EXPECT_EQ(SL.BGS[8][8], 0);
}

TEST_F(ReplyTest, DemonstrationGamesReplayTheStoredMovesWithoutAnnouncingFives) {
    for (int game = 1; game <= 3; ++game) {
        DemoMode = game;
        CSun::NewGame();
        // Black builds a five on row 0; nothing is announced.
        for (int i = 0; i < 5; ++i) {
            Play(i, 0, 1, false);
            ThinkFlag = 1;
            ASSERT_EQ(CAnalyze::GetBestChessPos(&dc_), 1);
            const judge::DemoPoint stored = judge::DemoReply(game, BMoveCount);
            EXPECT_EQ(Reply(), (Point{stored.x, stored.y})) << game << " " << i;
            Play(Reply().x, Reply().y, 2, false);
            ThinkFlag = 0;
            ASSERT_EQ(CAnalyze::GetBestChessPos(&dc_), 1);
        }
        EXPECT_NE(CurrentColor, 0);
        // Past the stored moves the replay stays on the board.
        BMoveCount = 100;
        ThinkFlag = 1;
        ASSERT_EQ(CAnalyze::GetBestChessPos(&dc_), 1);
        EXPECT_EQ(Reply(), (Point{0, 0}));
    }
    DemoMode = 0;
}

}  // namespace
}  // namespace choicetest
