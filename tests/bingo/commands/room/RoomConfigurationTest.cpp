/*
 * Enters rooms with sound, odd, broken and absent configurations and checks how each entry ends.
 * Both tests are tables of cases run through one fixture: a case may write a configuration, enters
 * its room and waits either for the join request or for the error popup. The records the listeners
 * fill outlive a case, so each loop resets those it compares before it enters the next room. The
 * first table must reach the join request with no error popup; the second must end with one popup,
 * the lobby shown and no room mapped.
 */
#include <gtest/gtest.h>

#include <functional>

#include "bingo/support/RoomFixture.h"
#include "bingo/view/room/RoomMediator.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"

namespace bingo::testing {
namespace {

using platform::Value;

// Room configurations and entries that cannot go on, against a stand-in game server that only
// records the join request.
class RoomConfigurationTest : public RoomFixture {
protected:
    // Both listeners only take notes: one counts join requests, the other lists the file of each
    // class library asked for. The join is not answered here, so a test that wants the entry to
    // finish has to send the reply itself.
    void SetUp() override {
        RoomFixture::SetUp();
        context->eventDispatcher()->addEventListener(core::SmartFoxConnectorEvent::ENTER_ROOM,
                                                     [this](platform::events::Event&) { ++joins; });
        context->eventDispatcher()->addEventListener(
            core::LoadAssetEvent::LOAD_CLASSES, [this](platform::events::Event& e) {
                // A load request whose subVO is of another type gives a null cast and stays out of
                // the list.
                auto vo = std::dynamic_pointer_cast<core::AssetClassesLoaderVO>(
                    static_cast<core::LoadAssetEvent&>(e).request()->subVO);
                if (vo) classRequests.push_back(vo->file);
            });
    }
    // Popups are told apart by type and title, so any other popup raised during an entry is not
    // taken for an error.
    std::size_t errorPopups() const {
        return static_cast<std::size_t>(std::count_if(popups.begin(), popups.end(), [](const auto& p) {
            auto data = std::dynamic_pointer_cast<PopupVOGeneric>(p->vo);
            return data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE);
        }));
    }
    bool logged(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // Room art requests beyond the two shared libraries.
    std::size_t roomArtRequests() const {
        // The first request for "22" belongs to every entry, so only repeats of it count as room
        // art. Requests of 22, 23, 22 give 0 + (2 - 1) = 1. The max keeps the case without any
        // "22" at 0; a -1 would turn into a huge unsigned number.
        return static_cast<std::size_t>(std::count_if(classRequests.begin(), classRequests.end(),
                                                      [](const std::string& f) { return f != "22" && f != "23"; })) +
               static_cast<std::size_t>(
                   std::max<long>(0, std::count(classRequests.begin(), classRequests.end(), "22") - 1));
    }

    int joins = 0;
    std::vector<std::string> classRequests;
};

TEST_F(RoomConfigurationTest, ConfigurationsAreAppliedAsTheirFormSays) {
    const auto& defaults = RoomModel::defaultClassNames();
    // before runs once the configuration is written and ahead of the entry; check runs when the
    // join request is out but not yet answered, so it sees the room without a buy-card screen.
    struct Case {
        std::string name;
        std::string room;
        std::string config;
        std::function<void()> before;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"empty", "room_6_card4", "{}", nullptr,
         [&] {
             EXPECT_EQ(roomModel()->classMap(), defaults);
             EXPECT_EQ(typeid(*roomView()), typeid(RoomView));
             EXPECT_EQ(roomArtRequests(), 0u);
         }},
        {"absent", "room_5_card4", "", nullptr,
         [&] {
             EXPECT_EQ(roomModel()->classMap(), defaults);
             EXPECT_TRUE(roomModel()->config().keys().empty());
         }},
        {"assets as an object", "room_6_card4",
         R"({"assets": {"id": "22", "linkages": ["RsPC_NumberCallingBall_pink"]}})", nullptr,
         [&] {
             EXPECT_EQ(roomArtRequests(), 0u) << "nothing is loaded";
             EXPECT_TRUE(roomModel()->loadedClasses().empty());
         }},
        {"a class already mapped", "room_6_card4",
         R"({"package": "test.room", "viewMediators": [["::CardView", "::CardMediator"]]})",
         [this] {
             // The view class gets a mediator before the entry, while the configuration asks for a
             // different one for the same class. Which of the two the card receives shows whose
             // mapping won.
             context->mediatorMap()->mapView(platform::mvc::ClassRegistry::instance().find("test.room::CardView"),
                                             platform::mvc::ClassRef::of<RoomMediator>());
         },
         [this] {
             auto card = std::make_shared<StandInCardView>();
             root->addChild(card);
             EXPECT_TRUE(std::dynamic_pointer_cast<RoomMediator>(context->mediatorMap()->retrieveMediator(card.get())))
                 << "the earlier mapping stays in force";
             card->cleanUp();
         }},
        {"comments", "room_6_card4",
         "/* switched off:\n \"classCardView\": \"Nope\" */ {\n // the buy-card screen\n \"package\": \"test.room\",\n"
         " \"classes\": {\"classBuyCard\": \"BuyCardView\" /* , \"classGameScreenView\": \"Nope\" */}}",
         nullptr,
         [this] {
             // Both names inside the comments point at Nope. Had either been read, the entry would
             // have had to find that class in test.room, so both comment styles must be skipped
             // for the case to pass.
             EXPECT_EQ(roomModel()->classMap().at(RoomModel::CLASS_BUY_CARD), "test.room::BuyCardView");
             EXPECT_EQ(errorPopups(), 0u);
         }},
        {"a linkage the library lacks", "room_6_card4",
         R"({"assets": [{"id": "22", "linkages": ["RsPC_NumberCallingBall_pink", "RsPC_NotInTheLibrary"]}],
             "newAssets": {"ball": "RsPC_NumberCallingBall_pink"}})",
         nullptr,
         [this] {
             // Loaded classes are kept under the name newAssets gives them, here "ball", and not
             // only by linkage. A linkage the library does not have is left out and the entry
             // still goes on.
             const auto& loaded = roomModel()->loadedClasses();
             EXPECT_EQ(loaded.count("ball"), 1u);
             EXPECT_EQ(loaded.count("RsPC_NotInTheLibrary"), 0u);
             EXPECT_TRUE(roomModel()->getLoadedAsset("ball"));
         }},
    };
    // The room and the HUD are gone by then: without the lobby the player would face an empty room.
    const auto lobbies = count(BingoUIEvent::SHOW_LOBBY);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *lobbies = 0;
        joins = 0;
        classRequests.clear();
        // An empty text writes nothing, which is not the same as "{}", a file holding an empty
        // object. Files written by earlier cases are not removed in this loop.
        if (!c.config.empty()) writeTableConfig(c.config);
        if (c.before) c.before();
        enter(c.room);
        // When the wait runs out the log lines are printed, as they say where the entry stopped.
        ASSERT_TRUE(runUntil([&] { return joins > 0; })) << ::testing::PrintToString(lines);
        ASSERT_TRUE(roomModel());
        c.check();
        EXPECT_EQ(errorPopups(), 0u);
        // State 2 answers the join without opening a buy-card screen, and the clean-up then takes
        // the room down, so the next case starts with none.
        reply(core::BingoSFSEvent::ACK_ROOM_JOIN, R"({"state": 2})");
        dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::CLEAN_ROOM));
    }
}

