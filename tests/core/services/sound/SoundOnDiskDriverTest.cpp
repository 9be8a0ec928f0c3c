#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/classes/gamesettings/GameSettingsXMLBase.h"
#include "core/data/LocalSavedData.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/sound/SoundPlayEventCustom.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/sound/SoundManager.h"
#include "platform/sound/MixerSoundBackend.h"
#include "platform/storage/SharedObject.h"
#include "platform/xml/XmlDocument.h"

namespace core::testing {

namespace {

constexpr const char* kCaptureDir = "BINGO_TEST_DISK_CAPTURE_DIR";

// A called number's voice file as the caller's pack would give it: a 16-bit mono WAV tone.
std::vector<std::uint8_t> voiceTone() {
    const int rate = 22050, samples = rate / 4;
    std::vector<std::uint8_t> wav;
    const auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto text = [&](const char* s) { wav.insert(wav.end(), s, s + 4); };
    text("RIFF");
    put(36 + samples * 2, 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    text("data");
    put(samples * 2, 4);
    for (int i = 0; i < samples; ++i)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(9000 * std::sin(i * 2 * M_PI * 440 / rate))), 2);
    return wav;
}

std::vector<char> capture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The real mixer on SDL's disk driver, which writes what the sound card would play to a file.
// Each round runs in a fresh process of its own (the audio device opens once a process); the
// capture folder goes to it in the environment.
class SoundOnDiskDriver : public ContextFixture {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ContextFixture::SetUp();
        if (const char* dir = std::getenv(kCaptureDir)) {
            folder = dir;
        } else {
            folder = std::filesystem::temp_directory_path() / ("bingo-disk-" + std::to_string(::getpid()));
            std::filesystem::create_directories(folder);
            setenv(kCaptureDir, folder.c_str(), 1);
        }
    }
    void TearDown() override {
        ContextFixture::TearDown();
        if (!owner()) return;
        std::filesystem::remove_all(folder);
        unsetenv(kCaptureDir);
    }
    bool owner() const { return folder.filename() == "bingo-disk-" + std::to_string(::getpid()); }

    // In the child: the number's voice through the sound manager, with the voice switch as given,
    // until its end notice, then the device closes at exit and the capture is complete.
    [[noreturn]] void playCalledNumber(const std::string& captureName, bool voiceOn) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder / captureName).c_str(), 1);
        platform::sound::SoundBackend::install(std::make_shared<platform::sound::MixerSoundBackend>());
        platform::storage::SharedObject::setStorageFolder(folder);
        auto settings = std::make_shared<GameSettingsXMLBase>();
        settings->initialize(*platform::xml::XmlDocument::parse("<settings><sounds/></settings>"), "http://res/");
        injector().mapValue(settings);
        auto store = std::make_shared<LocalSavedData>();
        store->initialize("diskdriver" + captureName);
        injector().mapValue(store);
        context->eventDispatcher()->addEventListener(LoadAssetEvent::LOAD_BY_URL, [](platform::events::Event& e) {
            std::string error;
            auto sound = platform::sound::Sound::decode(voiceTone(), &error);
            if (!sound) std::_Exit(3);
            static_cast<LoadAssetEvent&>(e).request()->loadCallback.call({platform::Value::native(sound)});
        });
        injector().mapSingleton<SoundManager>();
        auto manager = injector().getInstance<SoundManager>();
        manager->setVoiceEnabled(voiceOn);
        bool ended = false;
        dispatch(std::make_shared<SoundPlayEventCustom>(
            std::make_shared<EventVOSoundPlayCustom>("http://res/voice/n33.mp3", SoundManager::TYPE_VOICE, "n33", 100),
            platform::Callback([&] { ended = true; })));
        // The card plays in real time: the wait is for the mixer's end notice.
        for (int turn = 0; turn < 2000 && !ended; ++turn) {
            host.advance(5);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::exit(ended ? 0 : 4);
    }

    std::filesystem::path folder;
};

TEST_F(SoundOnDiskDriver, ACalledNumberIsHeardAndTheVoiceSwitchSilencesIt) {
    EXPECT_EXIT(playCalledNumber("voice-on.raw", true), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(playCalledNumber("voice-off.raw", false), ::testing::ExitedWithCode(0), "");
    const auto on = capture(folder / "voice-on.raw");
    const auto off = capture(folder / "voice-off.raw");
    ASSERT_FALSE(on.empty()) << "the disk driver wrote nothing";
    ASSERT_FALSE(off.empty()) << "the disk driver wrote nothing";
    EXPECT_TRUE(std::any_of(on.begin(), on.end(), [](char b) { return b != 0; })) << "the voice is heard";
    EXPECT_TRUE(std::all_of(off.begin(), off.end(), [](char b) { return b == 0; })) << "the voice is off";
}

}  // namespace core::testing
