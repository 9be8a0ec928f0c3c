/*
 * Drives a room model through entry, art loading, a round and clean-up, and checks the events and
 * messages that come out. The fixture builds the model through the injector, and enter() starts it
 * with a room's settings and a JSON configuration. Outcomes are read from event counters, from the
 * model's getters and from the list of sent messages. A second fixture plays the asset loader
 * itself: it records load requests and fires their success or failure callbacks by hand, so a test
 * decides the order of answers. That fixture also makes a new model for each entry while the tests
 * count failures across entries.
 */
#include <gtest/gtest.h>

#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/support/ModelsFixture.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/purcahse/PurchaseCallbackEventVO.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/TestEnvironment.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/utils/HttpLoads.h"
#include "core/utils/Log.h"
#include "support/LoopbackHttpServer.h"

namespace bingo::testing {
namespace {

using core::BingoSFSEvent;
using platform::Value;

// The order in SetUp matters: the classes the room depends on are mapped before the room is made,
// mapModels then gets the injector, and the finished room is mapped as a value so that later
// lookups yield this same instance.
class RoomModelTest : public ModelsFixture {
protected:
    void SetUp() override {
        ModelsFixture::SetUp();
        injector().mapClass<RoomModel>();
        injector().mapClass<PowerupMeterModel>();
        injector().mapClass<PatternsModel>();
        injector().mapClass<Pattern>();
        room = injector().getInstance<RoomModel>();
        room->mapModels(injector());
        injector().mapValue(room);
    }
    // Both arguments have defaults, so a bare enter() opens room_1_card4 with an empty
    // configuration. It can be called repeatedly on one model; each call runs init again.
    void enter(const std::string& sfsId = "room_1_card4", const std::string& config = "{}") {
        room->init(sfsId, settings->getRoomBySFSId(sfsId), parse(config));
    }

    std::shared_ptr<RoomModel> room;
};

TEST_F(RoomModelTest, InitWithoutAssetsCompletesAtOnceAndReadsTheRoom) {
    auto complete = count(BingoRoomEvent::MODEL_INIT_COMPLETE);
    auto loading = count(BingoEvent::LOADING_ANIMATION_ADD);
    // An absent list, an empty list and an object where a list is expected all count as no art.
    // Each of the three entries completes inside init, hence three completions and no loading
    // overlay.
    for (const char* config : {"{}", R"({"assets": []})", R"({"assets": {"id": "x"}})"}) {
        enter("room_1_card4", config);
        EXPECT_TRUE(room->cards().empty()) << config;
    }
    EXPECT_EQ(*complete, 3);
    EXPECT_EQ(*loading, 0);
    EXPECT_EQ(room->numCols(), 5);
    EXPECT_EQ(room->numRows(), 5);
    EXPECT_EQ(room->xp(), 2);
    EXPECT_EQ(room->xmlId(), "1");
    EXPECT_EQ(room->name(), "Classic Garden");
    EXPECT_EQ(room->rowCount(), 5);
    ASSERT_TRUE(room->powerup());
    ASSERT_TRUE(room->patterns());
    // Cell positions run down the columns of the 5 x 5 card, so 0 to 4 is the whole first column
    // and not a row. The second pattern steps by 6, one column and one row at a time, which makes
    // it the diagonal.
    EXPECT_EQ(room->patterns()->cellsList(), (std::vector<std::vector<int>>{{0, 1, 2, 3, 4}, {0, 6, 12, 18, 24}}));
    EXPECT_FALSE(room->hasHowToPlayPopup());
}

TEST_F(RoomModelTest, ConfigurationReplacesClassesAndNamesArt) {
    enter("room_1_card4",
          R"({"package": "com.torvik.bingo.models.room.card", "classes": {"classCardModel": "CardModel"},
        "howToPlayPopupAsset": "77", "newAssets": {"card": "SplCard"}})");
    // The configuration names a card class but no cell class, so the cell class falls back to its
    // default. A key that is in neither place gives an empty reference, not an error.
    EXPECT_EQ(room->getClass(RoomModel::CLASS_CARD_MODEL), platform::mvc::ClassRef::of<CardModel>());
    EXPECT_EQ(room->getClass(RoomModel::CLASS_CELL_MODEL), platform::mvc::ClassRef::of<CellModel>());
    EXPECT_TRUE(room->hasHowToPlayPopup());
    EXPECT_FALSE(room->getClass("noSuchKey"));

