#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::mvc {
class Injector;
}

namespace bingo {

class CmdAppSFSReconnect;
class CmdBackKeyHandler;

// What the game remembers for the app's whole life, across the contexts a reload starts again:
// the game root holds it and maps it into every context it starts. A context started without a
// root (a test's) gets one of its own on first use, so two games in one process share none of it.
class AppMemory {
public:
    // The context's memory, mapped into it first when it has none; without a context, one of the
    // caller's own.
    static std::shared_ptr<AppMemory> of(const std::shared_ptr<platform::mvc::Injector>& injector);

    struct Tutorial {
        // The special-room tutorial mode, set at start-up from the "tutorial_room" parameter.
        bool splRoomMode = false;
        // Set by the game summary command when the brand-new player's summary arrived.
        bool gameSummaryDone = false;
    };
    struct Lobby {
        // The tab the lobby opens on; none before the first lobby.
        int selectedIndex = -1;
        // The next room to open, named by a level-up that opens none; the next lobby turns to it
        // and clears it.
        std::optional<std::string> newUnlockedRoom;
        // The room remembered for each tab id.
        std::map<std::string, std::string> currentRoomIndex;
        // The lobby's first showing, after which its overlay lifts sooner.
        bool shown = false;
        // Asked for, the room not yet taken down: a reconnect's room list leaves the room to it.
        bool asked = false;
    };
    struct RoomEntry {
        // The latest room entry; an older one still running gives way to it.
        int currentEntryId = -1;
        // The room type whose model an entry is setting up, and how many entries that model started.
        std::string modelSetUpRoom;
        int modelRetries = 0;
        // How often each room type's files failed to load in a row.
        std::map<std::string, int> assetFailures;
    };
    struct Ads {
        // Set the first time the lobby considers an advert.
        bool appLaunchAdShown = false;
        // The card-buy adverts left, read from the parameters at the first trigger.
        std::optional<int> cardBuyAllowance;
    };

    struct Startup {
        // Start-ups in a row that ended in a load failure's quiet reload: once one has, the next
        // failure tells the player instead of reloading again behind the splash.
        int failedStarts = 0;
    };

    Tutorial tutorial;
    Startup startup;
    Lobby lobby;
    RoomEntry roomEntry;
    Ads ads;
    // The launch link of the app's last invocation, none until the app is invoked with one or
    // once it is claimed.
    std::optional<std::string> launchLink;
    // The buy-card screen's tooltip is due: a level-1 player's game summary arrived.
    bool showBuyCardTooltip = false;
    // The reconnect still waiting for its room list, so that a newer one can take its place.
    std::weak_ptr<CmdAppSFSReconnect> pendingReconnect;
    // The command whose exit popup is open.
    std::weak_ptr<CmdBackKeyHandler> exitGuard;
};

}  // namespace bingo
