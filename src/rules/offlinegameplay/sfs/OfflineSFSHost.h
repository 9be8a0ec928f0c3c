#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Value.h"
#include "rules/offlinegameplay/sfs/OfflineSFSPattern.h"
#include "rules/offlinegameplay/sfs/OfflineSFSPlayerInfo.h"

namespace bingo {

class OfflineSFSRandom;
class OfflineSFSStore;
class OfflineSFSBingoGame;

// Everything the local game server needs of the app around it: the clock, the chance source,
// the client link and the real game server, the room and the player, the local stores and the
// few things it shows or logs. The app binds it to the context bus and its services; tests bind
// it to a virtual clock and recorders.
class OfflineSFSHost {
public:
    virtual ~OfflineSFSHost() = default;

    // Game-timer client time in ms.
    virtual double clientTime() const = 0;
    // Runs fn once after ms of client time.
    virtual void callLater(double ms, std::function<void()> fn) = 0;
    virtual OfflineSFSRandom& random() = 0;

    // A message {aevt, data} to the client's reply handlers, as if the room extension sent it.
    virtual void sendToClient(const platform::Value& envelope) = 0;
    // A request to the real game server.
    virtual void sendToServer(const std::string& code, const platform::Value& params) = 0;
    // The round's end, after its summary went out.
    virtual void raiseEndGame() = 0;

    // Settings id of the room being played ("1", "11", "16" ...).
    virtual std::string roomXmlId() const = 0;
    virtual std::vector<OfflineSFSPattern> roomPatterns() const = 0;
    // The room configuration of the room being played ({} for a room without one).
    virtual platform::Value roomConfig() const { return platform::Value::object(); }
    // The current game room's data ("bst_cldn_dly", "chips"); undefined when there is none.
    virtual platform::Value currentRoomData() const = 0;
    virtual OfflineSFSPlayerInfo player() const = 0;
    virtual bool offlineMode() const = 0;
    virtual bool tutorialSpecialRoomMode() const = 0;
    virtual std::string botPictureFolder() const = 0;

    // The app's shared store ("radudarove").
    virtual OfflineSFSStore& appStore() = 0;
    // A store of its own under that name, opened now.
    virtual std::shared_ptr<OfflineSFSStore> openStore(const std::string& name) = 0;

    virtual void logTutorialStep(const std::string& step) = 0;
    virtual void showFlyingText(const std::string& text) = 0;
    // The first-session round's hints on the game screen after a called number.
    virtual void runTutorialHints(const OfflineSFSBingoGame& game) = 0;
    // The first-session round has ended: its hints stop.
    virtual void stopTutorialHints() {}
    virtual void log(const std::string& line) = 0;
};

}  // namespace bingo
