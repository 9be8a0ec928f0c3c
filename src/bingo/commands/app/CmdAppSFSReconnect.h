#pragma once

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// Connects the game-server link again under the loading overlay; once the room list is back the
// room the player was in is entered again. A reconnect that gets no room list within MAX_DELAY
// of game ticks disconnects, so that the connection loss goes to the watchdog (and after its
// retries to the error popup); a room list that comes later still ends it, unless a newer
// reconnect has taken its place.
class CmdAppSFSReconnect : public BingoCommand {
public:
    static constexpr double MAX_DELAY = 5000;

    void execute() override;
    void timerListener(core::GameEvent& event) override;
    void cleanUp() override;

private:
    void sfsRoomsListListener();
    // Ends without a room entry, its overlay request lowered.
    void supersede();

    platform::events::ListenerId _roomListListener = 0;
    double _startedAt = -1;
    bool _done = false;
};

}  // namespace bingo