    auto complete = count(BingoRoomEvent::MODEL_INIT_COMPLETE);
    // A configured class that cannot be resolved stops the entry: the model does not fall back to
    // the default, and completion is not announced. The counter is made after the first, valid
    // entry so that its completion is not counted.
    enter("room_1_card4", R"({"package": "com.torvik.nowhere", "classes": {"classCardModel": "Ghost"}})");
    EXPECT_EQ(*complete, 0);
}

// A room configuration replaces only some classes: the rest come from these defaults, so each of
// them must name a class the game can make (a wrong one left the summary's collection popup out).
TEST_F(RoomModelTest, EveryDefaultClassCanBeMade) {
    enter();
    // Looking the keys up through getClass, and not through the name table alone, also proves that
    // each name resolves to a registered class that can be instantiated.
    for (const auto& [key, name] : RoomModel::defaultClassNames()) {
        const auto cls = room->getClass(key);
        EXPECT_TRUE(cls && cls.canCreate()) << key << " -> " << name;
    }
}

TEST_F(RoomModelTest, RoomArtLoadsBeforeTheModelCompletes) {
    std::vector<std::shared_ptr<core::LoadAssetEventVO>> requests;
    // This listener stands in for the loader. It keeps each request, so the test can answer it
    // later through the request's own callback, and nothing loads until then.
    context->eventDispatcher()->addEventListener(core::LoadAssetEvent::LOAD_CLASSES, [&](platform::events::Event& e) {
        requests.push_back(dynamic_cast<core::LoadAssetEvent&>(e).request());
    });
    auto complete = count(BingoRoomEvent::MODEL_INIT_COMPLETE);
    auto added = count(BingoEvent::LOADING_ANIMATION_ADD);
    auto removed = count(BingoEvent::LOADING_ANIMATION_REMOVE);
    enter("room_1_card4", R"({"newAssets": {"card": "SplCard"},
        "assets": [{"id": "51", "linkages": ["SplCard", "SplDauber"]}, {"id": "52", "linkages": ["SplBall"]}]})");
    // One request goes out per file, yet the loading overlay is added once for the whole set.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(*added, 1);
    const auto first = std::dynamic_pointer_cast<core::AssetClassesLoaderVO>(requests[0]->subVO);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->file, "51");
    EXPECT_EQ(first->linkageNames, (std::vector<std::string>{"SplCard", "SplDauber"}));

    // The answers come in reverse order on purpose. With the second file in and the first
    // outstanding, the model must still wait; it completes on the last answer, whichever file that
    // is. Each answer hands back the request's own data along with the names and the classes.
    requests[1]->loadCallback.call({parse(R"(["SplBall"])"), Value::array({Value("ball class")}), requests[1]->data});
    EXPECT_EQ(*complete, 0);
    requests[0]->loadCallback.call(
        {parse(R"(["SplCard","SplDauber"])"), Value::array({Value("card class"), Value(nullptr)}), requests[0]->data});
    EXPECT_EQ(*complete, 1);
    EXPECT_EQ(*removed, 1);
    const auto& loaded = room->loadedClasses();
    // Three linkages were asked for and two are stored. SplCard is filed under "card", the key
    // that newAssets gives it, and no longer under its own name. SplBall has no such key and keeps
    // its linkage name. SplDauber arrived as null and is left out, so asking for it yields a null
    // pointer.
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_TRUE(loaded.count("card"));
    EXPECT_TRUE(loaded.count("SplBall"));
    EXPECT_FALSE(loaded.count("SplCard"));
    EXPECT_EQ(room->getLoadedAsset("SplDauber"), nullptr);
}

