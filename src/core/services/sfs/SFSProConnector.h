#pragma once

#include "core/services/sfs/SFSConnectorBase.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/gameserver/GameServerClient.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core {

// The connector proper: owns the one game-server client, logs in to the zone, sorts the room list
// into game rooms and lobbies, joins rooms through the zone extension and routes the extension
// responses to per-code handlers.
class SFSProConnector : public SFSConnectorBase {
public:
    static constexpr const char* ZONE = "bingo";
    static constexpr const char* ZONE_EXTENSION = "BingoZoneExt";
    // The environment key of the zone's login password, a build setting.
    static constexpr const char* KEY_ZONE_PASSWORD = "sfsZonePassword";
    static constexpr const char* KEY_DYNAMIC_SFS_ROOM_ID = "dynamicSFSRoomId";

    using Handler = std::function<void(const platform::Value& payload)>;

    void init() override;
    void connect(const std::string& url) override;
    void disconnect() override;
    void enterLobby() override;
    std::shared_ptr<SFSGameRoom> currentRoom() const override { return getRoom(_currentRoomId); }
    std::string currentRoomId() const override { return _currentRoomId; }
    std::string currentExtension() const override { return _currentExtension; }
    void cleanUp() override;

    void joinRoom(const std::string& roomType, int roomId);
    virtual void sendExtMsg(const std::string& code, const platform::Value& params);
    int dynamicSFSRoomId() const { return _dynamicSFSRoomId; }

    // The payload of a server message: its "data", unless that is absent, null, false, 0 or
    // empty text, else the whole data object.
    static platform::Value payloadOf(const platform::Value& data);
    // Replaces text values that start with "{" or "[" by their JSON decoding, at any depth; the
    // free text of other players (chat lines, names, picture addresses) stays text.
    static void decodePayload(const platform::Value& payload);

protected:
    virtual void addRemoveSFSListeners(bool add);
    // Server messages: the routing of the network path.
    virtual void onExtensionResponse(const platform::Value& data);
    // Whether a message's "st_game_id" may move the current game id.
    virtual bool acceptsServerRoundIds() const { return true; }
    // Steps shared by the network and the local path: pick the handler, the payload and the round id.
    void route(const platform::Value& data, bool decode, bool takeRoundId);
    void setHandler(const std::string& code, Handler handler, bool add);
    // The room information update of the current game room, then ROOM_INFO_UPDATE.
    void updateRoomInfo(const platform::Value& payload);

    std::shared_ptr<platform::net::gameserver::GameServerClient> _client;

private:
    void onConnection(platform::net::gameserver::GameServerEvent& notice);
    void onRoomListUpdate(platform::net::gameserver::GameServerEvent& notice);
    void sortRoom(const std::shared_ptr<platform::net::gameserver::Room>& room);
    void onJoinReply(const platform::Value& payload);

    std::string _zoneExtension = ZONE_EXTENSION;
    std::string _currentExtension = ZONE_EXTENSION;
    std::map<std::string, Handler> _extensionResponseHanderlsMap;
    std::string _currentRoomId;
    int _dynamicSFSRoomId = -1;
    std::vector<platform::events::ListenerId> _clientListeners;
    std::vector<platform::events::ListenerId> _busListeners;
    std::uint64_t _poller = 0;
};

}  // namespace core
