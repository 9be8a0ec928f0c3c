/*
 * Packs a step or screen name, an optional value and optional JSON into one UserAnalyticsEventVO
 * under a fixed event type. A listener registers for LOG_EVENT alone and reads the parts through
 * the getters, which all go through analyticsData() to that one payload.
 */
#pragma once

#include "bingo/events/BingoEvent.h"
#include "bingo/vo/logger/UserAnalyticsEventVO.h"

namespace bingo {

// One funnel step or screen view; the type is always LOG_EVENT and the names below are payload
// values (eventType), never event types.
class UserAnalyticsEvent : public BingoEvent {
public:
    // The only string here to register a listener with.
    static constexpr const char* LOG_EVENT = "UserAnalyticsEvent.logEvent";

    // The values are the names that travel in the payload, and they can differ from the constants'
    // names: EVENT_FIRST_SESSION_AFTER_INSTAL sends "FRESH_INSTAL".
    static constexpr const char* EVENT_APP_PARAMS_LOAD = "APP_PARAMS_LOAD";
    static constexpr const char* EVENT_LOGIN = "LOGIN";
    static constexpr const char* EVENT_CONFIG_LOAD = "CONFIG_LOAD";
    static constexpr const char* EVENT_USER_DATA_LOAD = "USER_DATA_LOAD";
    static constexpr const char* EVENT_FIRST_SESSION_AFTER_INSTAL = "FRESH_INSTAL";
    static constexpr const char* EVENT_SFS_CONNECTED = "SFS_CONNECTED";
    static constexpr const char* EVENT_LOBBY_LOAD = "LOBBY_LOAD";
    static constexpr const char* EVENT_TUTORIAL_WATCH = "TUTORIAL_WATCH";
    static constexpr const char* EVENT_TUTORIAL_SKIP = "TUTORIAL_SKIP";
    static constexpr const char* EVENT_ROOM_ENTER = "ROOM_ENTER";
    static constexpr const char* EVENT_CARD_BUY = "CARD_BUY";
    static constexpr const char* EVENT_BINGO = "BINGO";
    static constexpr const char* EVENT_LEVEL_UP = "LEVEL_UP";
    static constexpr const char* EVENT_RECONNECT = "RECONNECT";
    static constexpr const char* EVENT_RELOAD = "RELOAD";
    // Screen names have no marker in the payload that sets them apart from the steps above; only
    // the text itself tells which kind it is.
    static constexpr const char* SCREEN_SPLASH = "SplashScreen";
    static constexpr const char* SCREEN_LOGIN_OPTION = "LoginOptions";
    static constexpr const char* SCREEN_LOBBY = "Lobby";
    static constexpr const char* SCREEN_WELCOME = "WelcomeScreen";
    static constexpr const char* SCREEN_TURORIAL = "Tutorial";
    static constexpr const char* SCREEN_HOW_TO_PLAY = "HowToPlay";
    static constexpr const char* SCREEN_PURCHASE = "Purcahse";
    static constexpr const char* SCREEN_RAN_OUT_OF_CHIPS = "RanOutOfChips";
    static constexpr const char* SCREEN_RAN_OUT_OF_COINS = "RanOutOfCoins";
    static constexpr const char* SCREEN_RAN_OUT_OF_BOOSTERS = "RanOutOfBoosters";
    static constexpr const char* SCREEN_RAN_OUT_OF_KEYS = "RanOutOfKeys";

    // Only the name is required. For example, UserAnalyticsEvent(EVENT_LEVEL_UP, "7") gives the
    // eventType "LEVEL_UP", the eventValue "7" and a null json.
    explicit UserAnalyticsEvent(std::string eventType, std::string eventValue = "",
                                platform::Value json = platform::Value(nullptr))
        : BingoEvent(LOG_EVENT, std::make_shared<UserAnalyticsEventVO>(std::move(eventType), std::move(eventValue),
                                                                       std::move(json))) {}

    std::shared_ptr<UserAnalyticsEventVO> analyticsData() const { return eventDataAs<UserAnalyticsEventVO>(); }
    // This getter and the two below use the payload without a null check; they can, because the
    // constructor creates one for every event it builds.
    std::string eventType() const { return analyticsData()->eventType(); }
    std::string eventValue() const { return analyticsData()->eventValue(); }
    platform::Value json() const { return analyticsData()->json(); }
};

}  // namespace bingo
