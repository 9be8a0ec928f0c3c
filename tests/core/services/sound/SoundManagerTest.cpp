/*
 * Runs the sound manager without a sound card or real files and checks volumes, switches, muting
 * and end callbacks. A play event makes the manager ask for a file; the fixture catches that
 * request, and the test later answers it with silence of a chosen length or fails it. From then on
 * the host clock alone decides when a sound ends. Expected volumes come from the settings XML,
 * where 0 to 100 maps to 0 to 1 on the channel.
 */
#include <gtest/gtest.h>

#include "core/classes/gamesettings/GameSettingsXMLBase.h"
#include "core/data/LocalSavedData.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/events/sound/SoundPlayEventCustom.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/sound/SoundManager.h"
#include "core/utils/Log.h"
#include "platform/sound/SilentSoundBackend.h"
#include "platform/storage/SharedObject.h"
#include "platform/xml/XmlDocument.h"
#include "support/TempFolder.h"

namespace core::testing {

using platform::Callback;
using platform::Value;

// The sound manager on the silent backend, with sound files answered by the test: requests are
// kept and answered (or failed) when the test says.
class SoundManagerTest : public ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        platform::sound::SoundBackend::install(std::make_shared<platform::sound::SilentSoundBackend>());
        // The folder is set before the store is initialized below, so saved switches go to a
        // temporary place and do not leak between tests.
        platform::storage::SharedObject::setStorageFolder(dir.path());
        auto settings = std::make_shared<GameSettingsXMLBase>();
        auto doc = platform::xml::XmlDocument::parse(R"(<settings>
            <sounds>
              <sound id="bg" ast_id="f_bg" sound_type="BG" volume="60" loop="-1"/>
              <sound id="bg2" ast_id="f_bg2" sound_type="BG" volume="50" loop="-1"/>
              <sound id="daub" ast_id="f_daub" sound_type="SFX" volume="80" loop="1"/>
              <sound id="call" ast_id="f_call" sound_type="VOICE" volume="100" loop="1"/>
            </sounds></settings>)");
        settings->initialize(*doc, "http://res/");
        injector().mapValue(settings);
        store = std::make_shared<LocalSavedData>();
        store->initialize("soundtest");
        injector().mapValue(store);
        // Sounds from the settings are requested by asset id and custom ones by URL. Both kinds
        // land in the same list, so an index in `requests` is simply the order of asking.
        context->eventDispatcher()->addEventListener(
            LoadAssetEvent::LOAD_BY_ASSET_ID, [this](platform::events::Event& e) {
                auto* event = dynamic_cast<LoadAssetEvent*>(&e);
                auto vo = std::dynamic_pointer_cast<LoadAssetByIdEventVO>(event->request()->subVO);
                requests.push_back({vo->assetId, event->request()});
            });
        context->eventDispatcher()->addEventListener(LoadAssetEvent::LOAD_BY_URL, [this](platform::events::Event& e) {
            auto* event = dynamic_cast<LoadAssetEvent*>(&e);
            auto vo = std::dynamic_pointer_cast<AssetLoadEventVO>(event->request()->subVO);
            requests.push_back({vo->url(), event->request()});
        });
    }
    void TearDown() override {
        // The backend is shared by the whole process, so it is taken out again for the tests that
        // follow.
        platform::sound::SoundBackend::install(nullptr);
        ContextFixture::TearDown();
    }
    // Called by each test and not by `SetUp`, so that a test can fill the store before the manager
    // reads it.
    std::shared_ptr<SoundManager> start() {
        injector().mapSingleton<SoundManager>();
        return injector().getInstance<SoundManager>();
    }
    // The length in milliseconds matters: it sets how far the clock must advance before the end
    // callback comes. An index with no request throws.
    void answer(std::size_t i, double ms) {
        requests.at(i).request->loadCallback.call({Value::native(platform::sound::Sound::silence(ms))});
    }
    void fail(std::size_t i) { requests.at(i).request->failCallback.call({Value("ioError")}); }

    struct Request {
        std::string file;
        std::shared_ptr<LoadAssetEventVO> request;
    };
    testsupport::TempFolder dir;
    std::shared_ptr<LocalSavedData> store;
    std::vector<Request> requests;
};

