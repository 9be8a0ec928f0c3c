#pragma once

#include <memory>

#include "platform/value/Value.h"

namespace bingo {

class OfflineSFSBingoGame;
class OfflineSFSHost;

// The hub of the local game server: owns the one current round, hands each diverted client
// command to its request handler and keeps the marker of a round in progress in the app's store.
// The app calls the on... operations from the context bus and the game timer.
class OfflineBingoSFSManager {
public:
    static constexpr const char* KEY_ACTIVE_GAME = "offlineSFSActiveGame";

    explicit OfflineBingoSFSManager(OfflineSFSHost& host);
    ~OfflineBingoSFSManager();
    OfflineBingoSFSManager(const OfflineBingoSFSManager&) = delete;
    OfflineBingoSFSManager& operator=(const OfflineBingoSFSManager&) = delete;

    // The decoded offline modes document.
    void setModesDocument(platform::Value document) { _modes = std::move(document); }

    // Drops the current round and sets up a new one for the player. allowResume carries on a
    // saved round of the room (room entry); a purchase starts afresh.
    void initNewGame(bool allowResume);
    OfflineSFSBingoGame* game() const { return _game.get(); }
    // A round id not given before by this server.
    int nextGameId() { return ++_lastGameId; }

    // SFSOfflineEvent.SEND_EXT_MSG {xtName, cmd, paramObj}.
    void onSendExtMsg(const platform::Value& message);
    // SFSOfflineEvent.ENTER_LOBBY.
    void onEnterLobby();
    // OfflineSFSEvent.END_GAME.
    void onEndGame();
    // BingoUIEvent.ACTION_COMPLETE_ROOM_ENTER.
    void onRoomEnterComplete();
    // BingoUIEvent.USER_BACK_TO_LOBBY.
    void onUserBackToLobby();
    // GameTimerEvent.TIMER.
    void onTick(double clientTime);
    // TutorialEvent.USER_ACTION.
    void onTutorialUserAction();

    void cleanUp();

private:
    void dropGame();
    void setMarker(const char* value, bool flush);

    OfflineSFSHost& _host;
    platform::Value _modes;
    std::shared_ptr<OfflineSFSBingoGame> _game;
    int _lastGameId = 0;
};

}  // namespace bingo
