#include <gtest/gtest.h>

#include "bingo/core/commands/BingoCommand.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/GameLoadFailEvent.h"
#include "bingo/events/HUDEvent.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/events/SalesEvent.h"
#include "bingo/events/TutorialEvent.h"
#include "core/events/GameErrorEvent.h"
#include "core/events/InAppPurchaseEvent.h"
#include "core/events/ViralPostEvent.h"
#include "core/mvc/ContextFixture.h"

namespace bingo {
namespace {

using platform::Value;
using platform::mvc::ClassRef;

TEST(GameEventTypesTest, FixedTypeEventsCarryTheirCodesInThePayload) {
    GameLoadFailEvent fail(GameLoadFailEvent::MSG_CONFIG);
    EXPECT_EQ(fail.type(), "GameLoadFailEvent.fail");
    EXPECT_EQ(fail.reason(), 2);
    EXPECT_TRUE(fail.eventData()->data().isNull());

    int calls = 0;
    AssetsCacheEvent cache(AssetsCacheEvent::TYPE_ROOM, [&] { ++calls; });
    EXPECT_EQ(cache.type(), "PopupAssetsCacheEvent.cache");
    EXPECT_EQ(cache.popupType(), 6);
    ASSERT_TRUE(cache.callback());
    cache.callback()->call();
    EXPECT_EQ(calls, 1);

    BingoViralEvent viral("9", Value(5));
    EXPECT_EQ(viral.type(), "BingoViralEvent.post");
    auto post = viral.post();
    ASSERT_TRUE(post);
    EXPECT_EQ(post->id(), "9");
    EXPECT_EQ(post->data().toInt(), 5);
    EXPECT_FALSE(post->key());
    EXPECT_EQ(post->maxCount(), 2147483647);

    core::GameErrorEvent error(core::GameErrorEvent::TYPE_NO_INTERNET, Value("ASSET_LOAD_FILE - a.png"));
    EXPECT_EQ(error.type(), "GameErrorEvent.error");
    EXPECT_EQ(error.errorData()->type(), 2);
    EXPECT_EQ(core::ViralPostEvent("6", std::string("roomEnter_3"), 1).post()->key().value(), "roomEnter_3");
}

TEST(GameEventTypesTest, PlainAndWrappedPayloadsReadTheSame) {
    HUDEvent plain(HUDEvent::HIDE_ICON, Value(11));
    HUDEvent wrapped(HUDEvent::HIDE_ICON, std::make_shared<core::EventDataVO>(Value(11)));
    EXPECT_EQ(plain.eventData()->data().toInt(), 11);
    EXPECT_EQ(wrapped.eventData()->data().toInt(), 11);
    TutorialEvent action(TutorialEvent::USER_ACTION, Value(TutorialEvent::ACTION_DAUB));
    EXPECT_EQ(action.eventData()->data().toString(), "actionDaub");
}

TEST(GameEventTypesTest, TypeStringsKeepTheirExceptions) {
    EXPECT_STREQ(PreloaderEvent::GAME_SETTINGS_LOAD, "PreloaderEvent.gameSettingsLoadComplete");
    EXPECT_STREQ(PreloaderEvent::GAME_SETTINGS_LOAD_COMPLETE, "PreloaderEvent.gameSettingsLoad");
    EXPECT_STREQ(BingoGameEvent::PLAY_SOUND, "BingoGameEvent.playNumberCallingVoice");
    EXPECT_STREQ(AdsEvent::ADMOB_STATIC, "AdsEvent.admobstatic");
    EXPECT_STREQ(SalesEvent::OPEN_SALES_POPUP, "SalesEvent.openSalesPopup");
    EXPECT_STREQ(core::InAppPurchaseEvent::PURCHASE, "InAppPurchaseEvent.makePurchase");
}

struct Ran {
    static inline std::vector<std::string> types;
};
class CmdRecord : public BingoCommand {
public:
    void execute() override {
        Ran::types.push_back(event->type());
        BingoCommand::execute();
    }
};

class GameEventMappingTest : public core::testing::ContextFixture {};

TEST_F(GameEventMappingTest, MappingsThatNameAClassIgnoreBaseEventsOfTheSameType) {
    Ran::types.clear();
    auto& map = *context->commandMap();
    map.mapEvent(BingoUIEvent::SHOW_LOBBY, ClassRef::of<CmdRecord>(), ClassRef::of<BingoUIEvent>());
    map.mapEvent(BingoEvent::CHECK_LOGIN_BONUS, ClassRef::of<CmdRecord>());
    dispatch(std::make_shared<BingoEvent>(BingoUIEvent::SHOW_LOBBY));
    dispatch(std::make_shared<BingoEvent>(BingoEvent::CHECK_LOGIN_BONUS));
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::SHOW_LOBBY));
    EXPECT_EQ(Ran::types, (std::vector<std::string>{"BingoEvent.checkLoginBonus", "BingoUIEvent.showLobby"}));
}

}  // namespace
}  // namespace bingo
