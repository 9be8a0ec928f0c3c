/*
 * Defines what the rest of the program may ask of a game-server connector and stores the state
 * behind the answers. The virtual methods do nothing or return "none" until a subclass overrides
 * them, while the subclass fills the protected fields and calls the protected notifiers as its
 * connection moves on. Whether the user is playing is not stored but worked out from the two round
 * ids.
 */
#pragma once

#include "core/mvc/BaseService.h"
#include "core/services/sfs/SFSGameRoom.h"
#include "core/services/sfs/SFSLobby.h"
#include "platform/mvc/ClassRef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace core {

// The generic part of the game-server connector: the room lists, the two round ids and the times
// of the last message each way. Empty texts stand for "none".
class SFSConnectorBase : public BaseService {
public:
    virtual void init() {}
    // SFSProConnector creates rooms through this reference and casts them to SFSGameRoom, so an
    // override must name a class derived from it.
    virtual platform::mvc::ClassRef gameRoomClass() const { return platform::mvc::ClassRef::of<SFSGameRoom>(); }
    virtual platform::mvc::ClassRef lobbyRoomClass() const { return platform::mvc::ClassRef::of<SFSLobby>(); }
    virtual void connect(const std::string& url) { (void)url; }
    virtual std::shared_ptr<SFSGameRoom> currentRoom() const { return nullptr; }
    virtual void enterLobby() {}
    virtual std::string currentRoomId() const { return {}; }
    virtual std::string currentExtension() const { return {}; }
    virtual void disconnect() {}

    void cleanCurrentGameData();
    // This is the live list, which SFSProConnector empties and refills on a room list update, so
    // iterators into it do not outlast one.
    const std::vector<std::shared_ptr<SFSGameRoom>>& getAllRooms() const { return _rooms; }
    const std::vector<std::shared_ptr<SFSLobby>>& getLobbies() const { return _lobbies; }
    std::shared_ptr<SFSGameRoom> getRoom(const std::string& name) const;

    int userGameId() const { return _userGameId; }
    int currentGameId() const { return _currentGameId; }
    // The > -1 test keeps two unknown ids, -1 and -1, from counting as a match.
    bool isUserPlayingGame() const { return _userGameId > -1 && _userGameId == _currentGameId; }
    // With the current round at 41, a user id of 42 means waiting.
    bool isUserWaitingForNextGame() const { return _userGameId > -1 && _userGameId == _currentGameId + 1; }
    std::int64_t lastIncomingTime() const { return _lastIncomingTime; }
    std::int64_t lastOutgoingTime() const { return _lastOutgoingTime; }

protected:
    void loginSuccess();
    void roomJoinSuccess();
    void connectionSuccess();
    void connectionLost(std::int64_t lastIn, std::int64_t lastOut);
    void setOutGoingTime();
    void setIncomingTime();

    std::vector<std::shared_ptr<SFSLobby>> _lobbies;
    std::vector<std::shared_ptr<SFSGameRoom>> _rooms;
    int _userGameId = -1;
    int _currentGameId = -1;
    std::int64_t _lastIncomingTime = 0;
    std::int64_t _lastOutgoingTime = 0;
};

}  // namespace core
