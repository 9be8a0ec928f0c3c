#pragma once

#include <memory>
#include <string>

#include "bingo/core/commands/BingoCommand.h"
#include "core/ns/nsGameEnvSetter.h"
#include "core/ns/nsModelSetter.h"

namespace platform {
class Value;
}
namespace platform::display {
class DisplayObject;
}

namespace bingo {

// The end of start-up: loads the lobby background, then shows the first screen (the room that the
// parameters or the last round name, when a lobby lists it and it is no plain bingo room, else
// the lobby), fades the splash out, asks for the come-back bonus, queues the feed reward, sets
// the offline mode from the level and starts the tutorial and the game-server watchdog.
class CmdAppPreloaderComplete : public BingoCommand,
                                protected core::nsGameEnvSetter::Open,
                                protected core::nsModelSetter::Open {
public:
    static constexpr double SPLASH_FADE_SECONDS = 0.8;

    void execute() override;

    // The flat list of lobby room keys, lobbies in ascending "disp_order"; each lobby's decoded
    // "lobby_info" is stored back into it.
    static platform::Value buildLobbyRoomList(const platform::Value& lobbies);
    // The room to enter first, as {room_type, room_id}, or null for the lobby.
    static platform::Value firstRoom(const platform::Value& autoEntry, const platform::Value& lastPlayed,
                                     const platform::Value& roomList);

private:
    void lobbyBgArrived(const platform::Value& asset);
    void fadeOutSplash();
    void showFeedReward();
    void progress(int percent, const std::string& message);

    std::shared_ptr<platform::display::DisplayObject> _splash;
};

}  // namespace bingo
