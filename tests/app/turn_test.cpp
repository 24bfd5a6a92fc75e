// One turn of the main dialog, without a display: the click check, black's
// stone, the record file, white's reply and the test for five after each,
// the end of a game by a five or a full board, and the buttons for a new
// game and the restriction.
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/draw_objects.h"
#include "app/image.h"
#include "app/nalo_dlg.h"
#include "app/record_file.h"
#include "app/startup_steps.h"
#include "engine/choice/first_reply.h"
#include "engine/layer/game_state.h"
#include "engine/layer/modify.h"
#include "engine/layer/sun_placement.h"
#include "tests/app/screen_fixture.h"

namespace {

namespace fs = std::filesystem;
using apptest::CountColour;
using apptest::CountPixels;
using apptest::Pixel;

int Centre(int i) { return 43 + 69 * i; }

std::vector<std::int32_t> RecordWords(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    std::vector<std::int32_t> words(bytes.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::uint32_t w = 0;
        for (int b = 3; b >= 0; --b) {
            w = (w << 8) | static_cast<unsigned char>(bytes[4 * i + b]);
        }
        words[i] = static_cast<std::int32_t>(w);
    }
    return words;
}

// The main dialog on a 1920 x 1080 screen, initialised and painted, with
// every table built, the first reply's draws fixed, beeps counted and the
// record file in a directory of its own.
class Turn : public apptest::ScreenTest {
protected:
    static void SetUpTestSuite() {
        for (const startup::Step& step : startup::Steps()) {
            step.construct();
        }
    }

    void SetUp() override {
        apptest::UseScreen(1920, 1080);
        DemoMode = 0;
        ClickRegister = 0;
        char pattern[] = "/tmp/nalo-turn-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        SetRecordDirectory(root_.string());
        // White's first reply: dx from the first draw, dy from the second.
        draws_ = {2, 0};
        choice::SetRandomCalls({[](unsigned) {},
                                [this] {
                                    const int d = draws_.empty() ? 0 : draws_.front();
                                    if (!draws_.empty()) {
                                        draws_.pop_front();
                                    }
                                    return d;
                                },
                                [] { return std::int64_t{0}; }});
        platform::SetBeepSink([this](std::uint32_t, std::uint32_t) { ++beeps_; });
        apptest::DeleteDrawObjects();
        dialog_ = std::make_unique<CNaloDlg>();
        dialog_->OnInitDialog();
        dialog_->OnPaint();
    }

    void TearDown() override {
        platform::SetPresenter(nullptr);
        dialog_.reset();
        choice::SetRandomCalls({});
        platform::SetBeepSink([](std::uint32_t, std::uint32_t) {});
        SetRecordDirectory({});
        fs::remove_all(root_);
        apptest::ScreenTest::TearDown();
    }

    void Click(int X, int Y) { dialog_->OnLButtonDown(MK_LBUTTON, CPoint(Centre(X), Centre(Y))); }
    fs::path Record() const { return root_ / "RVX.txt"; }

    // Puts stones on the board and into the master layer as turns do, black
    // first, without asking the computer.
    static void Setup(std::initializer_list<MovePoint> points) {
        for (const MovePoint& p : points) {
            ASSERT_EQ(PlaceSunOnBoard(p.X, p.Y).result, 1);
            ASSERT_EQ(CModify::ModifySL(), 0);
        }
    }

    static int Stones(int color) {
        int n = 0;
        for (const auto& row : ChessBoard) {
            for (std::int32_t c : row) {
                n += c == color ? 1 : 0;
            }
        }
        return n;
    }

    // What each frame shown from now on holds: the stones of each side and
    // the colour of the panel's message ('-' for none).
    struct Frame {
        int black, white;
        char message;
        bool operator==(const Frame&) const = default;
    };
    void RecordFrames() {
        platform::SetPresenter([this](const RECT&) {
            const auto shows = [](COLORREF c) { return CountColour(1042, 250, 1920, 330, c) > 50; };
            const char message = shows(RGB(0, 200, 0)) ? 'g' : shows(RGB(255, 0, 0)) ? 'r' : '-';
            frames_.push_back({Stones(1), Stones(2), message});
        });
    }

