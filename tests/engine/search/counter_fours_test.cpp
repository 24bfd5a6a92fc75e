// The defender's counter-fours: every four of the defender with its block,
// up to one more four, the threat node of a granted double threat, and
// the messages of a four without a line or a node without a threat.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/search/q0_verify.h"
#include "tests/engine/search/search_fixture.h"

namespace {

using namespace searchtest;

Diagram Swapped(Diagram d) {
    for (auto& row : d.rows) {
        for (char& c : row) c = c == 'x' ? 'o' : c == 'o' ? 'x' : c;
    }
    return d;
}

class CounterFours : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        QRefuted = 0;
        Q1L = Q2L = sentinel_;
    }

    const LayerRecord sentinel_ = RatedFrom(Diagram{0, 0, {"x"}});
};

TEST_F(CounterFours, EveryFourOfTheDefenderIsTried) {
    struct Case {
        const char* what;
        Diagram diagram;  // black to move
        int result;
        bool firstFour;   // Q1L written
        bool secondFour;  // a second four tried
    };
    const Case cases[] = {
        {"two pairs crossing: a double three but no four",
         {0, 0, {"", "", "", "", "", ".......x", ".......x", ".....xx"}},
         0,
         false,
         false},
        {"a closed three: after either four and its block black has nothing",
         {0, 0, {"", "", "", "..oxxx"}},
         0,
         true,
         false},
        {"two closed threes: a second four follows the first",
         {0, 0, {"", "", "", "..oxxx", "", "", "", "", "", "", "", ".........oxxx"}},
         0,
         true,
         true},
        {"a four, then black's open three wins",
         {0, 0, {"", "", "", "..oxxx", "", "", "", "", "", "", "...xxx"}},
         1,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Q0L = RatedFrom(c.diagram);
        Q1L = Q2L = sentinel_;
        Q3PosX = -1;
        QRefuted = 0;
        EXPECT_EQ(CQ0Verify::Q0RSpyPosTable4(), c.result);
        EXPECT_EQ(QRefuted, c.result);
        EXPECT_EQ(std::memcmp(&Q1L, &sentinel_, sizeof Q1L) != 0, c.firstFour);
        // A second four that plainly leaves black no win is not laid out.
        EXPECT_EQ(Q3PosX != -1, c.secondFour);
        const auto fours = PointsOf(Q0L.RGS, 11);
        if (!fours.empty()) {
            // The scan runs to the last four, refuted or not.
            EXPECT_EQ(std::make_pair(Q1PosX, Q1PosY), fours.back());
        }
        // The mirror: white's fours against a threat of black.
        Q0L = RatedFrom(Swapped(c.diagram));
        QRefuted = 0;
        EXPECT_EQ(CQ0Verify::Q0BSpyPosTable4(), c.result);
    }
}

TEST_F(CounterFours, ThreatNodeOfTheGrantedPosition) {
    // White's (8,5) makes two open threes, in the diagonal and column 8.
    const std::vector<std::string> doubleThree{"",         "", "",          "......o",
                                               ".......o", "", "........o", "........o"};
    auto with = [&](std::vector<std::string> rows) {
        rows.insert(rows.begin(), doubleThree.begin(), doubleThree.end());
        return Diagram{0, 0, rows};
    };
    struct Case {
        const char* what;
        Diagram diagram;    // white to move
        std::int32_t word;  // white's cell word put at the threat point, 0 to keep
        int result;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"double three, black without a four", with({}), 0, 0, {}},
        // Black's closed three in row 8 makes a four at the column's answer (8,8).
        {"double three, a block that is black's four", with({".........xxxo"}), 0, 1, {}},
        {"double three, with black's fours elsewhere", with({"", "", "", "", "..oxxx"}), 0, 0, {}},
        {"three open threes through the point are never refuted",
         with({".........xxxo"}),
         0x0AAA,
         0,
         {}},
        {"four-three, black's block makes a four",
         {0,
          0,
          {"", "", "", "", "", "....xooo", "........ox", "........ox", ".........x", ".........o"}},
         0,
         1,
         {}},
        {"four-three, black's block makes nothing",
         {0,
          0,
          {"", "", "", "", "", "....xooo", "........o", "........o", "", "", "", "", "..oxxx"}},
         0,
         0,
         {}},
        {"open four point", {0, 0, {"", "", "", "..oxxx", "", ".....ooo"}}, 0, 0, {}},
        {"no double threat",
         {0, 0, {"", "", "", "..oxxx", "", ".....oo"}},
         0,
         0,
         {"CQ0Verify::BWPosNode(),switch(Q0L.BGSMax)，出错 !"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Q0L = RatedFrom(c.diagram);
        if (c.word != 0) Q0L.BState[Q0L.BGSMaxY][Q0L.BGSMaxX] = c.word;
        QRefuted = 0;
        EXPECT_EQ(CQ0Verify::BWPosNode(), c.result);
        EXPECT_EQ(QRefuted, c.result);
        EXPECT_EQ(testsupport::TakeReports(), c.reports);
        if (c.word != 0) continue;
        // Black's node against white's fours.
        Q0L = RatedFrom(Swapped(c.diagram));
        QRefuted = 0;
        EXPECT_EQ(CQ0Verify::RWPosNode(), c.result);
        EXPECT_EQ(testsupport::TakeReports(),
                  std::vector<std::string>(c.reports.size(),
                                           "CQ0Verify::RWPosNode(),switch(Q0L.RGSMax)，出错 !"));
    }
}

TEST_F(CounterFours, FourWithoutALineIsReportedAndLeftUnblocked) {
    // A verdict of 11 whose cell word names no four (as a cleared invalid
    // point leaves it): the four is played and reported, with no block.
    struct Case {
        int (*check)();
        bool black;
        bool second;
        std::vector<std::string> texts;
    };
    // The first four's record keeps the stale 11, so the second fours meet
    // the same point again.
    const Case cases[] = {
        {CQ0Verify::Q0RSpyPosTable4,
         true,
         false,
         {" Q1RLS4(),Q1Direction，出错 !", " Q3RLS4(),Q3Direction，出错 !"}},
        {CQ0Verify::Q0BSpyPosTable4,
         false,
         false,
         {" Q1BLS4(),Q1Direction，出错 !", " Q3BLS4(),Q3Direction，出错 !"}},
        {CQ0Verify::Q3RLS4, true, true, {" Q3RLS4(),Q3Direction，出错 !"}},
        {CQ0Verify::Q3BLS4, false, true, {" Q3BLS4(),Q3Direction，出错 !"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts[0]);
        LayerRecord& under = c.second ? Q1L : Q0L;
        under = layertest::EmptyRecord();
        (c.black ? under.RGS : under.BGS)[7][7] = 11;
        (c.black ? under.RGSMax : under.BGSMax) = 11;
        (c.black ? under.RState : under.BState)[7][7] = 0;
        QRefuted = 0;
        c.check();
        EXPECT_EQ(testsupport::TakeReports(), c.texts);
        const LayerRecord& played = c.second ? Q2L : Q1L;
        EXPECT_EQ(StoneAt(played, 7, 7), c.black ? 1 : 2);
        int stones = 0;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) stones += StoneAt(played, x, y) != 0;
        }
        EXPECT_EQ(stones, 1);
    }
}

}  // namespace
