#include <gtest/gtest.h>

#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/support/ModelsFixture.h"
#include "bingo/vo/purcahse/PurchaseCallbackEventVO.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"

namespace bingo::testing {
namespace {

using core::BingoSFSEvent;
using platform::Value;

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
    void enter(const std::string& sfsId = "room_1_card4", const std::string& config = "{}") {
        room->init(sfsId, settings->getRoomBySFSId(sfsId), parse(config));
    }

    std::shared_ptr<RoomModel> room;
};

TEST_F(RoomModelTest, InitWithoutAssetsCompletesAtOnceAndReadsTheRoom) {
    auto complete = count(BingoRoomEvent::MODEL_INIT_COMPLETE);
    auto loading = count(BingoEvent::LOADING_ANIMATION_ADD);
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
    EXPECT_EQ(room->patterns()->cellsList(), (std::vector<std::vector<int>>{{0, 1, 2, 3, 4}, {0, 6, 12, 18, 24}}));
    EXPECT_FALSE(room->hasHowToPlayPopup());
}

TEST_F(RoomModelTest, ConfigurationReplacesClassesAndNamesArt) {
    enter("room_1_card4", R"({"package": "com.torvik.bingo.models.room.card", "classes": {"classCardModel": "CardModel"},
        "howToPlayPopupAsset": "77", "newAssets": {"card": "SplCard"}})");
    EXPECT_EQ(room->getClass(RoomModel::CLASS_CARD_MODEL), platform::mvc::ClassRef::of<CardModel>());
    EXPECT_EQ(room->getClass(RoomModel::CLASS_CELL_MODEL), platform::mvc::ClassRef::of<CellModel>());
    EXPECT_TRUE(room->hasHowToPlayPopup());
    EXPECT_FALSE(room->getClass("noSuchKey"));

    auto complete = count(BingoRoomEvent::MODEL_INIT_COMPLETE);
    enter("room_1_card4", R"({"package": "com.torvik.nowhere", "classes": {"classCardModel": "Ghost"}})");
    EXPECT_EQ(*complete, 0);
}

TEST_F(RoomModelTest, RoomArtLoadsBeforeTheModelCompletes) {
    std::vector<std::shared_ptr<core::LoadAssetEventVO>> requests;
    context->eventDispatcher()->addEventListener(core::LoadAssetEvent::LOAD_CLASSES, [&](platform::events::Event& e) {
        requests.push_back(dynamic_cast<core::LoadAssetEvent&>(e).request());
    });
    auto complete = count(BingoRoomEvent::MODEL_INIT_COMPLETE);
    auto added = count(BingoEvent::LOADING_ANIMATION_ADD);
    auto removed = count(BingoEvent::LOADING_ANIMATION_REMOVE);
    enter("room_1_card4", R"({"newAssets": {"card": "SplCard"},
        "assets": [{"id": "51", "linkages": ["SplCard", "SplDauber"]}, {"id": "52", "linkages": ["SplBall"]}]})");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(*added, 1);
    const auto first = std::dynamic_pointer_cast<core::AssetClassesLoaderVO>(requests[0]->subVO);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->file, "51");
    EXPECT_EQ(first->linkageNames, (std::vector<std::string>{"SplCard", "SplDauber"}));

    requests[1]->loadCallback.call({parse(R"(["SplBall"])"), Value::array({Value("ball class")}), requests[1]->data});
    EXPECT_EQ(*complete, 0);
    requests[0]->loadCallback.call({parse(R"(["SplCard","SplDauber"])"), Value::array({Value("card class"), Value(nullptr)}),
                                    requests[0]->data});
    EXPECT_EQ(*complete, 1);
    EXPECT_EQ(*removed, 1);
    const auto& loaded = room->loadedClasses();
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_TRUE(loaded.count("card"));
    EXPECT_TRUE(loaded.count("SplBall"));
    EXPECT_FALSE(loaded.count("SplCard"));
    EXPECT_EQ(room->getLoadedAsset("SplDauber"), nullptr);
}

TEST_F(RoomModelTest, CalledNumbersAndCardsOfTheRound) {
    enter();
    room->setCalledNumbers(key, parse("[5, 17, 33]"));
    room->setNewNumberCall(key, 7);
    room->setNewNumberCall(key, 7);
    auto numbers = room->calledNumbers();
    EXPECT_EQ(numbers, (std::vector<int>{5, 17, 33, 7}));
    numbers.push_back(99);
    EXPECT_FALSE(room->hasNumberCalled(99));
    EXPECT_TRUE(room->hasNumberCalled(17));

    const auto record = parse(R"({"card_nums": [[1,2],[3,4]], "bhid_set1": [0,0,0,0], "bhid_set2": [0,0,0,0]})");
    EXPECT_FALSE(room->addCard(key, 1, record));
    EXPECT_TRUE(room->addCard(key, 0, record));
    EXPECT_FALSE(room->addCard(key, 2, record));
    EXPECT_FALSE(room->addCard(key, 1, parse(R"({"card_nums": [[1]]})")));
    EXPECT_EQ(room->cards().size(), 1u);

    reply(BingoSFSEvent::ACK_BUY_CARD, R"({"status":1,"cards":3,"ur_game_id":4,"st_game_id":4})");
    EXPECT_EQ(room->cardsBought(), 3);
    room->cleanCurrentGameData(key);
    EXPECT_TRUE(room->cards().empty());
    EXPECT_TRUE(room->calledNumbers().empty());
    EXPECT_EQ(room->cardsBought(), 0);

    const auto chart = room->getNumberChartData();
    ASSERT_EQ(chart.size(), 5u);
    EXPECT_EQ(chart[2].front(), 31);
    EXPECT_EQ(chart[2].back(), 45);
}

TEST_F(RoomModelTest, OnlyASuccessfulPurchaseRefreshesThePlayerData) {
    enter();
    dispatch(std::make_shared<BingoGameEvent>(BingoGameEvent::PURCHASE_CALLBACK,
                                              std::make_shared<PurchaseCallbackEventVO>(2, "{}")));
    EXPECT_TRUE(sent.empty());
    dispatch(std::make_shared<BingoGameEvent>(BingoGameEvent::PURCHASE_CALLBACK,
                                              std::make_shared<PurchaseCallbackEventVO>(1, R"({"1":10})")));
    EXPECT_EQ(sent, (std::vector<std::string>{R"(rae15 {"value":"updateUserData"})"}));
}

TEST_F(RoomModelTest, CleanUpStopsCardsAndMeterOfARoundLeftMidway) {
    enter();
    ASSERT_TRUE(room->addCard(key, 0, parse(R"({"card_nums": [[1,2]], "bhid_set1": [0,0], "bhid_set2": [0,0],
        "all_booster": [{"type":0,"id":2,"pos":1}]})")));
    const auto meter = room->powerup();
    room->cleanUp();
    reply(BingoSFSEvent::ACK_DAUB, R"({"cid":0,"pos":1,"booster":4,"daub_cntr":1})");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_IDLE);
    dispatch(std::make_shared<BingoGameEvent>(BingoGameEvent::PURCHASE_CALLBACK,
                                              std::make_shared<PurchaseCallbackEventVO>(1, "{}")));
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace bingo::testing
