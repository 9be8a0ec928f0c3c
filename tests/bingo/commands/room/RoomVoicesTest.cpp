/*
 * Checks how a room's caller voice is turned into file addresses, played and fetched ahead. The
 * first test asks a voice set built from a small settings XML directly. The others dispatch game
 * and room events through the room fixture's context and watch what comes out: playback shows in
 * the fixture's list of voices, and pre-caching in the LOAD_BY_URL requests that a listener hears.
 * The fixture's answerSounds flag settles whether a played file ever finishes, so a test has to
 * set it before it dispatches.
 */
#include <gtest/gtest.h>

#include "bingo/commands/room/CmdGmCacheRoomSounds.h"
#include "bingo/commands/room/CmdGmPlaySounds.h"
#include "bingo/commands/room/VoiceSet.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/support/RoomFixture.h"
#include "core/TestEnvironment.h"
#include "core/events/assets/AssetLoadEventVO.h"

namespace bingo::testing {
namespace {

using platform::mvc::ClassRef;

class RoomVoicesTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // Installed after the base SetUp and removed before the base TearDown, so the environment
        // lives inside the lifetime of the room context.
        environment = coretest::TestEnvironment::install();
        context->commandMap()->mapEvent(BingoRoomEvent::CACHE_ROOM_SOUNDS, ClassRef::of<CmdGmCacheRoomSounds>());
    }
    void TearDown() override {
        coretest::TestEnvironment::uninstall();
        RoomFixture::TearDown();
    }
    // Runs the host until a room view exists, because a voice request made before that plays
    // nothing.
    void enterRoom() {
        enter("room_1_card4");
        ASSERT_TRUE(runUntil([&] { return static_cast<bool>(roomView()); }));
    }
    // The first name goes in through the constructor and the rest are pushed after it, so names
    // must hold at least one entry.
    void play(std::vector<std::string> names, int type = VOPlayGameSound::TYPE_SFX) {
        auto request = std::make_shared<VOPlayGameSound>(names.front(), type);
        for (std::size_t i = 1; i < names.size(); ++i)
            request->pushSound(ModelKeys::vo(), names[i]);
        dispatch(std::make_shared<BingoGameEvent>(BingoGameEvent::PLAY_SOUND, request));
    }

    std::shared_ptr<coretest::TestEnvironment> environment;
};

TEST(VoiceSetTest, TheFileOfANameIsTheSetsFolderTheNameAndTheVersion) {
    const char* xml = R"(<settings>
      <rooms><room id="1" rm_voice_id="v1"/><room id="2" rm_voice_id="v2"/><room id="3"/><room id="4" rm_voice_id="gone"/></rooms>
      <assets><asset id="v1" res_url="voice/caller"/><asset id="v2" res_url="voice/lady/"/></assets>
      <assetversions><assetversion id="1" ast_id="v2" version="7"/></assetversions>
    </settings>)";
    BingoSettingsXML settings;
    settings.initialize(*platform::xml::XmlDocument::parse(xml), "http://res.local/");
    struct Case {
        std::string room;
        std::string name;
        std::string file;
    };
    // Room 1's asset has no version row, so its version falls back to 1. Room 2's folder already
    // ends in a slash and gets no second one, and its 7 comes from the row whose ast_id is v2.
    // Room 3 names no voice, room 4 names an asset that is not there and room 9 does not exist;
    // these expect an empty address, which a missing set also reads as below.
    for (const auto& c : std::vector<Case>{{"1", "b7", "http://res.local/voice/caller/b7.mp3?v=1"},
                                           {"1", "o75", "http://res.local/voice/caller/o75.mp3?v=1"},
                                           {"2", "bingo", "http://res.local/voice/lady/bingo.mp3?v=7"},
                                           {"3", "b1", ""},
                                           {"4", "b1", ""},
                                           {"9", "b1", ""}}) {
        const auto set = VoiceSet::ofRoom(settings, c.room);
        EXPECT_EQ(set ? set->fileOf(c.name) : std::string(), c.file) << "room " << c.room;
    }
}

