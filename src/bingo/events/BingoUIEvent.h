/*
 * Gives the types of the events about the lobby, the room, the HUD and the popups one shared
 * spelling. The class holds no data of its own: the inherited GameEvent constructors take the type
 * and, where there is one, the payload.
 */
#pragma once

#include "core/events/GameEvent.h"

namespace bingo {

// The inherited constructors take the type from the caller, so nothing here ties an event to one
// of these constants.
class BingoUIEvent : public core::GameEvent {
public:
    static constexpr const char* CACHE_ASSETS_CLASSES = "BingoUIEvent.cacheAssetsClasses";
    static constexpr const char* SHOW_LOBBY = "BingoUIEvent.showLobby";
    static constexpr const char* USER_BACK_TO_LOBBY = "BingoUIEvent.userBackToLobby";
    static constexpr const char* ENTER_ROOM = "BingoUIEvent.enterRoom";
    static constexpr const char* CLEAN_ROOM = "BingoUIEvent.cleanRoom";
    static constexpr const char* CLEAN_ROOM_COMPLETE = "BingoUIEvent.cleanRoomComplete";
    static constexpr const char* ADD_HUD = "BingoUIEvent.addHUD";
    static constexpr const char* REMOVE_HUD = "BingoUIEvent.removeHUD";
    static constexpr const char* SHOW_POPUP_COLLECTION = "BingoUIEvent.showPopupCollection";
    static constexpr const char* ACTION_COMPLETE_ROOM_ENTER = "BingoUIEvent.actionCompleteRoomEnter";
    static constexpr const char* ACTION_COMPLETE_LOBBY_ENTER = "BingoUIEvent.actionCompleteLobbyEnter";

    using GameEvent::GameEvent;
};

}  // namespace bingo