TEST_F(SoundManagerTest, SwitchesAreReadAndWrittenBackOnStart) {
    // The stored flags are inverted: "1" means switched off and "0" switched on. A flag that is
    // missing counts as on, and is written back as "0" at start.
    store->data().set("sfxEnabled", "1");
    store->flush();
    auto manager = start();
    EXPECT_TRUE(manager->musicEnabled());
    EXPECT_FALSE(manager->sfxEnabled());
    EXPECT_TRUE(manager->voiceEnabled());
    EXPECT_EQ(store->data().get("musicEnabled").toString(), "0");
    EXPECT_EQ(store->data().get("sfxEnabled").toString(), "1");
    EXPECT_EQ(store->data().get("voiceEnabled").toString(), "0");
    manager->setVoiceEnabled(false);
    EXPECT_EQ(store->data().get("voiceEnabled").toString(), "1");
}

TEST_F(SoundManagerTest, SettingsSoundPlaysAndEndsWithItsCallbackOnTime) {
    auto manager = start();
    std::vector<std::string> ends;
    // A callback that takes a parameter receives the event's data, here "daubed". The second one
    // takes none and is still called, although its event carries "x".
    dispatch(std::make_shared<SoundPlayEvent>("daub", Callback([&](const Value& d) { ends.push_back(d.toString()); }),
                                              Value("daubed")));
    dispatch(std::make_shared<SoundPlayEvent>("call", Callback([&] { ends.push_back("no args"); }), Value("x"),
                                              SoundManager::TYPE_VOICE));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].file, "f_daub");
    answer(0, 500);
    answer(1, 800);
    ASSERT_EQ(manager->sounds().size(), 2u);
    EXPECT_DOUBLE_EQ(manager->sounds()[0]->channelVolume(), 0.8);
    // Both sounds start at time 0. The first lasts 500 ms, so nothing has ended at 499 and it ends
    // at 500; 300 ms more reaches the 800 of the second. Ended sounds leave the list.
    host.advance(499);
    EXPECT_TRUE(ends.empty());
    host.advance(1);
    EXPECT_EQ(ends, (std::vector<std::string>{"daubed"}));
    host.advance(300);
    EXPECT_EQ(ends, (std::vector<std::string>{"daubed", "no args"}));
    EXPECT_TRUE(manager->sounds().empty());

    // An id missing from the settings leads to a log line only: no file is requested, so the count
    // stays at 2.
    dispatch(std::make_shared<SoundPlayEvent>("nothing"));
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_NE(Log::logTraces().find("XML data not found for sound with id nothing"), std::string::npos);
}

TEST_F(SoundManagerTest, MuteCounterNeverGoesBelowZero) {
    auto manager = start();
    dispatch(std::make_shared<SoundPlayEvent>("bg"));
    answer(0, 1000);
    ASSERT_TRUE(manager->music());
    EXPECT_DOUBLE_EQ(manager->music()->channelVolume(), 0.6);
    auto event = [](const char* type) { return std::make_shared<GameEvent>(type); };
    dispatch(event(SoundManager::MUTE));
    // Mutes are counted, so two of them need two un-mutes: after the first the count is still 1
    // and the music stays silent.
    dispatch(event(SoundManager::MUTE));
    EXPECT_DOUBLE_EQ(manager->music()->channelVolume(), 0);
    dispatch(event(SoundManager::UN_MUTE));
    EXPECT_TRUE(manager->isMuted());
    dispatch(event(SoundManager::UN_MUTE));
    EXPECT_FALSE(manager->isMuted());
    EXPECT_DOUBLE_EQ(manager->music()->channelVolume(), 0.6);
    dispatch(event(SoundManager::UN_MUTE));  // a surplus un-mute
    EXPECT_EQ(manager->muteCount(), 0);
    // If the surplus un-mute had taken the count to -1, this mute would only bring it back to 0
    // and the sound would stay on.
    dispatch(event(SoundManager::MUTE));
    EXPECT_TRUE(manager->isMuted());
    host.advance(1500);  // the looping music restarts silent while muted
    EXPECT_DOUBLE_EQ(manager->music()->channelVolume(), 0);
}

