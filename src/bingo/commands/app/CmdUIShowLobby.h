#pragma once

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// Takes the player to the lobby: under the loading overlay, clears the room and the HUD, joins the
// game server's lobby, puts a new lobby view on the game layer (mapped as LobbyView while it is
// up) with the full HUD, counts the lobby returns, and lifts the overlay after the entry delay,
// naming the advert moment of the app's launch or of a return to the lobby.
class CmdUIShowLobby : public BingoCommand {
public:
    static constexpr double START_DELAY_SECONDS = 0.4;
    // Seconds until the overlay lifts; shorter after the first lobby of the app's life.
    static constexpr double FIRST_ENTRY_DELAY_SECONDS = 4;
    static constexpr double LATER_ENTRY_DELAY_SECONDS = 1;
    static constexpr const char* LOBBY_SOUND_ID = "35";
    // Injector int: lobby displays in this context minus one.
    static constexpr const char* BACK_TO_LOBBY_COUNT = "backToLobbyCount";

    void execute() override;

private:
    void showLobby();
    void countLobbyReturn();
};

}  // namespace bingo