TEST_F(RoomModelTest, CalledNumbersAndCardsOfTheRound) {
    enter();
    room->setCalledNumbers(key, parse("[5, 17, 33]"));
    // The same call arriving twice must leave one entry, so the list ends as 5, 17, 33, 7 with 7
    // at the end, in order of calling.
    room->setNewNumberCall(key, 7);
    room->setNewNumberCall(key, 7);
    auto numbers = room->calledNumbers();
    EXPECT_EQ(numbers, (std::vector<int>{5, 17, 33, 7}));
    // The local list is a copy, so changing it must not make the room believe that 99 was called.
    numbers.push_back(99);
    EXPECT_FALSE(room->hasNumberCalled(99));
    EXPECT_TRUE(room->hasNumberCalled(17));

    const auto record = parse(R"({"card_nums": [[1,2],[3,4]], "bhid_set1": [0,0,0,0], "bhid_set2": [0,0,0,0]})");
    // Cards must be added in index order without gaps. Index 1 is refused while the room is empty,
    // 0 is accepted, and 2 is refused because 1 comes next. Index 1 is then refused for a
    // different reason: its record lacks the hidden-value lists. A refused card leaves the count
    // at one.
    EXPECT_FALSE(room->addCard(key, 1, record));
    EXPECT_TRUE(room->addCard(key, 0, record));
    EXPECT_FALSE(room->addCard(key, 2, record));
    EXPECT_FALSE(room->addCard(key, 1, parse(R"({"card_nums": [[1]]})")));
    EXPECT_EQ(room->cards().size(), 1u);

    reply(BingoSFSEvent::ACK_BUY_CARD, R"({"status":1,"cards":3,"ur_game_id":4,"st_game_id":4})");
    EXPECT_EQ(room->cardsBought(), 3);
    // Clearing a round drops the cards, the called numbers and the purchase count together, so
    // nothing leaks into the next round.
    room->cleanCurrentGameData(key);
    EXPECT_TRUE(room->cards().empty());
    EXPECT_TRUE(room->calledNumbers().empty());
    EXPECT_EQ(room->cardsBought(), 0);

    const auto chart = room->getNumberChartData();
    ASSERT_EQ(chart.size(), 5u);
    // The chart has one list per column with 15 numbers each, so the third column runs from 2 * 15
    // + 1 = 31 to 45.
    EXPECT_EQ(chart[2].front(), 31);
    EXPECT_EQ(chart[2].back(), 45);
}

TEST_F(RoomModelTest, OnlyASuccessfulPurchaseRefreshesThePlayerData) {
    enter();
    // The first argument is the purchase status: 2 must send nothing, while 1 asks the server for
    // fresh player data.
    dispatch(std::make_shared<BingoGameEvent>(BingoGameEvent::PURCHASE_CALLBACK,
                                              std::make_shared<PurchaseCallbackEventVO>(2, "{}")));
    EXPECT_TRUE(sent.empty());
    dispatch(std::make_shared<BingoGameEvent>(BingoGameEvent::PURCHASE_CALLBACK,
                                              std::make_shared<PurchaseCallbackEventVO>(1, R"({"1":10})")));
    EXPECT_EQ(sent, (std::vector<std::string>{R"(rae15 {"value":"updateUserData"})"}));
}

TEST_F(RoomModelTest, CleanUpStopsCardsAndMeterOfARoundLeftMidway) {
    enter();
    // Position 1 carries booster 2, whose daub would make a live card send an instant-bingo claim.
    // That makes the later silence meaningful: it shows that the card stopped listening.
    ASSERT_TRUE(room->addCard(key, 0, parse(R"({"card_nums": [[1,2]], "bhid_set1": [0,0], "bhid_set2": [0,0],
        "all_booster": [{"type":0,"id":2,"pos":1}]})")));
    // The meter is fetched before cleanUp so that the test still holds it afterwards and can read
    // its state.
    const auto meter = room->powerup();
    room->cleanUp();
    reply(BingoSFSEvent::ACK_DAUB, R"({"cid":0,"pos":1,"booster":4,"daub_cntr":1})");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_IDLE);
    // A successful purchase normally sends a refresh request. After cleanUp it must not, which
    // shows that the room itself has also dropped its listeners.
    dispatch(std::make_shared<BingoGameEvent>(BingoGameEvent::PURCHASE_CALLBACK,
                                              std::make_shared<PurchaseCallbackEventVO>(1, "{}")));
    EXPECT_TRUE(sent.empty());
}

