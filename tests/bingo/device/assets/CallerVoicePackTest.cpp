// The caller's voice from the pack the build generated: every ball call of a round, requested by
// the room's voice command through the device asset chain, plays the pack's own line, and the
// network is never asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/commands/room/CmdGmPlaySounds.h"
#include "bingo/device/assets/Assets.h"
#include "bingo/device/assets/BingoAirDynamicAssetsPack.h"
#include "bingo/device/assets/PackedSound.h"
#include "bingo/device/commands/CmdAssetLoadAir.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/root/BingoAirSettings.h"
#include "bingo/vo/room/VOPlayGameSound.h"
#include "core/data/LocalSavedData.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/assetsloader/AssetLoader.h"
#include "core/services/sound/SoundManager.h"
#include "platform/sound/SilentSoundBackend.h"
#include "platform/storage/SharedObject.h"
#include "platform/xml/XmlDocument.h"
#include "support/TempFolder.h"

namespace bingo {
namespace {

using platform::Value;
using platform::mvc::ClassRef;

// Plays nothing, but keeps every sound it was asked to play.
class RecordingSoundBackend : public platform::sound::SilentSoundBackend {
public:
    // The sound is kept before the call goes on to the silent backend, whose channel is handed
    // back, so the caller gets the same kind of result as without recording. The order of played
    // is the order of the play calls.
    platform::sound::SoundChannelPtr play(const platform::sound::SoundPtr& sound, int plays, double volume) override {
        played.push_back(sound);
        return SilentSoundBackend::play(sound, plays, volume);
    }
    std::vector<platform::sound::SoundPtr> played;
};

// Builds the 75 names in number order, fifteen to a letter. The integer division picks the letter:
// 15 gives 14 / 15 = 0 and "b15", 16 gives 15 / 15 = 1 and "i16", 75 gives 74 / 15 = 4 and "o75".
std::vector<std::string> ballCalls() {
    std::vector<std::string> names;
    for (int n = 1; n <= 75; ++n)
        names.push_back(std::string(1, "bingo"[(n - 1) / 15]) + std::to_string(n));
    return names;
}

// Wires the two commands a ball call passes through: PLAY_SOUND runs CmdGmPlaySounds, whose
// request arrives as LOAD_BY_URL and runs CmdAssetLoadAir. The test watches both ends, the URL
// asked for in urls and the sound played in the backend.
class CallerVoicePackTest : public core::testing::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        platform::sound::SoundBackend::install(backend);
        // The storage folder is shared by the whole process, so the old one is kept for TearDown
        // to put back.
        savedStorage = platform::storage::SharedObject::storageFolder();
        platform::storage::SharedObject::setStorageFolder(dir.path());
        BingoAirSettings::CLEAR_CACHED_ASSETS = true;

        std::ifstream in(std::filesystem::path(BINGO_SOURCE_DIR) / "assets/settings/game_setup.xml");
        // The extra parentheses around the first iterator matter: without them the line would
        // declare a function instead of reading the file.
        const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto settings = std::make_shared<BingoSettingsXML>();
        // Nothing listens there: a file asked of the network fails.
        settings->initialize(*platform::xml::XmlDocument::parse(xml), "http://127.0.0.1:9/files/");
        // One settings object is mapped under both its own type and its base, so code that asks
        // for either gets the same data.
        injector().mapValue<BingoSettingsXML>(settings);
        injector().mapValue<core::GameSettingsXMLBase>(settings);
        auto store = std::make_shared<core::LocalSavedData>();
        store->initialize("voicepacktest");
        injector().mapValue(store);
        injector().mapSingleton<core::AssetLoader>();
        injector().mapSingleton<core::SoundManager>();
        injector().getInstance<core::SoundManager>();
        // The pack travels inside a Value and is mapped under a key, because the type Value alone
        // would not tell it from other mapped Values.
        injector().mapValue<Value>(
            std::make_shared<Value>(Value::native(std::make_shared<BingoAirDynamicAssetsPack>())),
            CmdAssetLoadAir::DYNAMIC_ASSET_BUNDLE_KEY);
        injector().mapSingleton<RoomModel>();
        // Room 1 decides which voice folder is asked for; the test expects female_new_1/ because
        // of it.
        injector().getInstance<RoomModel>()->init("1", settings->getRoomById("1"), Value(nullptr));
        context->commandMap()->mapEvent(core::LoadAssetEvent::LOAD_BY_URL, ClassRef::of<CmdAssetLoadAir>());
        context->commandMap()->mapEvent(BingoGameEvent::PLAY_SOUND, ClassRef::of<CmdGmPlaySounds>());
        // Notes each requested URL in order, so that urls[i] can be matched with the i-th ball
        // call.
        context->eventDispatcher()->addEventListener(
            core::LoadAssetEvent::LOAD_BY_URL, [this](platform::events::Event& e) {
                auto* event = dynamic_cast<core::LoadAssetEvent*>(&e);
                urls.push_back(std::dynamic_pointer_cast<core::AssetLoadEventVO>(event->request()->subVO)->url());
            });
    }
    void TearDown() override {
        platform::sound::SoundBackend::install(nullptr);
        platform::storage::SharedObject::setStorageFolder(savedStorage);
        BingoAirSettings::CLEAR_CACHED_ASSETS = false;
        ContextFixture::TearDown();
    }