TEST_F(SoundManagerTest, NewMusicReplacesTheOldWhichNeverStarts) {
    auto manager = start();
    dispatch(std::make_shared<SoundPlayEvent>("bg"));
    dispatch(std::make_shared<SoundPlayEvent>("bg2"));
    auto current = manager->music();
    // By now the second track is the current music, so the late file of the first must neither
    // start nor replace it. The 0.5 is the volume of "bg2".
    answer(0, 1000);  // the old music arrives late
    answer(1, 1000);
    EXPECT_EQ(manager->music(), current);
    EXPECT_DOUBLE_EQ(current->channelVolume(), 0.5);
    // Switching music off keeps the same music object and only takes its volume to 0.
    manager->setMusicEnabled(false);
    EXPECT_DOUBLE_EQ(current->channelVolume(), 0);
}

TEST_F(SoundManagerTest, SwitchingEffectsOffSilencesOnlyEffects) {
    auto manager = start();
    dispatch(std::make_shared<SoundPlayEvent>("daub"));
    dispatch(std::make_shared<SoundPlayEvent>("call", Callback(), Value(nullptr), SoundManager::TYPE_VOICE));
    // Both sounds are long enough to stay in the list through the test, which keeps indices 0 and
    // 1 valid.
    answer(0, 5000);
    answer(1, 5000);
    manager->setSfxEnabled(false);
    EXPECT_DOUBLE_EQ(manager->sounds()[0]->channelVolume(), 0);
    EXPECT_DOUBLE_EQ(manager->sounds()[1]->channelVolume(), 1);
    // Switching effects on again restores the sound's own 0.8, not full volume.
    manager->setSfxEnabled(true);
    EXPECT_DOUBLE_EQ(manager->sounds()[0]->channelVolume(), 0.8);
}

TEST_F(SoundManagerTest, CustomSoundsByUrlAndFailedFilesStillEnd) {
    auto manager = start();
    std::vector<std::string> ends;
    dispatch(std::make_shared<SoundPlayEventCustom>(
        std::make_shared<EventVOSoundPlayCustom>("http://res/voice/b12.mp3", SoundManager::TYPE_VOICE),
        Callback([&] { ends.push_back("b12"); })));
    dispatch(std::make_shared<SoundPlayEventCustom>(
        std::make_shared<EventVOSoundPlayCustom>("http://res/voice/b13.mp3", SoundManager::TYPE_VOICE, "b13", 40),
        Callback([&] { ends.push_back("b13"); })));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].file, "http://res/voice/b12.mp3");
    // No id was given, so one is made up with this prefix; `rfind` from position 0 returning 0
    // means the id starts with it.
    EXPECT_EQ(manager->sounds()[0]->record().get("id").toString().rfind("customSound_", 0), 0u);
    EXPECT_EQ(manager->sounds()[1]->record().get("id").toString(), "b13");
    answer(0, 100);
    EXPECT_DOUBLE_EQ(manager->sounds()[0]->channelVolume(), 0.1);  // the default volume is 10 of 100
    // A file that fails to load ends its sound at once, so code waiting for the callback is not
    // left hanging. That is why "b13" comes before "b12", which first has to play its 100 ms.
    fail(1);
    EXPECT_EQ(ends, (std::vector<std::string>{"b13"}));
    host.advance(100);
    EXPECT_EQ(ends, (std::vector<std::string>{"b13", "b12"}));
}

}  // namespace core::testing
