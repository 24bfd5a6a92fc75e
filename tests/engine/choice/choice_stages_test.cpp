// The choice stages' order of preference over the lists of the turn: life
// points before candidates, the gap limits of the life lists, candidates
// valued by gap, and the defence stage's answer to black's life point.
#include <gtest/gtest.h>

#include "engine/choice/f_spy.h"
#include "tests/engine/choice/choice_fixture.h"
#include "tests/support/reports.h"

namespace choicetest {
namespace {

// Each case starts from a game with no threat of 12 or more. Every VRecord entry and every life
// flag is cleared, so only the lists and flags a test sets decide the stage.
class StagesTest : public ChoiceTest {
protected:
    void SetUp() override {
        ChoiceTest::SetUp();
        // White 5, 6 on row 7; black far off. No threat of 12 or more.
        StartGame({{12, 13, 1}, {5, 7, 2}, {13, 1, 1}, {6, 7, 2}, {1, 13, 1}});
        // The game start can leave lists in VRecord. Resetting every entry keeps those lists from
        // competing with the points the cases append.
        for (VRecordEntry& r : VRecord) {
            r = VRecordEntry{};
        }
        BLN1HoldsFlag = BLN2HoldsFlag = BLN3Flag = BLN4Flag = 0;
        RLN1HoldsFlag = RLN2HoldsFlag = RLN2CounteredFlag = RLN3Flag = RLN4Flag = 0;
        // (14,14) marks "nothing chosen". A case that expects (14,14) means the stage left the
        // reply untouched.
        SetReplyPoint(14, 14);
    }
};

TEST_F(StagesTest, LifeOrSeriesPrefersTwoLineLifeThenThreeThenFour) {
    struct Case {
        const char* what;
        int twoLineGap;  // -1: none
        bool three, four;
        Point reply;
    };
    const Case cases[] = {
        {"two-line life point of the lowest gap", 3, true, true, {1, 3}},
        {"two-line life points beyond gap 24 are not looked at", 25, true, true, {2, 2}},
        {"three lines before four", -1, true, true, {2, 2}},
        {"four lines", -1, false, true, {4, 4}},
    };
    for (const Case& c : cases) {
        // All cases share one fixture, so the two-line lists of every gap are emptied here.
        // Otherwise the previous case's points would still be read.
        for (VRecordEntry& r : VRecord) r.BLN2Holds.Count = 0;
        BLN2HoldsFlag = c.twoLineGap >= 0 ? 1 : 0;
        if (c.twoLineGap >= 0) {
            // Two points share the lowest gap, and the first appended, (1,3), is the one expected.
            // The (0,0) entry at gap 29 lies beyond gap 24, so it is never chosen.
            VRecord[c.twoLineGap].BLN2Holds.Append(1, 3);
            VRecord[c.twoLineGap].BLN2Holds.Append(1, 4);
            VRecord[29].BLN2Holds.Append(0, 0);
        }
        BLN3Flag = c.three ? 1 : 0;
        // The three-line and four-line points get distinct coordinates, (2,2) and (4,4), so the
        // reply shows which stage answered.
        BLN3X = BLN3Y = 2;
        BLN4Flag = c.four ? 1 : 0;
        BLN4X = BLN4Y = 4;
        CAnalyze::GetLifeOrSeriesPos();
        EXPECT_EQ(Reply(), c.reply) << c.what;
    }
}

TEST_F(StagesTest, CandidatesAreValuedByGapAndThreat) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, Point>> candidates;  // gap, point
        Point reply;
    };
    const Case cases[] = {
        {"a quiet point of gap 2", {{2, {10, 2}}}, {10, 2}},
        {"a quiet point of gap 8 is worth nothing", {{8, {10, 2}}}, {14, 14}},
        {"the first of equal values stays", {{1, {10, 2}}, {1, {11, 3}}}, {10, 2}},
        {"an open three's series beats a quiet point of the same gap",
         {{4, {10, 2}}, {4, {7, 7}}},
         {7, 7}},
        {"more than ten points of gap 0: nothing is valued",
         {{0, {0, 0}},
          {0, {1, 0}},
          {0, {2, 0}},
          {0, {3, 0}},
          {0, {4, 0}},
          {0, {5, 0}},
          {0, {6, 0}},
          {0, {7, 0}},
          {0, {8, 0}},
          {0, {9, 0}},
          {0, {10, 0}}},
         {14, 14}},
    };
    for (const Case& c : cases) {
        // The reply is reset for each case, because the cases that expect (14,14) need it left
        // unchanged since the previous case.
        SetReplyPoint(14, 14);
        for (VRecordEntry& r : VRecord) r.AA.Count = 0;
        // Each candidate goes into the AA list of the VRecord entry indexed by its gap.
        for (const auto& [gap, p] : c.candidates) VRecord[gap].AA.Append(p.x, p.y);
        CAnalyze::GetLifeOrSeriesPos();
        EXPECT_EQ(Reply(), c.reply) << c.what;
    }
}

TEST_F(StagesTest, DefenceStageAnswersBlacksLifePointWhenBlackHasNoBasePoint) {
    VRecord[27].RLN2Holds.Append(3, 9);
    RLN2HoldsFlag = 1;
    CF0Spy::F0DVirtual();
    // Black's only life point, at gap 27, is answered.
    EXPECT_EQ(Reply(), (Point{3, 9}));
    VRecord[2].RLN2Holds.Append(4, 9);
    RLN3Flag = 1;
    RLN3X = RLN3Y = 5;
    CF0Spy::F0DVirtual();
    // A life point at gap 2 is added beside a three-line point (5,5). The reply goes to the gap-2
    // life point, not to (5,5) or the gap-27 point.
    EXPECT_EQ(Reply(), (Point{4, 9}));

    // No life result at all: an impossible call, reported.
    for (VRecordEntry& r : VRecord) r.RLN2Holds.Count = 0;
    RLN2HoldsFlag = RLN3Flag = 0;
    SetReplyPoint(14, 14);
    CF0Spy::F0DVirtual();
    // With every life list empty and both flags cleared, the stage leaves the reply at (14,14) and
    // only files the report.
    EXPECT_EQ(Reply(), (Point{14, 14}));
    EXPECT_EQ(testsupport::TakeReports(),
              std::vector<std::string>{"CF0Spy::F0DVirtual(),switch(F0PC.FBasn)，出错 !"});
}

}  // namespace
}  // namespace choicetest