    std::shared_ptr<RecordingSoundBackend> backend = std::make_shared<RecordingSoundBackend>();
    testsupport::TempFolder dir;
    std::filesystem::path savedStorage;
    std::vector<std::string> urls;
};

TEST_F(CallerVoicePackTest, EveryBallCallOfARoundPlaysItsLineFromThePack) {
    // Looks for one known line first, since a build without the speech tools has no pack to test.
    if (!Assets::getAsset("female_new_1/b1.mp3"))
        GTEST_SKIP() << "the build generated no voice pack (espeak-ng, sox or lame missing)";
    EXPECT_EQ(Assets::size(), 126u) << "75 calls, 3 count-down numbers, 24 phrases and 24 effects";
    const auto names = ballCalls();
    for (const auto& name : names) {
        dispatch(std::make_shared<BingoGameEvent>(
            BingoGameEvent::PLAY_SOUND, std::make_shared<VOPlayGameSound>(name, VOPlayGameSound::TYPE_CALLING_VOICE)));
        host.advance(4500);
    }
    // Both sizes are asserted, not just expected: the loop below indexes played and urls by the
    // position in names and must not run past either.
    ASSERT_EQ(backend->played.size(), names.size());
    ASSERT_EQ(urls.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const std::string file = CmdAssetLoadAir::fileNameOf(urls[i]);
        EXPECT_EQ(file, "female_new_1/" + names[i] + ".mp3");
        std::string key = names[i];
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        for (auto& c : key)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(Assets::keyOf(file), "MP3_FEMALE_NEW_1_" + key);
        auto line = Assets::getAsset(file);
        ASSERT_TRUE(line);
        // Pointers are compared here, so it is the same sound object that must have played, and
        // create() has to return that object again when asked twice.
        EXPECT_EQ(backend->played[i], line->create()) << "the pack's own line played";
        EXPECT_GT(backend->played[i]->durationMs(), 300) << "real speech, not silence";
    }
    // Searches the log lines the fixture gathered; a single "Loading remote" would mean a call
    // fell through the pack.
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Loading remote") != std::string::npos;
    })) << "nothing was asked of the network";
}

TEST(CallerVoicePackKeys, TheKeyRuleAndWhatThePackHolds) {
    // The extension moves to the front, the slash becomes an underscore and the whole is upper
    // case.
    EXPECT_EQ(Assets::keyOf("female_new_1/b1.mp3"), "MP3_FEMALE_NEW_1_B1");
    EXPECT_EQ(Assets::keyOf("female_new_1/bingo_we_have_a_winner.mp3"), "MP3_FEMALE_NEW_1_BINGO_WE_HAVE_A_WINNER");
    EXPECT_EQ(Assets::keyOf("Female_New_1/O75.MP3"), Assets::keyOf("female_new_1/o75.mp3"));
    EXPECT_EQ(Assets::keyOf("art/hud.json"), "JSON_ART_HUD");
    if (!Assets::getAsset("female_new_1/o75.mp3")) GTEST_SKIP() << "the build generated no voice pack";
    // Ball numbers end at 75, so b76 is a well-formed name with no line behind it.
    EXPECT_FALSE(Assets::getAsset("female_new_1/b76.mp3"));
    EXPECT_FALSE(Assets::getAsset("art/hud.json"));
    BingoAirDynamicAssetsPack pack;
    EXPECT_TRUE(pack.getLinkages("art/hud.json").isNull());
    // Lines other than ball calls must be found as well, including one that lies outside the voice
    // folder.
    for (const char* line : {"female_new_1/1.mp3", "female_new_1/3.mp3", "female_new_1/blank.mp3",
                             "female_new_1/soil3.mp3", "aca6fd19f6f67b6181186daf2d37a032.mp3"})
        EXPECT_TRUE(pack.getAsset(line)) << line;
}

}  // namespace
}  // namespace bingo
