#include "platform/sound.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/seams.h"
#include "platform/system.h"

namespace {

// The real tone path, with the test program's recording beep set aside.
class RealBeep : public testing::Test {
protected:
    void SetUp() override {
        previous_ = platform::SetBeepSink({});
        platform::CloseSound();
    }
    void TearDown() override {
        platform::CloseSound();
        platform::SetBeepSink(previous_);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

private:
    platform::BeepSink previous_;
};

TEST_F(RealBeep, ToneOfTheStoneReachesTheDevice) {
    const std::string path = testing::TempDir() + "beep.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    EXPECT_EQ(Beep(9472, 50), TRUE);
    platform::CloseSound();

    // The disk device takes the default format: 16-bit mono at 48 kHz.
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no audio written";
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    std::remove(path.c_str());

    std::size_t first = samples.size(), last = 0, crossings = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] != 0) {
            first = std::min(first, i);
            last = i;
        }
        if (i > 0 && (samples[i - 1] < 0) != (samples[i] < 0)) {
            ++crossings;
        }
    }
    ASSERT_LT(first, last);
    const double seconds = static_cast<double>(last - first + 1) / 48000;
    EXPECT_NEAR(seconds, 0.050, 0.001);
    // Two sign changes per cycle.
    EXPECT_NEAR(crossings / 2.0 / seconds, 9472, 9472 * 0.01);
}

// Runs `body` with standard error going to a file; returns what was written.
std::string StandardError(const std::function<void()>& body) {
    const std::string path = testing::TempDir() + "stderr.txt";
    std::fflush(stderr);
    const int saved = dup(2);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, 2);
    close(file);
    body();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::remove(path.c_str());
    return text;
}

// No driver, or ALSA on a machine without a sound card (where there is one,
// the tone is heard): the beep is not fatal and prints nothing.
TEST_F(RealBeep, WithoutADeviceIsSilentAndQuiet) {
    for (const char* driver : {"no-such-driver", "alsa"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        const std::string printed = StandardError([] {
            EXPECT_EQ(Beep(9472, 50), TRUE);
            EXPECT_EQ(Beep(9472, 50), TRUE);
            platform::CloseSound();
        });
        EXPECT_EQ(printed, "");
    }
}

}  // namespace
