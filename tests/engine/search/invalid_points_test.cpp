// Black's searches while a point of white's is kept out of the search (the
// block check of a granted win lists it): the emptied point must never stay
// white's maximum, or the defence points would be read off an empty word.
#include <gtest/gtest.h>

#include "engine/search/m_spy.h"
#include "engine/search/t_spy.h"
#include "tests/engine/search/search_fixture.h"

namespace {

using namespace searchtest;

// White's four-three point at (7,7), black to move.
const Diagram kWhiteFourThree{
    0, 0, {"", "oxxx", "", "", ".....xx", "", "", "...xooo", "", ".......o", ".......o"}};

class InvalidPoints : public SearchTest {};

// With (7,7) listed, white's four-three is out of play and black's fours
// win; with the list empty, white's four-three stops them.
TEST_F(InvalidPoints, BlackSearchesNeverReadAnEmptiedMaximum) {
    const LayerRecord position = RatedFrom(kWhiteFourThree);
    ASSERT_EQ(position.BGS[7][7], 13);
    struct Case {
        int listed;
        int t, tDepth;
        int m, found, mDepth;
    };
    for (const Case c : {Case{0, 0, 12, 0, 0, 16}, Case{1, 1, 2, 1, 1, 2}}) {
        BInvalidList = {c.listed, {7}, {7}};
        T0L = position;
        EXPECT_EQ(CT0Spy::T0RSpyPosTable(10), c.t) << c.listed;
        EXPECT_EQ(TDepth, c.tDepth) << c.listed;
        EXPECT_TRUE(testsupport::TakeReports().empty()) << c.listed;
        M0L = position;
        RFound = 0;
        EXPECT_EQ(CM0Spy::M0RSpyPosTable(), c.m) << c.listed;
        EXPECT_EQ(RFound, c.found) << c.listed;
        EXPECT_EQ(MDepth, c.mDepth) << c.listed;
        EXPECT_TRUE(testsupport::TakeReports().empty()) << c.listed;
    }
}

}  // namespace
