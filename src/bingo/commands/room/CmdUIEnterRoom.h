#pragma once

#include <memory>
#include <string>

#include "bingo/core/commands/BingoCommand.h"
#include "bingo/models/AppMemory.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/mvc/BusListeners.h"
#include "core/ns/nsViewSetter.h"
#include "platform/tween/Tween.h"
#include "platform/value/Value.h"

namespace bingo {

class RoomModel;
class RoomView;

// Takes the player into a room in one chain: the old screen is cleaned, the shared room art and
// the room's configuration load, the round commands and the room's classes are mapped, the room
// model and view are built, the game-server room is joined and, when the reply allows it, the
// buy-card screen opens. A newer entry stops an older one that has not joined yet. An entry that
// cannot go on (unknown room, unknown class, a load that fails or never answers) ends with the
// loading overlay lowered and the error popup; a room model that keeps asking to enter its room
// again is given up after a few tries.
class CmdUIEnterRoom : public BingoCommand, private core::nsViewSetter::Open {
public:
    static constexpr const char* KILL_ROOM_ENTER_CMD = "CmdUIEnterRoom.killRoomEnterCmd";
    static constexpr double CLEAN_DELAY_SECONDS = 0.2;
    // From the request to the join reply.
    static constexpr double ENTRY_TIMEOUT_SECONDS = 30;
    // Entries of one room that a room model may start again while it is being set up.
    static constexpr int MAX_MODEL_RETRIES = 2;
    static constexpr const char* ASSET_ROOM_LIBRARY = "22";
    static constexpr const char* ASSET_BUY_CARD_LIBRARY = "23";
    static constexpr const char* LOBBY_VIEW_CLASS = "com.torvik.bingo.view.lobby::LobbyView";
    static constexpr const char* ERROR_POPUP_TITLE = "Oops!";
    static constexpr const char* ERROR_POPUP_BODY = "The room could not be opened.\nPlease try again.";

    CmdUIEnterRoom();

    void execute() override;
    void cleanUp() override;

private:
    void cleanRoomComplete();
    void librariesLoaded();
    void configLoaded(const platform::Value& config);
    void modelInitComplete();
    void roomJoined(const platform::Value& reply);
    void loadRoomBackground();
    void stop();
    void fail(const std::string& reason);
    // Stops listening and waiting; lowers the overlay this entry raised and drops a room model
    // it mapped without building its room view (the room clean-up removes a room with a view).
    void finish();
    bool mapRoundCommands();
    bool mapConfigClasses(const platform::Value& config);
    std::weak_ptr<CmdUIEnterRoom> weakSelf();

    // The app's record of room entries, shared by every entry.
    AppMemory::RoomEntry& entries();

    std::shared_ptr<AppMemory> _memory;
    int _id;
    bool _cleaned = false;
    bool _overlayRaised = false;
    // This entry's model is mapped as the room's, and whether its room view is built.
    bool _modelMapped = false;
    bool _viewBuilt = false;
    std::shared_ptr<EnterRoomEventVO> _request;
    platform::Value _settingsRoom = platform::Value(nullptr);
    std::shared_ptr<RoomModel> _model;
    core::BusListeners _listeners;
    platform::events::ListenerId _killListener = 0;
    platform::events::ListenerId _cleanListener = 0;
    platform::events::ListenerId _modelListener = 0;
    platform::events::ListenerId _joinListener = 0;
    platform::tween::TweenPtr _cleanCall;
    platform::tween::TweenPtr _timeout;
};

}  // namespace bingo
