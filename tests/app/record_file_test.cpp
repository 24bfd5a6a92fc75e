// The game-record file: its exact bytes for games of a few moves, the
// replacement through a rename, the private directory, the default place,
// and silence on every failure.
#include "app/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/layer/game_state.h"
#include "engine/layer/sun.h"
#include "engine/layer/sun_placement.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Little-endian bytes of 32-bit values.
Bytes Words(std::initializer_list<std::int32_t> values) {
    Bytes bytes;
    for (std::int32_t v : values) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> shift));
        }
    }
    return bytes;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A new game and a record directory of its own under a fresh temporary one.
class RecordFileTest : public testing::Test {
protected:
    void SetUp() override {
        DemoMode = 0;
        CSun::NewGame();
        char pattern[] = "/tmp/nalo-record-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        SetRecordDirectory((root_ / "state").string());
    }
    void TearDown() override {
        SetRecordDirectory({});
        fs::remove_all(root_);
    }

    // Plays the points in turn, black first, as the stone placement does.
    static void Play(std::initializer_list<MovePoint> points) {
        for (const MovePoint& p : points) {
            ASSERT_EQ(PlaceSunOnBoard(p.X, p.Y).result, 1);
        }
    }

    void Rewrite() { file_.Rewrite(buffer_); }
    fs::path Directory() const { return root_ / "state"; }
    fs::path Path() const { return Directory() / "RVX.txt"; }

    fs::path root_;
    GameRecordFile file_;
    GameRecord buffer_[kRecordBufferSize];
};

TEST_F(RecordFileTest, HoldsTheCountAndOneRecordPerBlackStone) {
    struct Case {
        const char* name;
        std::vector<MovePoint> moves;  // black first, alternating
        Bytes expected;
    };
    const Case cases[] = {
        {"first stone on the centre", {{7, 7}}, Words({16, 7, 7, 0, 0})},
        {"second black stone",
         {{7, 7}, {6, 6}, {8, 8}},
         Bytes{0x20, 0, 0, 0, 7, 0, 0, 0, 7, 0, 0, 0, 6, 0, 0, 0, 6, 0,
               0,    0, 8, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"columns and rows to the edges",
         {{7, 7}, {0, 0}, {14, 0}, {0, 14}, {14, 14}},
         Words({48, 7, 7, 0, 0, 14, 0, 0, 14, 14, 14, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSun::NewGame();
        for (const MovePoint& p : c.moves) {
            Play({p});
        }
        Rewrite();
        EXPECT_EQ(ReadFile(Path()), c.expected);
    }
}

TEST_F(RecordFileTest, ANewGameStartsTheFileAgainWithOneRecord) {
    Play({{7, 7}, {8, 8}, {6, 6}, {5, 5}, {9, 9}});
    Rewrite();
    ASSERT_EQ(ReadFile(Path()).size(), 4u + 3 * 16);
    // The new game cleared the move lists: the reply's slot reads 0, 0,
    // not white's first stone of the game before.
    CSun::NewGame();
    Play({{7, 7}});
    Rewrite();
    EXPECT_EQ(ReadFile(Path()), Words({16, 7, 7, 0, 0}));
}

TEST_F(RecordFileTest, ReplacesTheFileWholeThroughARename) {
    Play({{7, 7}, {8, 8}, {6, 6}});
    Rewrite();
    // A reader that holds the longer file keeps it; the new one is complete
    // and the temporary file is gone.
    std::ifstream reader(Path(), std::ios::binary);
    const Bytes before = ReadFile(Path());
    CSun::NewGame();
    Play({{7, 7}});
    Rewrite();
    EXPECT_EQ(ReadFile(Path()), Words({16, 7, 7, 0, 0}));
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()),
              before);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Directory())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"RVX.txt"});
}

TEST_F(RecordFileTest, CreatesMissingDirectoriesPrivateAndLeavesOthersAlone) {
    fs::create_directory(root_ / "shared");
    fs::permissions(root_ / "shared", fs::perms(0755));
    const fs::path nested = root_ / "shared" / "state" / "nalo";
    SetRecordDirectory(nested.string());
    Play({{7, 7}});
    Rewrite();
    EXPECT_EQ(ReadFile(nested / "RVX.txt"), Words({16, 7, 7, 0, 0}));
    for (const fs::path& made : {nested.parent_path(), nested}) {
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms(0700)) << made;
    }
    EXPECT_EQ(fs::status(root_ / "shared").permissions() & fs::perms::all, fs::perms(0755));
}

TEST_F(RecordFileTest, FailuresLeaveNoFileAndNoReport) {
    Play({{7, 7}});
    // A directory that cannot be made, under a plain file.
    std::ofstream(root_ / "plain") << "x";
    SetRecordDirectory((root_ / "plain" / "nalo").string());
    Rewrite();
    EXPECT_FALSE(fs::exists(root_ / "plain" / "nalo"));

    // A record file that is a directory: the rename fails and the written
    // temporary file is removed again.
    fs::create_directories(Path());
    SetRecordDirectory(Directory().string());
    Rewrite();
    EXPECT_TRUE(fs::is_directory(Path()));
    EXPECT_EQ(std::distance(fs::directory_iterator(Directory()), fs::directory_iterator()), 1);
}

TEST_F(RecordFileTest, ListsFilledByTheDemonstrationModeStopTheRecords) {
    // Only replays over occupied points fill both lists; the file then holds
    // what the lists hold and nothing beyond.
    for (int i = 0; i < 120; ++i) {
        RMoves[i] = {i % 15, i / 15};
        BMoves[i] = {14 - i % 15, i / 15};
    }
    RMoveCount = BMoveCount = 120;
    Rewrite();
    const Bytes bytes = ReadFile(Path());
    ASSERT_EQ(bytes.size(), 4u + 120 * 16);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), Words({1920}));
    EXPECT_EQ(Bytes(bytes.end() - 16, bytes.end()), Words({14, 7, 0, 7}));
}

TEST(RecordFilePath, FollowsTheStateHomeOrTheHomeDirectory) {
    struct Case {
        const char* stateHome;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/srv/state", "/home/ann", "/srv/state/nalo/RVX.txt"},
        {nullptr, "/home/ann", "/home/ann/.local/state/nalo/RVX.txt"},
        {"", "/home/ann", "/home/ann/.local/state/nalo/RVX.txt"},
        // A relative state home is not one.
        {"state", "/home/ann", "/home/ann/.local/state/nalo/RVX.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stateHome != nullptr ? c.stateHome : "(unset)");
        ScopedEnv state("XDG_STATE_HOME", c.stateHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(RecordFilePath(), c.expected);
    }
    ScopedEnv state("XDG_STATE_HOME", "/srv/state");
    const std::string previous = SetRecordDirectory("/tmp/elsewhere");
    EXPECT_EQ(RecordFilePath(), "/tmp/elsewhere/RVX.txt");
    SetRecordDirectory(previous);
    EXPECT_EQ(RecordFilePath(), "/srv/state/nalo/RVX.txt");
}

}  // namespace