// A room whose art files fail, entered again and again as the game's enter-room command would.
class RoomArtFailureTest : public RoomModelTest {
protected:
    void SetUp() override {
        RoomModelTest::SetUp();
        // The server must be running before its URL goes into the root parameters, since the log
        // upload takes its target from there. The signature is a recognisable string so that a
        // test can look for it in the uploaded text.
        server.post("/full_log");
        server.start();
        env = coretest::TestEnvironment::install();
        auto params = Value::object();
        params.set("user_id", "42");
        params.set("user_sig", "session-signature-0123");
        params.set("flash_full_log", server.url("/full_log"));
        env->set("rootParams", params);
        context->eventDispatcher()->addEventListener(
            core::LoadAssetEvent::LOAD_CLASSES, [this](platform::events::Event& e) {
                // Throwing from the listener imitates a loader that cannot even take the request.
                // The exception surfaces inside the model's own dispatch, so init has to deal with
                // it.
                if (throwOnRequest) throw std::runtime_error("no loader");
                requests.push_back(dynamic_cast<core::LoadAssetEvent&>(e).request());
            });
        context->eventDispatcher()->addEventListener(BingoUIEvent::ENTER_ROOM, [this](platform::events::Event& e) {
            auto vo = dynamic_cast<core::GameEvent&>(e).eventDataAs<EnterRoomEventVO>();
            reentries.push_back(vo ? vo->roomType() : "?");
        });
        context->eventDispatcher()->addEventListener(
            core::PopupCreateEvent::CREATE, [this](platform::events::Event& e) {
                auto vo = dynamic_cast<core::PopupCreateEvent&>(e).vo();
                auto message = vo ? std::dynamic_pointer_cast<PopupVOGeneric>(vo->vo) : nullptr;
                popups.push_back(message && message->body ? *message->body : "?");
            });
    }
    // The environment is removed before the base fixture is taken down, the reverse of the order
    // in which SetUp built them.
    void TearDown() override {
        coretest::TestEnvironment::uninstall();
        RoomModelTest::TearDown();
    }

    // One entry of the room: a new model, two art files; the first file fails unless told.
    void entry(bool loads = false) {
        // Requests of an earlier entry must go first, because the check below expects exactly the
        // two of this entry.
        requests.clear();
        // instantiate makes a new model where getInstance could return a shared one. Repeated
        // failures are therefore spread over separate objects, and the count that limits them has
        // to outlive each one.
        auto model =
            std::dynamic_pointer_cast<RoomModel>(injector().instantiate(platform::mvc::ClassRef::of<RoomModel>()));
        ASSERT_TRUE(model);
        // Keeping each model lets a test inspect the latest one through models.back() after this
        // helper has returned.
        models.push_back(model);
        model->init(
            "room_2_card4", settings->getRoomBySFSId("room_2_card4"),
            parse(R"({"assets": [{"id": "51", "linkages": ["SplCard"]}, {"id": "52", "linkages": ["SplBall"]}]})"));
        // When the listener throws, nothing is recorded, so there are no callbacks to answer.
        if (throwOnRequest) return;
        ASSERT_EQ(requests.size(), 2u);
        if (loads) {
            requests[0]->loadCallback.call({parse(R"(["SplCard"])"), Value::array({Value("card")}), requests[0]->data});
        } else {
            requests[0]->failCallback.call({Value("Error in loading library - 51")});
        }
        // The second file answers well in both cases. After a failure of the first, this late
        // success must not complete the room.
        requests[1]->loadCallback.call({parse(R"(["SplBall"])"), Value::array({Value("ball")}), requests[1]->data});
    }
    std::vector<testsupport::LoopbackHttpServer::Recorded> uploads() {
        // Uploads run in the background, so the client is drained before the recorded requests are
        // read; otherwise an upload still under way could be missed.
        EXPECT_TRUE(testsupport::LoopbackHttpServer::drain(core::HttpLoads::httpClient()));
        return server.requests();
    }