TEST_F(RoomConfigurationTest, AnEntryThatCannotGoOnLowersTheOverlayShowsTheErrorPopupAndGoesBackToTheLobby) {
    struct Case {
        std::string name;
        std::string room;
        std::string config;
        bool writeConfig;
        bool libraries;
        std::string log;
    };
    // The two cases "that is none" name classes that exist but are of the wrong kind, a card view
    // as room model and a mediator as room view. They fail when the object is made, whereas the
    // unknown names fail at the lookup and are logged in full.
    const std::vector<Case> cases = {
        {"an unknown room type", "room_99_card4", "", false, true, "no settings room for room_99_card4"},
        {"a configuration that does not load", "room_6_card4", "", false, true, "the room configuration did not load"},
        {"an unknown class", "room_6_card4", R"({"package": "test.room", "classes": {"classCardView": "NoSuchView"}})",
         true, true, "test.room::NoSuchView"},
        {"an unknown model", "room_6_card4", R"({"package": "test.room", "models": [["::NoSuchModel"]]})", true, true,
         "test.room::NoSuchModel"},
        {"a room model class that is none", "room_6_card4",
         R"({"package": "test.room", "classes": {"classRoomModel": "CardView"}})", true, true,
         "the room model class cannot be made"},
        {"a room view class that is none", "room_6_card4",
         R"({"package": "test.room", "classes": {"classRoomView": "CardMediator"}})", true, true,
         "the room view class cannot be made"},
        {"libraries that never answer", "room_1_card4", "", false, false, "no answer in time"},
        {"a room model that keeps failing", "room_6_card4",
         R"({"package": "test.room", "classes": {"classRoomModel": "FailingRoomModel"}})", true, true, "keeps failing"},
    };
    // The room and the HUD are gone by then: without the lobby the player would face an empty room.
    const auto lobbies = count(BingoUIEvent::SHOW_LOBBY);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *lobbies = 0;
        // A file left by the case before would be loaded in place of the missing one this case may
        // need. Removing a file that is not there is no error.
        std::filesystem::remove(folder.path() / "table.json");
        if (c.writeConfig) writeTableConfig(c.config);
        answerLibraries = c.libraries;
        popups.clear();
        lines.clear();
        joins = 0;
        enter(c.room);
        // The limit is a number of 50 ms steps that covers the entry's own timeout, plus 20 steps,
        // or one second, to spare. A timeout of 10 s would give 200 + 20 = 220 steps. The
        // libraries that never answer need nearly all of it.
        const auto limit = static_cast<int>(CmdUIEnterRoom::ENTRY_TIMEOUT_SECONDS * 1000 / 50) + 20;
        EXPECT_TRUE(runUntil([&] { return errorPopups() > 0; }, limit, 50)) << ::testing::PrintToString(lines);
        EXPECT_EQ(errorPopups(), 1u);
        EXPECT_TRUE(logged(c.log)) << ::testing::PrintToString(lines);
        // These two counters are not reset between cases, so they are compared with each other:
        // whatever was raised so far has been lowered.
        EXPECT_EQ(*overlaysUp, *overlaysDown);
        EXPECT_EQ(joins, 0);
        EXPECT_FALSE(roomView());
        EXPECT_FALSE(injector().hasMapping<RoomModel>()) << "no half-built room stays mapped";
        // The trail is not cleared in this loop either, so the zero covers all the cases up to
        // this one.
        EXPECT_EQ(trailCount(BingoUIEvent::ACTION_COMPLETE_ROOM_ENTER), 0u);
        EXPECT_EQ(*lobbies, 1);
    }
    // The same room enters cleanly once its configuration is sound.
    answerLibraries = true;
    // The join count still stands at 0 from the last failed case, so only this entry can end the
    // wait.
    writeTableConfig("{}");
    enter("room_6_card4");
    EXPECT_TRUE(runUntil([&] { return joins > 0; }));
}

}  // namespace
}  // namespace bingo::testing