TEST_F(RoomVoicesTest, ARequestPlaysItsNamesOneAfterTheOtherAndAFileThatNeverPlaysEndsIt) {
    play({"bingo"});
    EXPECT_TRUE(voices.empty()) << "no room, no voice";

    enterRoom();
    play({"3", "2", "ready", "go"});
    EXPECT_EQ(voices, (std::vector<std::string>{"3", "2", "ready", "go"}));

    voices.clear();
    answerSounds = false;
    play({"bingo", "roundover"});
    EXPECT_EQ(voices, (std::vector<std::string>{"bingo"})) << "the next name waits for the first to finish";
    // The timeout is in seconds and the host counts milliseconds; the extra 100 puts the clock
    // clearly past it.
    host.advance(static_cast<std::int64_t>(CmdGmPlaySounds::FILE_TIMEOUT_SECONDS * 1000) + 100);
    EXPECT_EQ(voices, (std::vector<std::string>{"bingo"})) << "the request gave up on the file that never played";
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("did not play in time") != std::string::npos; }),
              lines.end());
    answerSounds = true;
    play({"go"});
    // The list was not cleared, so the earlier "bingo" is still in it. That "roundover" is absent
    // shows the rest of the abandoned request was dropped, and "go" shows that later requests are
    // not held up by it.
    EXPECT_EQ(voices, (std::vector<std::string>{"bingo", "go"}));
}

TEST_F(RoomVoicesTest, ThePreCacheFetchesTheFirstRoomsVoiceOnceInBatchesOfFiveFromTheEnd) {
    const auto names = CmdGmCacheRoomSounds::soundNames();
    // 14 other sounds come first, then the 75 balls from b1 at index 14 to o75 at index 88.
    ASSERT_EQ(names.size(), 89u);
    EXPECT_EQ(names[13], "find_shovel");
    EXPECT_EQ(names[14], "b1");
    EXPECT_EQ(names.back(), "o75");

    // The test answers the fetches itself.
    context->commandMap()->unmapEvent(core::LoadAssetEvent::LOAD_BY_URL, ClassRef::of<core::AssetLoadCommand>());
    std::vector<std::pair<std::string, platform::Callback>> fetched;
    context->eventDispatcher()->addEventListener(
        core::LoadAssetEvent::LOAD_BY_URL,
        [&](platform::events::Event& e) {
            auto request = static_cast<core::LoadAssetEvent&>(e).request();
            auto vo = std::dynamic_pointer_cast<core::AssetLoadEventVO>(request->subVO);
            // Other loads may use the same event, so only addresses in the test voice's folder are
            // kept, each with the callback its loader would have called.
            if (vo && vo->url().find("voices/test/") != std::string::npos)
                fetched.emplace_back(vo->url(), request->loadCallback);
        },
        false, 10);
    dispatch(std::make_shared<BingoRoomEvent>(BingoRoomEvent::CACHE_ROOM_SOUNDS));
    dispatch(std::make_shared<BingoRoomEvent>(BingoRoomEvent::CACHE_ROOM_SOUNDS));
    ASSERT_EQ(fetched.size(), 5u) << "one batch, once";
    EXPECT_EQ(fetched[0].first, "voices/test/o75.mp3?v=1");
    EXPECT_EQ(fetched[4].first, "voices/test/o71.mp3?v=1");
    EXPECT_FALSE(fetched[3].second) << "only the batch's last file goes on";
    // Even a null result moves the queue on. The first batch took indexes 88 down to 84, o75 to
    // o71, so the next begins at index 83, o70.
    fetched[4].second.call({platform::Value(nullptr)});
    EXPECT_EQ(fetched.size(), 10u);
    EXPECT_EQ(fetched[5].first, "voices/test/o70.mp3?v=1");
}

TEST_F(RoomVoicesTest, TheDeviceBuildPreCachesNothing) {
    environment->set(core::GameEnvironment::KEY_IS_AIR_BUILD, platform::Value(true));
    int fetched = 0;
    context->eventDispatcher()->addEventListener(core::LoadAssetEvent::LOAD_BY_URL,
                                                 [&](platform::events::Event&) { ++fetched; });
    dispatch(std::make_shared<BingoRoomEvent>(BingoRoomEvent::CACHE_ROOM_SOUNDS));
    EXPECT_EQ(fetched, 0);
    // The flag is raised although nothing was fetched, so the device build counts as already
    // cached.
    EXPECT_TRUE(*injector().getInstance<bool>(CmdGmCacheRoomSounds::KEY_CACHED));
}

}  // namespace
}  // namespace bingo::testing