    fs::path root_;
    std::vector<Frame> frames_;
    std::deque<int> draws_;
    int beeps_ = 0;
    std::unique_ptr<CNaloDlg> dialog_;
};

TEST_F(Turn, TheFirstClickOnTheCentreGetsAReplyBesideIt) {
    Click(7, 7);
    EXPECT_EQ(ChessBoard[7][7], 1);
    EXPECT_EQ(ChessBoard[6][8], 2);  // draws 2 and 0: one right, one up
    EXPECT_EQ(Stones(1) + Stones(2), 2);
    EXPECT_EQ(CurrentColor, 2);
    EXPECT_EQ(ThinkFlag, 0);
    EXPECT_EQ(beeps_, 2);
    // The file was written before the reply: its white pair is still open.
    EXPECT_EQ(RecordWords(Record()), (std::vector<std::int32_t>{16, 7, 7, 0, 0}));
    // White's stone carries the mark, black's has lost it; the master layer
    // holds both stones.
    EXPECT_EQ(Pixel(Centre(8) + 23, Centre(6) - 1), RGB(0, 0, 200));
    EXPECT_EQ(Pixel(Centre(7) + 23, Centre(7) - 1), RGB(100, 100, 100));
    EXPECT_EQ(SL.RowCode[7], 1 << 14);
    EXPECT_EQ(SL.RowCode[6], 2 << 16);

    // The next turn adds black's second stone and white's first to the file.
    Click(9, 9);
    EXPECT_EQ(Stones(1), 2);
    EXPECT_EQ(Stones(2), 2);
    EXPECT_EQ(RecordWords(Record()), (std::vector<std::int32_t>{32, 7, 7, 8, 6, 9, 9, 0, 0}));
}

TEST_F(Turn, BlacksStoneIsShownBeforeWhiteThinksAndWhitesBeforeTheTurnEnds) {
    RecordFrames();
    Click(7, 7);
    // The first reply is drawn, not chosen: no move mark.
    EXPECT_EQ(frames_, (std::vector<Frame>{{1, 0, '-'}, {1, 1, '-'}}));
    frames_.clear();
    Click(9, 9);
    // Black's stone, the move mark after the thinking, white's stone.
    EXPECT_EQ(frames_, (std::vector<Frame>{{2, 1, '-'}, {2, 1, '-'}, {2, 2, '-'}}));
}

TEST_F(Turn, IgnoredClicksChangeNothing) {
    struct Case {
        const char* name;
        int x, y;
        int currentColor;
    };
    const Case cases[] = {
        {"right of the board", 1009 + 24, Centre(7), 2},
        {"below the board", Centre(7), 1009 + 24, 2},
        {"first stone off the centre", Centre(6), Centre(7), 2},
        {"the game is over", Centre(7), Centre(7), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentColor = c.currentColor;
        dialog_->OnLButtonDown(MK_LBUTTON, CPoint(c.x, c.y));
        EXPECT_EQ(Stones(1) + Stones(2), 0);
        EXPECT_EQ(beeps_, 0);
        EXPECT_FALSE(fs::exists(Record()));
        EXPECT_EQ(CountColour(0, 0, 1042, 1080, RGB(255, 0, 0)), 0);
    }
}

TEST_F(Turn, BlacksFiveEndsTheGameBeforeAnyReply) {
    Setup({{7, 7}, {7, 8}, {8, 7}, {8, 8}, {9, 7}, {9, 8}, {10, 7}, {0, 0}});
    RecordFrames();
    Click(11, 7);
    // Black's stone, then each of the ten phases of the blinking on its own.
    std::vector<Frame> frames = {{5, 4, '-'}};
    for (int i = 0; i < 5; ++i) {
        frames.push_back({5, 4, 'g'});
        frames.push_back({5, 4, 'r'});
    }
    EXPECT_EQ(frames_, frames);
    EXPECT_EQ(CurrentColor, 0);
    EXPECT_EQ(Stones(1), 5);
    EXPECT_EQ(Stones(2), 4);
    EXPECT_EQ(beeps_, 1);
    const std::vector<std::int32_t> words = RecordWords(Record());
    ASSERT_EQ(words.size(), 21u);
    EXPECT_EQ(std::vector<std::int32_t>(words.end() - 4, words.end()),
              (std::vector<std::int32_t>{11, 7, 0, 0}));
    // "黑方胜 !" ends red in the panel.
    EXPECT_GT(CountColour(1042, 250, 1920, 330, RGB(255, 0, 0)), 50);
    // Every click is ignored until a new game.
    Click(12, 12);
    EXPECT_EQ(ChessBoard[12][12], 0);
    EXPECT_EQ(beeps_, 1);
}

TEST_F(Turn, WhitesFiveEndsTheGameAfterItsStoneIsDrawn) {
    Setup({{7, 7}, {3, 3}, {9, 9}, {4, 3}, {11, 11}, {5, 3}, {13, 12}, {6, 3}});
    Click(0, 14);
    EXPECT_EQ(CurrentColor, 0);
    EXPECT_EQ(Stones(2), 5);
    EXPECT_TRUE(ChessBoard[3][2] == 2 || ChessBoard[3][7] == 2);
    const int X = ChessBoard[3][2] == 2 ? 2 : 7;
    EXPECT_EQ(Pixel(Centre(X) + 23, Centre(3) - 1), RGB(0, 0, 200));
    EXPECT_EQ(beeps_, 2);
    // "白方胜 !" ends blue; the file ends with black's stone and the open pair.
    EXPECT_GT(CountColour(1042, 250, 1920, 330, RGB(0, 0, 255)), 50);
    const std::vector<std::int32_t> words = RecordWords(Record());
    EXPECT_EQ(std::vector<std::int32_t>(words.end() - 4, words.end()),
              (std::vector<std::int32_t>{0, 14, 0, 0}));
}

TEST_F(Turn, BlackFillingTheBoardWithoutFiveDrawsTheGame) {
    // No five anywhere: 113 black stones (X), 112 white (O).
    // clang-format off
    const char* const board[15] = {
        "XXOOXXOOXXOOXXO",
        "OOXXOOXXOOXXOOX",
        "XXOOXXOOXXOOXXO",
        "OOXXOOXXOOXXOOX",
        "XXOOXXOOXXOOXXO",
        "OOXXOOXXOOXXOOX",
        "XXOOXXOOXXOOXXO",
        "OOXXOOXXOOXXOOX",
        "XXOOXXOOXXOOXXO",
        "OOXXOOXXOOXXOOX",
        "XXOOXXOOXXOOXXO",
        "OOXXOOXXOOXXOOX",
        "XXOOXXOOXXOOXXO",
        "OOXXOOXXOOXXOOX",
        "XXOOXXOOXXOOXXO",
    };
    // clang-format on
    std::vector<MovePoint> black = {{7, 7}};
    std::vector<MovePoint> white;
    for (int Y = 0; Y < 15; ++Y) {
        for (int X = 0; X < 15; ++X) {
            if (board[Y][X] == 'O') {
                white.push_back({X, Y});
            } else if (X != 7 || Y != 7) {
                black.push_back({X, Y});
            }
        }
    }
    ASSERT_EQ(black.size(), 113u);
    ASSERT_EQ(white.size(), 112u);
    // Every stone but black's last goes down as turns place them.
    for (std::size_t i = 0; i < white.size(); ++i) {
        Setup({black[i], white[i]});
    }
    const MovePoint last = black.back();
    Click(last.X, last.Y);

    EXPECT_EQ(ChessBoard[last.Y][last.X], 1);
    EXPECT_EQ(Stones(1), 113);
    EXPECT_EQ(Stones(2), 112);
    EXPECT_EQ(CurrentColor, 0);
    EXPECT_EQ(beeps_, 1);
    // The file holds all of black's stones, the last with its open white pair.
    const std::vector<std::int32_t> words = RecordWords(Record());
    ASSERT_EQ(words.size(), 1u + 4 * 113);
    EXPECT_EQ(std::vector<std::int32_t>(words.end() - 4, words.end()),
              (std::vector<std::int32_t>{last.X, last.Y, 0, 0}));
    // "和  棋 !" ends grey where a winner's message stands; no winner's colours.
    EXPECT_GT(CountColour(1042, 250, 1920, 330, RGB(100, 100, 100)), 50);
    EXPECT_EQ(CountColour(1042, 250, 1920, 330, RGB(255, 0, 0)), 0);
    EXPECT_EQ(CountColour(1042, 250, 1920, 330, RGB(0, 0, 255)), 0);

    // Clicks are ignored until a new game; then the centre is taken again.
    const std::vector<std::int32_t> before = RecordWords(Record());
    Click(7, 7);
    Click(last.X, last.Y);
    EXPECT_EQ(beeps_, 1);
    EXPECT_EQ(RecordWords(Record()), before);
    dialog_->OnCommand(IDC_START);
    Click(7, 7);
    EXPECT_EQ(ChessBoard[7][7], 1);
    EXPECT_EQ(RecordWords(Record()), (std::vector<std::int32_t>{16, 7, 7, 0, 0}));
}

TEST_F(Turn, TheStartButtonBeginsANewGameAtTheNextPaint) {
    Click(7, 7);
    dialog_->OnCommand(IDC_RESTRICT);
    CurrentColor = 0;
    dialog_->OnCommand(IDC_START);
    EXPECT_EQ(CurrentColor, 2);
    EXPECT_EQ(RestrictRule, 0);
    EXPECT_EQ(Stones(1) + Stones(2), 0);
    EXPECT_EQ(RMoveCount + BMoveCount, 0);
    EXPECT_TRUE(dialog_->NeedsPaint());
    dialog_->PaintPending();
    EXPECT_EQ(Pixel(Centre(7) + 10, Centre(7) - 10), BoardColor);
    EXPECT_EQ(Pixel(Centre(8) + 10, Centre(6) - 10), BoardColor);
}

TEST_F(Turn, TheRestrictionButtonDrawsAndCoversItsNotice) {
    const auto grey = [](COLORREF c) { return GetRValue(c) < 200; };
    dialog_->OnCommand(IDC_RESTRICT);
    EXPECT_EQ(RestrictRule, 1);
    EXPECT_GT(CountPixels(1201, 604, 1920, 644, grey), 200);

    // A repaint does not bring the notice back; the rule stays on.
    dialog_->OnPaint();
    EXPECT_EQ(CountPixels(1042, 604, 1920, 648, grey), 0);
    EXPECT_EQ(RestrictRule, 1);

    dialog_->OnCommand(IDC_RESTRICT);
    EXPECT_EQ(RestrictRule, 0);
    dialog_->OnCommand(IDC_RESTRICT);
    dialog_->OnCommand(IDC_RESTRICT);
    // The band from 604 to 604 + 64 is the panel colour from the panel's
    // left edge to the screen's right edge; the buttons' background below.
    EXPECT_EQ(CountColour(1042, 604, 1920, 668, PanelColor), 878 * 64);
    EXPECT_NE(Pixel(1042, 668), PanelColor);
}

TEST_F(Turn, TheButtonsStandCentredInThePanel) {
    struct Case {
        const wchar_t* caption;
        int id;
        int top;
    };
    // trunc(0.70, 0.78 and 0.86 of 1080), 116 by 35 around x = 1481.
    const Case cases[] = {
        {L"开  始", 1002, 756}, {L"业余高手", 1005, 842}, {L"退  出", IDCANCEL, 928}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CWnd* button = dialog_->ChildAt(CPoint(1481, c.top));
        ASSERT_NE(button, nullptr);
        CString caption;
        button->GetWindowTextW(caption);
        EXPECT_EQ(caption, CString(c.caption));
        EXPECT_EQ(button->GetDlgCtrlID(), c.id);
        EXPECT_EQ(dialog_->ChildAt(CPoint(1481, c.top - 1)), nullptr);
        EXPECT_EQ(dialog_->ChildAt(CPoint(1481, c.top + 35)), nullptr);
        EXPECT_EQ(dialog_->ChildAt(CPoint(1423, c.top)), button);
        EXPECT_EQ(dialog_->ChildAt(CPoint(1422, c.top)), nullptr);
        EXPECT_EQ(dialog_->ChildAt(CPoint(1538, c.top)), button);
        EXPECT_EQ(dialog_->ChildAt(CPoint(1539, c.top)), nullptr);
    }
}

}  // namespace
