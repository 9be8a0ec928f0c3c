#pragma once

#include "core/mvc/BaseService.h"
#include "core/services/sfs/BingoSFSProConnector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace core {

// The one way the app reaches the game server: owns the bingo connector, forwards send requests
// to it and exposes the current room, the round ids and the traffic times.
class SmartFoxConnector : public BaseService {
public:
    // params: the configuration address of the game-server client (the app parameter "sfs_url").
    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    void connect();
    void disconnect();
    void enterLobby();
    void sendExtMsg(const std::string& code, const platform::Value& params);
    void cleanCurrentGameData();

    std::shared_ptr<SFSGameRoom> currentRoom() const;
    std::vector<std::shared_ptr<SFSGameRoom>> getAllRooms() const;
    int userGameId() const { return _connector ? _connector->userGameId() : -100; }
    int currentGameId() const { return _connector ? _connector->currentGameId() : -1; }
    std::string currentRoomId() const { return _connector ? _connector->currentRoomId() : std::string(); }
    std::string currentExtension() const { return _connector ? _connector->currentExtension() : std::string(); }
    bool isUserPlayingGame() const { return _connector && _connector->isUserPlayingGame(); }
    bool isUserWaitingForNextGame() const { return _connector && _connector->isUserWaitingForNextGame(); }
    std::int64_t lastIncomingTime() const { return _connector ? _connector->lastIncomingTime() : 0; }
    std::int64_t lastOutgoingTime() const { return _connector ? _connector->lastOutgoingTime() : 0; }

    void cleanUp() override;

private:
    std::shared_ptr<BingoSFSProConnector> _connector;
    std::string _configUrl;
    std::vector<platform::events::ListenerId> _listeners;
};

}  // namespace core
