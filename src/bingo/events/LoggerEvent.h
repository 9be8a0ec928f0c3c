/*
 * Wraps one analytics record in an event with a fixed type. The constructor passes LOG_EVENT and
 * the payload to BingoEvent and keeps the record's name in the event itself, so a listener
 * registers once, for LOG_EVENT, and then tells the records apart by eventName() and reads the
 * details from loggerData().
 */
#pragma once

#include "bingo/events/BingoEvent.h"
#include "bingo/vo/logger/LoggerEventVO.h"

namespace bingo {

// One named game event for the analytics record; the type is always LOG_EVENT and the names
// below are values of eventName.
class LoggerEvent : public BingoEvent {
public:
    static constexpr const char* LOG_EVENT = "LoggerEvent.logEvent";

    // These go in as the constructor's first argument. For example, LoggerEvent(TYPE_LEVEL_UP, vo)
    // has the type "LoggerEvent.logEvent" and the eventName "levelUp", so a listener registered
    // for "levelUp" would not be called by it.
    static constexpr const char* TYPE_USER_INSTALL = "userInstall";
    static constexpr const char* TYPE_TUTORIAL = "tutorial";
    static constexpr const char* TYPE_ENTER_ROOM = "enterRoom";
    static constexpr const char* TYPE_CARD_BUY = "cardBuy";
    static constexpr const char* TYPE_GAME_SUMMARY = "gameSummary";
    static constexpr const char* TYPE_CHEST_UNLOCK = "chestUnlock";
    static constexpr const char* TYPE_STORE_PURCHASE = "storePurchase";
    static constexpr const char* TYPE_COLLECTION_COMPLETE = "collectionComplete";
    static constexpr const char* TYPE_ACHIEVEMENT_COMPLETE = "achievementComplete";
    static constexpr const char* TYPE_LOGIN_BONUS = "loginBonus";
    static constexpr const char* TYPE_COMEBACK_REWARD = "comebackReward";
    static constexpr const char* TYPE_VIRAL = "viral";
    static constexpr const char* TYPE_TOURNAMENT_WON = "tournamentWon";
    static constexpr const char* TYPE_MINIGAME_SPENT = "minigameSpent";
    static constexpr const char* TYPE_MINIGAME_WON = "minigameWon";
    static constexpr const char* TYPE_LEVEL_UP = "levelUp";
    static constexpr const char* TYPE_NEW_SESSION = "newSession";
    static constexpr const char* TYPE_RECONNECT_POPUP = "reconnectPopup";
    static constexpr const char* TYPE_RELOAD_POPUP = "reloadPopup";
    static constexpr const char* TYPE_LOADING_PROGRESS = "loadingProgress";
    static constexpr const char* TYPE_XP_1 = "xp1";
    static constexpr const char* TYPE_LOBBY_LOADED = "lobbyLoaded";
    static constexpr const char* TYPE_REPORT_ISSUE = "reportIssue";
    static constexpr const char* TYPE_GIFT_COLLECT = "giftCollect";
    static constexpr const char* TYPE_WALL_POST_COLLECT = "wallPostCollect";
    static constexpr const char* TYPE_BINGO = "bingo";
    static constexpr const char* TYPE_CARNIVAL_CARD_BUY = "carnivalCardBuy";
    static constexpr const char* TYPE_CARNIVAL_GAME_SUMMARY = "carnivalGameSummary";
    static constexpr const char* TYPE_CARNIVAL_COLLECTIONS = "carnivalCollections";

    // The name is taken as it comes, with no check against the list above, and the payload may be
    // null.
    LoggerEvent(std::string eventName, std::shared_ptr<LoggerEventVO> payload)
        : BingoEvent(LOG_EVENT, std::move(payload)),
          _eventName(std::move(eventName)) {}

    // The reference points into the event, so copy the text if it must outlive it.
    const std::string& eventName() const { return _eventName; }
    // Null when the event was made without a logger payload.
    std::shared_ptr<LoggerEventVO> loggerData() const { return eventDataAs<LoggerEventVO>(); }

private:
    std::string _eventName;
};

}  // namespace bingo