    testsupport::LoopbackHttpServer server;
    std::shared_ptr<coretest::TestEnvironment> env;
    bool throwOnRequest = false;
    std::vector<std::shared_ptr<core::LoadAssetEventVO>> requests;
    std::vector<std::shared_ptr<RoomModel>> models;
    std::vector<std::string> reentries;
    std::vector<std::string> popups;
};

TEST_F(RoomArtFailureTest, AFailedFileReportsUploadsTheLogAndEntersTheRoomAgain) {
    auto complete = count(BingoRoomEvent::MODEL_INIT_COMPLETE);
    auto added = count(BingoEvent::LOADING_ANIMATION_ADD);
    auto removed = count(BingoEvent::LOADING_ANIMATION_REMOVE);
    entry();
    EXPECT_EQ(reentries, std::vector<std::string>{"room_2_card4"});
    EXPECT_EQ(*complete, 0) << "the other file's answer does not open a room whose art failed";
    EXPECT_EQ(*added, 1);
    EXPECT_EQ(*removed, 1) << "the loading overlay goes";
    EXPECT_TRUE(popups.empty());
    // The trace joins a fixed sentence with the loader's own message, so the log tells which file
    // failed.
    EXPECT_NE(core::Log::logTraces().find("Error in loading room assets. Error in loading library - 51"),
              std::string::npos);
    const auto sent = uploads();
    ASSERT_EQ(sent.size(), 1u);
    const auto data = sent[0].params.find("data");
    ASSERT_NE(data, sent[0].params.end());
    EXPECT_NE(data->second.find("Error in loading room assets."), std::string::npos);
    EXPECT_NE(data->second.find("&quot;linkages&quot;"), std::string::npos) << "the configuration is logged, escaped";
    // The signature is part of the parameters the program runs with, but must not appear in the
    // uploaded log.
    EXPECT_EQ(data->second.find("session-signature-0123"), std::string::npos);

    // The next entry loads: the room opens and the count of failures starts again.
    entry(true);
    // Both counters span the two entries: one completion in all, from the second, and still the
    // single re-entry that the first one caused.
    EXPECT_EQ(*complete, 1);
    EXPECT_EQ(reentries.size(), 1u);
    ASSERT_TRUE(models.back()->loadedClasses().count("SplCard"));
}

TEST_F(RoomArtFailureTest, ARoomThatNeverLoadsEndsInTheErrorPopup) {
    throwOnRequest = true;
    entry();
    throwOnRequest = false;
    EXPECT_EQ(reentries.size(), 1u) << "a request that cannot be issued counts as a failure";
    EXPECT_NE(core::Log::logTraces().find("Error in loading room assets. no loader"), std::string::npos);
    // The throwing entry was failure number one, so this loop adds the rest up to the limit. With
    // a limit of 3, for example, it runs twice, and three failures have then led to three
    // re-entries.
    for (int i = 1; i < RoomModel::MAX_ASSET_REENTRIES; ++i)
        entry();
    EXPECT_EQ(reentries.size(), static_cast<std::size_t>(RoomModel::MAX_ASSET_REENTRIES));
    EXPECT_TRUE(popups.empty());
    // One failure beyond the limit takes the other path: the popup appears and the room is not
    // entered again.
    entry();
    EXPECT_EQ(reentries.size(), static_cast<std::size_t>(RoomModel::MAX_ASSET_REENTRIES)) << "no further re-entry";
    EXPECT_EQ(popups, std::vector<std::string>{"Error in loading room assets."});
    // Each failed entry uploads its log once, including the one whose request threw and the one
    // that ended in the popup, hence the limit plus one.
    EXPECT_EQ(uploads().size(), static_cast<std::size_t>(RoomModel::MAX_ASSET_REENTRIES + 1));

    // The player may try again later: that try is entered again as the first was.
    for (int i = 0; i <= RoomModel::MAX_ASSET_REENTRIES; ++i)
        entry();
    // The popup resets the count, so this second series of limit + 1 failures repeats the first:
    // as many re-entries as the limit allows, then one more popup. Both totals double.
    EXPECT_EQ(reentries.size(), static_cast<std::size_t>(2 * RoomModel::MAX_ASSET_REENTRIES));
    EXPECT_EQ(popups.size(), 2u);
}

}  // namespace
}  // namespace bingo::testing
