/*
 * Checks that MP3 bytes decode to a sound of the right length, that other bytes are refused with
 * an error, and that a backend without output ends its channels by the clock it is given. The
 * times handed to update() are points on one clock in milliseconds, not steps added together.
 */
#include <gtest/gtest.h>

#include "platform/sound/SilentSoundBackend.h"
#include "platform/sound/Sound.h"

using namespace platform::sound;

namespace {

// Silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, stereo): 1152 samples each.
std::vector<std::uint8_t> silentMp3(int frames) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < frames; ++i) {
        // At 128 kbit/s and 44.1 kHz a frame takes 144 * 128000 / 44100 = 417.96 bytes, cut to
        // 417.
        std::vector<std::uint8_t> frame(417, 0);
        frame[0] = 0xFF;
        frame[1] = 0xFB;
        frame[2] = 0x90;
        frame[3] = 0x00;
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return bytes;
}

}  // namespace

TEST(Sound, DecodesMp3BytesAndRefusesOthers) {
    std::string error;
    auto sound = Sound::decode(silentMp3(40), &error);
    ASSERT_TRUE(sound) << error;
    // 40 * 1152 = 46080 samples, about 1045 ms; the 60 ms allowed are a little over two frames of
    // 26 ms.
    EXPECT_NEAR(sound->durationMs(), 40 * 1152 / 44.1, 60);
    EXPECT_FALSE(Sound::decode({1, 2, 3, 4, 5}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Sound::decode({}));
}

TEST(SilentSoundBackend, EndsEachChannelOnTimeOnceUnlessStopped) {
    SilentSoundBackend backend;
    auto sound = Sound::silence(1000);
    int endsA = 0, endsB = 0;
    auto a = backend.play(sound, 1, 0.5);
    // Three plays of 1000 ms end at 3000, so 2999 is still too early.
    auto b = backend.play(sound, 3, 1);
    auto c = backend.play(sound, 1, 1);
    a->onEnd([&] { ++endsA; });
    b->onEnd([&] { ++endsB; });
    c->onEnd([&] { FAIL() << "a stopped channel gives no notice"; });
    c->stop();
    backend.update(999);
    EXPECT_EQ(endsA, 0);
    backend.update(1000);
    EXPECT_EQ(endsA, 1);
    EXPECT_FALSE(a->playing());
    backend.update(2999);
    EXPECT_EQ(endsB, 0);
    backend.update(5000);
    EXPECT_EQ(endsA, 1);
    EXPECT_EQ(endsB, 1);
    EXPECT_FALSE(backend.play(nullptr, 1, 1));
}
