// Verification of a win that the win table grants white: a block forced by
// black's counter-four that is no threat of white's in the position of the
// turn is passed over like a block that does not win, and the turn goes on.
#include <gtest/gtest.h>

#include "engine/search/search_state.h"
#include "tests/engine/choice/choice_fixture.h"
#include "tests/support/reports.h"

namespace choicetest {
namespace {

class WinVerificationTest : public ChoiceTest {
protected:
    CClientDC dc_{nullptr};
};

// White's double three at (7,7); black's block at (8,7) makes a four whose
// five point (7,6) is no threat of white's before white plays.
TEST_F(WinVerificationTest, BlockThatIsNoThreatYetIsPassedOver) {
    StartGame(FromDiagram({
        "...............",
        ".x.............",
        "...............",
        "...............",
        "...............",
        ".......x.......",
        "...............",
        ".....oo........",
        ".......o.x.....",
        ".......o..x....",
        "...........x...",
        "............o..",
    }));
    Play(13, 2, 1, false);
    ThinkFlag = 1;
    EXPECT_EQ(CAnalyze::GetBestChessPos(&dc_), 1);
    EXPECT_TRUE(testsupport::TakeReports().empty());
    // The reply the turn gave before the block point was reported.
    EXPECT_EQ(Reply(), (Point{4, 5}));
}

}  // namespace
}  // namespace choicetest
