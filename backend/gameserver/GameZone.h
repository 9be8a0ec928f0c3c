#pragma once

#include "backend/gameserver/BingoRoomExtension.h"
#include "backend/gameserver/GameRoomSettings.h"
#include "backend/gameserver/GameServerOptions.h"
#include "backend/gameserver/LocalRoundBounds.h"
#include "backend/gameserver/RoomThread.h"
#include "backend/gameserver/SerialBingoRules.h"
#include "platform/net/gameserver/ExtensionMessage.h"
#include "platform/net/gameserver/Room.h"
#include "rules/services/sfs/SFSProConstants.h"

#include <asio.hpp>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace backend {

// The zone "bingo": its users, its rooms (one lobby and the game rooms of the settings document)
// and the zone extension "BingoZoneExt", through which users join game rooms. Runs on the game
// server's thread; each game room's extension runs on the room thread it was given, and the zone
// hands it the messages of its users there.
//
// A user moving between rooms leaves the old room on that room's thread; once it has, the join
// (the zone's answers, then the room's own news) goes out on the new room's thread, and only once
// that is done does the zone count the move as over. The zone's room list and the user's room
// change at once, on its own thread; what the user sends meanwhile waits with the zone and follows
// in order, to the new room.
class GameZone {
public:
    static inline const std::string ZONE_EXTENSION = "BingoZoneExt";
    static inline const std::string LOBBY_NAME = core::SFSProConstants::ROOM_LOBBY;
    static constexpr int COUNTS_DELAY_MS = 200;

    using Sender = std::function<void(int sessionId, const std::string& text)>;
    // One text to many sessions, handed over once.
    using Broadcaster = std::function<void(const std::vector<int>& sessionIds, const std::string& text)>;
    using Closer = std::function<void(int sessionId, const std::string& reason)>;
    // On a room thread: one text to many sessions, handed over from that thread.
    using RoomSender =
        std::function<void(RoomThread& from, const std::vector<int>& sessionIds, const std::string& text)>;

    // roomThreads (at least one) take the game rooms in turn as the rooms are made; they outlive
    // the zone, and no longer run when it ends. A room is handed to its thread, not shared: the
    // zone owns it and its extension, and the work it gives the thread names the extension by
    // reference, since the thread stops before the zone ends.
    GameZone(asio::io_context& io, const GameServerOptions& options, Sender send, Broadcaster sendAll, Closer close,
             std::vector<RoomThread*> roomThreads, RoomSender roomSend);

    // Checks zone, zone password and the player's session signature; gives the refusal reason, or
    // none once the user is in. A player logged in already loses the earlier session.
    std::optional<std::string> login(int sessionId, const std::string& zone, const std::string& name,
                                     const std::string& password);
    bool isLoggedIn(int sessionId) const { return users_.count(sessionId) > 0; }
    void sendRoomList(int sessionId);
    // The server's own join, for lobbies only.
    void joinLobby(int sessionId, int roomId);
    void onExtension(int sessionId, const platform::net::gameserver::ExtensionMessage& message);
    void sessionClosed(int sessionId);
    // A push notification to every session of the player with that user name, as the extension
    // response PUSH_CODE {title, message, custom}; answers how many sessions it reached.
    static inline const std::string PUSH_CODE = core::SFSProConstants::AEVT_DEVICE_PUSH;
    int push(const std::string& name, const platform::Value& notification);

private:
    struct ZoneRoom {
        platform::net::gameserver::Room info;
        std::optional<GameRoomSettings> settings;
        std::unique_ptr<BingoRoomExtension> extension;
        // Where the extension runs; null for the lobby.
        RoomThread* thread = nullptr;
        std::set<int> members;
    };
    struct User {
        // The login name: the player's id.
        std::string name;
        // What the game rooms show of the player: its stored name once known, else the login name.
        std::string playerName;
        int id = -1;
        int roomId = -1;
        // Between rooms: what the user asks for meanwhile, to be done once the move is over.
        bool moving = false;
        std::deque<std::function<void()>> held;
    };

    void onJoinRequest(int sessionId, const platform::Value& params);
    // The join of a game room of the type, once the player may enter it.
    void joinGameRoom(int sessionId, const std::string& type, int wantedId);
    ZoneRoom& addGameRoom(const GameRoomSettings& settings, int number);
    ZoneRoom* findRoom(int id);
    // Moves the user into the room; texts go to the user before the room's join message.
    void moveUser(int sessionId, ZoneRoom& room, std::vector<std::string> texts = {});
    // Steps of a move, on the zone's thread: the old room has let the user go; the new room has
    // taken it in.
    void leftRoom(int sessionId, BingoRoomExtension* joining, RoomThread* thread, std::vector<std::string> texts);
    void moved(int sessionId, BingoRoomExtension* joined, RoomThread* thread);
    // Where a moving user's requests wait until the move is over; null when the user is not moving.
    std::deque<std::function<void()>>* heldWhileMoving(int sessionId);
    void sendExtension(int sessionId, const platform::Value& data, int roomId);
    // User counts go to users outside game rooms, who see the room list.
    std::vector<int> outsideGameRooms();
    void announce(const std::string& text);
    // Counts are gathered and sent a moment later, once per changed room, so that many users
    // entering at once do not each make a message for every user of the lobby.
    void announceUserCount(const ZoneRoom& room);
    void sendUserCounts();

    const GameServerOptions& options_;
    Sender send_;
    Broadcaster sendAll_;
    Closer close_;
    std::vector<RoomThread*> roomThreads_;
    RoomSender roomSend_;
    int gameRooms_ = 0;
    // What the rooms share, declared before them so that the rooms end first.
    SerialBingoRules rules_;
    std::unique_ptr<LedgerQueue> ledger_;
    LocalRoundBounds localBounds_;
    std::vector<GameRoomSettings> roomTypes_;
    std::vector<std::unique_ptr<ZoneRoom>> rooms_;
    std::map<int, User> users_;
    int nextUserId_ = 1;
    int nextRoomId_ = 1;
    unsigned nextSeed_;
    asio::steady_timer countsTimer_;
    std::set<int> changedCounts_;
    // Work coming back from a room thread or the ledger holds a weak view of it and is dropped
    // once the zone has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace backend
