/*
 * Pins down what the rest of the game relies on in its events: the payload each constructor
 * builds, type strings that don't collide, and how a command mapping picks the events it reacts
 * to. The first tests build events and read them back directly. The last one sends events through
 * a real context and collects the types its commands saw in the static list Ran::types.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bingo/core/commands/BingoCommand.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/events/BingoCardEvent.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/GameLoadFailEvent.h"
#include "bingo/events/HUDEvent.h"
#include "bingo/events/LobbyEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/events/PowerupEvent.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/events/SalesEvent.h"
#include "bingo/events/TournamentEvent.h"
#include "bingo/events/TutorialEvent.h"
#include "core/events/GameErrorEvent.h"
#include "core/events/GameTimerEvent.h"
#include "core/events/InAppPurchaseEvent.h"
#include "core/events/ViralPostEvent.h"
#include "core/mvc/ContextFixture.h"

namespace bingo {
namespace {

using platform::Value;
using platform::mvc::ClassRef;

// These classes fix their own type string, so the constructor argument is a code or payload and
// not the type. The numbers are spelled out here, so renumbering a constant fails the test even if
// the code still compiles.
TEST(GameEventTypesTest, FixedTypeEventsCarryTheirCodesInThePayload) {
    GameLoadFailEvent fail(GameLoadFailEvent::MSG_CONFIG);
    EXPECT_EQ(fail.type(), "GameLoadFailEvent.fail");
    EXPECT_EQ(fail.reason(), 2);
    // The payload object exists even though no data was given; its data is null, so readers can
    // call data() without checking eventData() first.
    EXPECT_TRUE(fail.eventData()->data().isNull());

    // The counter shows that building the event doesn't run the callback: it is still 0 until
    // call() is made by hand, and 1 after it.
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
    // With just an id and data, the post has no key, and its maximum count is the largest 32-bit
    // int, which in practice is no limit.
    EXPECT_FALSE(post->key());
    EXPECT_EQ(post->maxCount(), 2147483647);

    core::GameErrorEvent error(core::GameErrorEvent::TYPE_NO_INTERNET, Value("ASSET_LOAD_FILE - a.png"));
    EXPECT_EQ(error.type(), "GameErrorEvent.error");
    // Two different things are called type: the event's is the string it is dispatched under, the
    // error data's is the numeric code.
    EXPECT_EQ(error.errorData()->type(), 2);
    EXPECT_EQ(core::ViralPostEvent("6", std::string("roomEnter_3"), 1).post()->key().value(), "roomEnter_3");
}

// A constructor given a bare Value wraps it, and one given a ready EventDataVO uses it as it is.
// If the second were wrapped again, data() would return something other than the 11 expected here.
TEST(GameEventTypesTest, PlainAndWrappedPayloadsReadTheSame) {
    HUDEvent plain(HUDEvent::HIDE_ICON, Value(11));
    HUDEvent wrapped(HUDEvent::HIDE_ICON, std::make_shared<core::EventDataVO>(Value(11)));
    EXPECT_EQ(plain.eventData()->data().toInt(), 11);
    EXPECT_EQ(wrapped.eventData()->data().toInt(), 11);
    TutorialEvent action(TutorialEvent::USER_ACTION, Value(TutorialEvent::ACTION_DAUB));
    // The action travels as data, so USER_ACTION is one bus type for different actions and a
    // listener has to look at the payload to tell them apart.
    EXPECT_EQ(action.eventData()->data().toString(), "actionDaub");
}

// Commands are bound to type strings on one bus: two kinds of event sharing a string would run
// each other's commands.
TEST(GameEventTypesTest, EveryBusEventTypeIsItsOwn) {
    // The list is kept by hand, so a new event type is covered after it has been added here.
    // Constants that are values inside a payload, such as ACTION_DAUB, don't belong in it because
    // nothing is dispatched under them.
    const std::vector<std::string> types = {
        BingoUIEvent::CACHE_ASSETS_CLASSES,
        BingoUIEvent::SHOW_LOBBY,
        BingoUIEvent::USER_BACK_TO_LOBBY,
        BingoUIEvent::ENTER_ROOM,
        BingoUIEvent::CLEAN_ROOM,
        BingoUIEvent::CLEAN_ROOM_COMPLETE,
        BingoUIEvent::ADD_HUD,
        BingoUIEvent::REMOVE_HUD,
        BingoUIEvent::SHOW_POPUP_COLLECTION,
        BingoUIEvent::ACTION_COMPLETE_ROOM_ENTER,
        BingoUIEvent::ACTION_COMPLETE_LOBBY_ENTER,
        BingoEvent::CHECK_LOGIN_BONUS,
        BingoEvent::CHECK_RETENTION_BONUS,
        BingoEvent::CHECK_FEED_REWARD,
        BingoEvent::LOADING_ANIMATION_ADD,
        BingoEvent::LOADING_ANIMATION_REMOVE,
        BingoEvent::SCREENSHOT_START,
        BingoEvent::SCREENSHOT_END,
        BingoEvent::SHOW_APP_UPDATE,
        BingoEvent::UPDATE_APP,
        BingoRoomEvent::ADD_BUY_CARD,
        BingoRoomEvent::REMOVE_BUY_CARD,
        BingoRoomEvent::ADD_GAMESCREEN,
        BingoRoomEvent::REMOVE_GAMESCREEN,
        BingoRoomEvent::ADD_CARDS_VIEWS,
        BingoRoomEvent::REMOVE_CARDS_VIEWS,
        BingoRoomEvent::MODEL_INIT_COMPLETE,
        BingoRoomEvent::CACHE_ROOM_SOUNDS,
        AdsEvent::TRIGGER_AD,
        AdsEvent::SHOW_AD,
        AdsEvent::CHARTBOOST_VIDEO,
        AdsEvent::CHARTBOOST_REWARDED_VIDEO,
        AdsEvent::CHARTBOOST_STATIC,
        AdsEvent::CHARTBOOST_MORE_APPS,
        AdsEvent::ADMOB_STATIC,
        AdsEvent::ADMOB_VIDEO,
        TutorialEvent::STEP_COMPLETE,
        TutorialEvent::USER_ACTION,
        PlayerEvent::CHANGE,
        PlayerEvent::GIFTS_UPDATE,
        PlayerEvent::ADD_REWARD,
        PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
        PlayerEvent::LOGIN_BONUS_TIMER_UPDATE,
        PlayerEvent::LEVEL_CHANGE,
        PreloaderEvent::GAME_SETTINGS_LOAD,
        PreloaderEvent::GAME_SETTINGS_LOAD_COMPLETE,
        PreloaderEvent::PROGRESS,
        PreloaderEvent::COMPLETE,
        PowerupEvent::UPDATE,
        PowerupEvent::COLLECT_CLICK,
        PowerupEvent::PLACE_ON_CARDS,
        BingoCardEvent::CELL_DAUB,
        BingoCardEvent::DRAW_5_CELL_DAUB,
        BingoCardEvent::BINGO_CALL,
        TournamentEvent::FREE_ENTRY_TIMER_UPDATE,
        TournamentEvent::FREE_ENTRY_READY,
        SalesEvent::OPEN_SALES_POPUP,
        SalesEvent::SALE_BOUGHT,
        LobbyEvent::LOAD_COMPLETE,
        LobbyEvent::NAVIGATE_TO_LOBBY_TYPE,
        HUDEvent::CLICK,
        HUDEvent::HIDE_ICON,
        BingoGameEvent::PLAY_SOUND,
        BingoGameEvent::PURCHASE_CALLBACK,
        PlayerStatChangeEvent::SET_VALUES,
        GameLoadFailEvent::FAIL,
        AssetsCacheEvent::CACHE,
        BingoViralEvent::POST,
        core::GameErrorEvent::ERROR,
        core::InAppPurchaseEvent::PURCHASE,
        core::ViralPostEvent::POST,
        core::GameEvent::CONTEXT_INIT_COMPLETE,
        core::GameEvent::RELOAD,
        core::GameEvent::REGISTER_FONTS,
        core::GameEvent::CLEANUP_FOR_CONTEXT_SHUTDOWN,
        core::GameEvent::LOG_ANALYTICS,
        core::GameEvent::LOG_ERROR,
        core::GameEvent::SHOW_GDPR,
        core::GameTimerEvent::TIMER,
    };
    // Two constants with the same text fall on one key and raise its count to 2. Counting, rather
    // than comparing the size of a set, lets the failure message print the string that clashes.
    std::map<std::string, int> uses;
    for (const auto& type : types)
        ++uses[type];
    for (const auto& [type, n] : uses)
        EXPECT_EQ(n, 1) << type;
}

// The command map creates the commands from their class, so the test holds no instance to ask. A
// static list is where they can leave their trace, and it has to be cleared before use because it
// outlives a test.
struct Ran {
    static inline std::vector<std::string> types;
};
class CmdRecord : public BingoCommand {
public:
    void execute() override {
        // Noted before the base class runs, so the entry is there whatever the base does with the
        // command afterwards.
        Ran::types.push_back(event->type());
        BingoCommand::execute();
    }
};

class GameEventMappingTest : public core::testing::ContextFixture {};

// A mapping may name an event class besides the type string. Then the string alone isn't enough,
// and an event of the base class with the same type passes by without running the command.
TEST_F(GameEventMappingTest, MappingsThatNameAClassIgnoreBaseEventsOfTheSameType) {
    Ran::types.clear();
    auto& map = *context->commandMap();
    // The third argument is the class filter. The second mapping leaves it out and so accepts a
    // plain BingoEvent.
    map.mapEvent(BingoUIEvent::SHOW_LOBBY, ClassRef::of<CmdRecord>(), ClassRef::of<BingoUIEvent>());
    map.mapEvent(BingoEvent::CHECK_LOGIN_BONUS, ClassRef::of<CmdRecord>());
    // This one has the right string but the wrong class and must leave no entry. If it did run,
    // "BingoUIEvent.showLobby" would come first in the list and appear twice, so the comparison
    // below checks both order and number.
    dispatch(std::make_shared<BingoEvent>(BingoUIEvent::SHOW_LOBBY));
    dispatch(std::make_shared<BingoEvent>(BingoEvent::CHECK_LOGIN_BONUS));
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::SHOW_LOBBY));
    EXPECT_EQ(Ran::types, (std::vector<std::string>{"BingoEvent.checkLoginBonus", "BingoUIEvent.showLobby"}));
}

}  // namespace
}  // namespace bingo
