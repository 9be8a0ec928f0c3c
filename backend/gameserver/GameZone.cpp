/*
 * Keeps the list of users and rooms on the zone's thread and passes game messages on to the room
 * threads. A login creates a user in no room; a join request then picks or makes a room, and the
 * move runs as a chain: moveUser changes the lists, the old room lets the user go, leftRoom hands
 * the user to the new room, and moved runs whatever was held back meanwhile. A session can close
 * at any point of that chain, so each step looks the user up again by session id instead of
 * keeping a reference. Changed user counts are gathered and sent by a timer.
 */
#include "backend/gameserver/GameZone.h"

#include "backend/gameserver/GameBingoRules.h"
#include "platform/net/gameserver/SystemMessage.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/services/sfs/ZoneLoginPassword.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <iostream>

namespace backend {

using platform::net::gameserver::ExtensionMessage;
using platform::net::gameserver::Room;
using platform::net::gameserver::SystemMessage;

namespace {

constexpr std::size_t MAX_NAME_LENGTH = 64;

// The length is in bytes, so 64 allows 32 two-byte letters. Taking each byte as unsigned char
// matters for UTF-8: 0xC3 as a signed char would be negative, count as below 0x20 and have the
// name refused.
bool validName(const std::string& name) {
    return !name.empty() && name.size() <= MAX_NAME_LENGTH &&
           std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both strings. Its
// running time does not depend on where the contents differ, unlike that of ==.
bool sameSecret(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

// Keeps a reference to options, which therefore has to outlive the zone. Without a ledger in the
// options ledger_ stays null, and joins then go ahead without a level check or a stored name.
GameZone::GameZone(asio::io_context& io, const GameServerOptions& options, Sender send, Broadcaster sendAll,
                   Closer close, std::vector<RoomThread*> roomThreads, RoomSender roomSend)
    : options_(options),
      send_(std::move(send)),
      sendAll_(std::move(sendAll)),
      close_(std::move(close)),
      roomThreads_(std::move(roomThreads)),
      roomSend_(std::move(roomSend)),
      rules_(options.rules ? options.rules : std::make_shared<GameBingoRules>(options.seed)),
      ledger_(options.ledger ? std::make_unique<LedgerQueue>(options.ledger, io) : nullptr),
      localBounds_(options.offlineModes),
      nextSeed_(options.seed),
      countsTimer_(io) {
    // The lobby has to be made first: it takes id 1 and the first place in rooms_, and findRoom
    // relies on ids and places staying in step.
    auto lobby = std::make_unique<ZoneRoom>();
    lobby->info = Room(nextRoomId_++, LOBBY_NAME, false, 0, options.maxUsersPerRoom);
    rooms_.push_back(std::move(lobby));
    std::string error;
    roomTypes_ = GameRoomSettings::fromSettingsXml(options.settingsXml, &error);
    // A settings error is only logged; the zone starts with whatever room types were returned,
    // possibly with the lobby alone.
    if (!error.empty()) std::clog << "[GameZone] " << error << '\n';
    for (const auto& type : roomTypes_)
        addGameRoom(type, 1);
}

// Ids and places in rooms_ have to grow together, so a room is appended in the same call that
// takes its id. The ZoneRoom sits behind a unique_ptr, so the returned reference and the extension
// pointers held by queued work stay valid when rooms_ grows.
GameZone::ZoneRoom& GameZone::addGameRoom(const GameRoomSettings& settings, int number) {
    auto room = std::make_unique<ZoneRoom>();
    const int id = nextRoomId_++;
    room->info = Room(id, settings.sfsId + "_" + std::to_string(number), true, 0, options_.maxUsersPerRoom);
    room->settings = settings;
    // Deals the rooms out in turn: with 4 threads, game rooms 0 to 3 get one each and room 4 goes
    // back to the first thread.
    RoomThread& thread = *roomThreads_[static_cast<std::size_t>(gameRooms_++) % roomThreads_.size()];
    room->thread = &thread;
    room->extension = std::make_unique<BingoRoomExtension>(
        thread.io(), settings, options_.timings, rules_, ledger_.get(), localBounds_, nextSeed_++,
        [send = roomSend_, &thread, id](const std::vector<int>& sessionIds, const platform::Value& data) {
            if (!sessionIds.empty()) send(thread, sessionIds, ExtensionMessage::response(data, id));
        },
        options_.clockMs ? options_.clockMs : BingoRoomExtension::Clock(BingoRoomExtension::steadyMs));
    rooms_.push_back(std::move(room));
    return *rooms_.back();
}

std::optional<std::string> GameZone::login(int sessionId, const std::string& zone, const std::string& name,
                                           const std::string& password) {
    if (users_.count(sessionId)) return "already logged in";
    if (zone != options_.zone) return "unknown zone";
    if (!validName(name)) return "bad user name";
    // The second argument tells split whether a zone password is expected in front of the
    // signature. When none is configured, the zone part still has to equal the empty setting.
    const auto parts = core::ZoneLoginPassword::split(password, !options_.password.empty());
    if (!parts || !sameSecret(parts->zonePassword, options_.password)) return "wrong password";
    if (!options_.signer.verify(name, parts->signature)) return "not signed in as this player";
    // One session per player: the earlier one ends, and its client takes the connection-lost path.
    std::optional<int> earlier;
    // Only noted here and ended after the loop, since sessionClosed erases from users_ and would
    // invalidate the iterator in use.
    for (const auto& [id, other] : users_) {
        if (other.name == name) earlier = id;
    }
    if (earlier) {
        // Takes the earlier user out of its room before the connection is closed. When
        // sessionClosed is called for that session again, it finds no user and returns.
        sessionClosed(*earlier);
        close_(*earlier, "logged in again elsewhere");
    }
    User user;
    user.name = name;
    user.playerName = name;
    user.id = nextUserId_++;
    users_[sessionId] = user;
    send_(sessionId, SystemMessage::make("logOK", 0,
                                         "<login n='" + SystemMessage::attribute(name) + "' id='" +
                                             std::to_string(user.id) + "' mod='0'/>"));
    return std::nullopt;
}

void GameZone::sendRoomList(int sessionId) {
    if (!users_.count(sessionId)) return;
    std::string list = "<rmList>";
    for (const auto& room : rooms_)
        list += room->info.toXml();
    list += "</rmList>";
    send_(sessionId, SystemMessage::make("rmList", -1, list));
}

GameZone::ZoneRoom* GameZone::findRoom(int id) {
    // Rooms are never removed and take their ids in turn from 1: each message of every user looks
    // its room up, so the id is its place in the list.
    if (id < 1 || id > static_cast<int>(rooms_.size())) return nullptr;
    return rooms_[static_cast<std::size_t>(id - 1)].get();
}

// Requests for a game room are dropped without an answer: those have to come through
// onJoinRequest, which checks the player's level.
void GameZone::joinLobby(int sessionId, int roomId) {
    if (auto* held = heldWhileMoving(sessionId)) {
        held->push_back([this, sessionId, roomId] { joinLobby(sessionId, roomId); });
        return;
    }
    auto* room = findRoom(roomId);
    if (!users_.count(sessionId) || !room || room->info.isGame()) return;
    moveUser(sessionId, *room);
}

// Changes the lists at once, then starts the hand-over between threads. A user coming from the
// lobby, from no room or from the same room has no extension to leave and goes straight to
// leftRoom. After a login roomId is -1, so findRoom gives no old room.
void GameZone::moveUser(int sessionId, ZoneRoom& room, std::vector<std::string> texts) {
    auto& user = users_[sessionId];
    BingoRoomExtension* leaving = nullptr;
    RoomThread* leavingThread = nullptr;
    if (auto* old = findRoom(user.roomId); old && old != &room) {
        old->members.erase(sessionId);
        old->info.setUserCount(static_cast<int>(old->members.size()));
        leaving = old->extension.get();
        leavingThread = old->thread;
        announceUserCount(*old);
    }
    user.roomId = room.info.id();
    room.members.insert(sessionId);
    room.info.setUserCount(static_cast<int>(room.members.size()));
    texts.push_back(SystemMessage::make("joinOK", room.info.id(),
                                        "<pid id='0'/><vars /><uLs r='" + std::to_string(room.info.id()) + "'></uLs>"));
    announceUserCount(room);
    if (!leaving) {
        leftRoom(sessionId, room.extension.get(), room.thread, std::move(texts));
        return;
    }
    // Set before the work is queued, so that messages arriving from now on are held and none
    // reaches the new room before the user does.
    user.moving = true;
    std::weak_ptr<bool> alive = alive_;
    leavingThread->fromZone([this, alive, sessionId, leaving, leavingThread, joining = room.extension.get(),
                             thread = room.thread, texts = std::move(texts)]() mutable {
        // The new room is told only after this has run and come back through the zone, so the user
        // is never in two extensions at once.
        leaving->userLeft(sessionId);
        leavingThread->toZone([this, alive, sessionId, joining, thread, texts = std::move(texts)]() mutable {
            if (!alive.expired()) leftRoom(sessionId, joining, thread, std::move(texts));
        });
    });
}

void GameZone::leftRoom(int sessionId, BingoRoomExtension* joining, RoomThread* thread,
                        std::vector<std::string> texts) {
    const auto user = users_.find(sessionId);
    // Closed meanwhile: it has left every room.
    if (user == users_.end()) return;
    // The lobby has no extension and no thread, so its texts are sent from here and the move is
    // over at once.
    if (!joining) {
        for (const auto& text : texts)
            send_(sessionId, text);
        moved(sessionId, nullptr, nullptr);
        return;
    }
    user->second.moving = true;
    std::weak_ptr<bool> alive = alive_;
    thread->fromZone([this, alive, sessionId, joining, thread, texts = std::move(texts), name = user->second.name,
                      playerName = user->second.playerName] {
        // Sent from the room's own thread and before userJoined, so that the join answer and
        // joinOK precede anything the extension sends on taking the user in.
        for (const auto& text : texts)
            roomSend_(*thread, {sessionId}, text);
        joining->userJoined(sessionId, name, playerName);
        thread->toZone([this, alive, sessionId, joining, thread] {
            if (!alive.expired()) moved(sessionId, joining, thread);
        });
    });
}

// Ends a move and runs the held requests in the order they came. Each one finds moving false and
// so is carried out instead of being held again, unless an earlier one has started a new move.
void GameZone::moved(int sessionId, BingoRoomExtension* joined, RoomThread* thread) {
    const auto user = users_.find(sessionId);
    if (user == users_.end()) {
        // Closed while it was being taken in: the room lets it go now.
        if (joined) thread->fromZone([joined, sessionId] { joined->userLeft(sessionId); });
        return;
    }
    user->second.moving = false;
    // Taken out of the user first, because a request may remove that user and its queue with it.
    // The user is looked up again after each request for the same reason.
    auto held = std::move(user->second.held);
    user->second.held.clear();
    while (!held.empty()) {
        auto request = std::move(held.front());
        held.pop_front();
        request();
        const auto still = users_.find(sessionId);
        if (still == users_.end()) return;
        if (still->second.moving) {
            // A new move: the rest waits for it, ahead of anything asked for later.
            held.insert(held.end(), std::make_move_iterator(still->second.held.begin()),
                        std::make_move_iterator(still->second.held.end()));
            still->second.held = std::move(held);
            return;
        }
    }
}

std::deque<std::function<void()>>* GameZone::heldWhileMoving(int sessionId) {
    const auto user = users_.find(sessionId);
    return user == users_.end() || !user->second.moving ? nullptr : &user->second.held;
}

// The room is looked up when the message is carried out, not when it arrives, so a message held
// during a move goes to the room the user ends up in.
void GameZone::onExtension(int sessionId, const ExtensionMessage& message) {
    if (auto* held = heldWhileMoving(sessionId)) {
        held->push_back([this, sessionId, message] { onExtension(sessionId, message); });
        return;
    }
    const auto user = users_.find(sessionId);
    if (user == users_.end()) return;
    if (message.extension == ZONE_EXTENSION) {
        if (message.command == core::SFSProConstants::AEVT_ROOM_JOIN) onJoinRequest(sessionId, message.params);
        return;
    }
    auto* room = findRoom(user->second.roomId);
    if (room && room->extension && message.extension == BingoRoomExtension::NAME)
        room->thread->fromZone([extension = room->extension.get(), sessionId, message] {
            extension->handle(sessionId, message.command, message.params);
        });
}

// Parameter "0" names the lobby or a room type, and "3" may give the id of a wanted room; anything
// but a number there becomes -1, for no preference. An unknown type gets no reply.
void GameZone::onJoinRequest(int sessionId, const platform::Value& params) {
    const std::string type = params.get("0").toString();
    const auto wanted = params.get("3");
    const int wantedId = wanted.isNumber() ? wanted.toInt() : -1;

    auto reply = platform::Value::object();
    reply.set(core::SFSProConstants::ACTION_EVENT, platform::Value(core::SFSProConstants::AEVT_ROOM_JOIN));
    for (auto& room : rooms_) {
        if (!room->info.isGame() && room->info.name() == type) {
            reply.set("xt_name", platform::Value(ZONE_EXTENSION));
            moveUser(sessionId, *room, {ExtensionMessage::response(reply, room->info.id())});
            return;
        }
    }
    const auto settings =
        std::find_if(roomTypes_.begin(), roomTypes_.end(), [&](const auto& t) { return t.sfsId == type; });
    if (settings == roomTypes_.end()) {
        std::clog << "[GameZone] join of unknown room type ignored\n";
        return;
    }
    if (ledger_) {
        // The player's record: its level must reach the room's, as in the lobby, and its name is
        // the one the room shows.
        const std::string name = users_[sessionId].name;
        const int unlock = settings->unlockLevel;
        std::weak_ptr<bool> alive = alive_;
        ledger_->playerOf(name, [this, alive, sessionId, name, unlock, type,
                                 wantedId](std::optional<int> level, std::optional<std::string> playerName) {
            // The answer comes later, so the session may have closed or belong to another name by
            // now; either way the join is dropped.
            const auto user = users_.find(sessionId);
            if (alive.expired() || user == users_.end() || user->second.name != name) return;
            // A level the ledger does not know does not bar the player. With an unlock level of 5,
            // level 4 is refused and level 5 enters; an unlock level of 1 or less lets everyone
            // in.
            if (unlock > 1 && level && *level < unlock) {
                std::clog << "[GameZone] join of " << type << " by player " << name << " refused: level " << *level
                          << " is below " << unlock << '\n';
                return;
            }
            if (playerName && !playerName->empty()) user->second.playerName = *playerName;
            joinGameRoom(sessionId, type, wantedId);
        });
        return;
    }
    joinGameRoom(sessionId, type, wantedId);
}

void GameZone::joinGameRoom(int sessionId, const std::string& type, int wantedId) {
    // Answered by the ledger: a move asked for meanwhile goes first.
    if (auto* held = heldWhileMoving(sessionId)) {
        held->push_back([this, sessionId, type, wantedId] { joinGameRoom(sessionId, type, wantedId); });
        return;
    }
    // The type was found in roomTypes_ by onJoinRequest, and that list does not change after
    // construction, so this search succeeds. A new caller has to check the type first.
    const auto settings =
        std::find_if(roomTypes_.begin(), roomTypes_.end(), [&](const auto& t) { return t.sfsId == type; });
    auto reply = platform::Value::object();
    reply.set(core::SFSProConstants::ACTION_EVENT, platform::Value(core::SFSProConstants::AEVT_ROOM_JOIN));
    ZoneRoom* target = nullptr;
    int roomsOfType = 0;
    for (auto& room : rooms_) {
        if (!room->settings || room->settings->sfsId != type) continue;
        ++roomsOfType;
        // A user already in the room needs no further place: at 500 of 500 a member may still
        // rejoin.
        const bool hasSpace = room->info.userCount() < room->info.maxUsers() || room->members.count(sessionId);
        // A rejoin asks for its earlier room; otherwise the first room with space.
        if (hasSpace && (!target || room->info.id() == wantedId)) target = room.get();
        // With no wanted id the first room with space ends the search. If rooms 2 and 3 have space
        // and 3 is wanted, 2 is taken for now and then replaced by 3; if 3 is full, 2 remains.
        if (target && (wantedId < 0 || target->info.id() == wantedId)) break;
    }
    // The search stops early only with a target, so here every room of the type has been counted:
    // with two full ones the new room's name ends in _3.
    if (!target) {
        target = &addGameRoom(*settings, roomsOfType + 1);
        // Announced before the move, while a user joining from the lobby still counts as outside
        // the game rooms and so is told of the room too.
        announce(SystemMessage::make("roomAdd", -1, target->info.toXml()));
    }
    reply.set("xt_name", platform::Value(BingoRoomExtension::NAME));
    reply.set("room_id", platform::Value(target->info.id()));
    moveUser(sessionId, *target, {ExtensionMessage::response(reply, target->info.id())});
}

// An unknown session is ignored, so this may be called for one that never logged in or was already
// removed. During a move roomId already names the new room, which is why the lists are corrected
// there.
void GameZone::sessionClosed(int sessionId) {
    const auto user = users_.find(sessionId);
    if (user == users_.end()) return;
    const bool moving = user->second.moving;
    const int roomId = user->second.roomId;
    users_.erase(user);
    if (auto* room = findRoom(roomId)) {
        room->members.erase(sessionId);
        room->info.setUserCount(static_cast<int>(room->members.size()));
        // A moving user leaves as its move goes on: the room taking it in lets it go at the end.
        if (room->extension && !moving)
            room->thread->fromZone([extension = room->extension.get(), sessionId] { extension->userLeft(sessionId); });
        announceUserCount(*room);
    }
}

// Since login ends an earlier session of the same name, the answer is 0 or 1. The push carries the
// user's current room id, or -1 before the first join.
int GameZone::push(const std::string& name, const platform::Value& notification) {
    platform::Value data = platform::Value::object();
    data.set(core::SFSProConstants::ACTION_EVENT, PUSH_CODE);
    for (const char* key : {"title", "message", "custom"})
        data.set(key, notification.get(key));
    int reached = 0;
    for (const auto& [sessionId, user] : users_) {
        if (user.name != name) continue;
        sendExtension(sessionId, data, user.roomId);
        ++reached;
    }
    return reached;
}

void GameZone::sendExtension(int sessionId, const platform::Value& data, int roomId) {
    send_(sessionId, ExtensionMessage::response(data, roomId));
}

std::vector<int> GameZone::outsideGameRooms() {
    std::vector<int> outside;
    for (const auto& [sessionId, user] : users_) {
        const auto* room = findRoom(user.roomId);
        if (!room || !room->info.isGame()) outside.push_back(sessionId);
    }
    return outside;
}

void GameZone::announce(const std::string& text) {
    sendAll_(outsideGameRooms(), text);
}

// The first change starts the timer and later ones only add to the set, without putting the timer
// off. If 50 users enter the lobby within the 200 ms, each user outside the game rooms gets one
// count message for it, not 50.
void GameZone::announceUserCount(const ZoneRoom& room) {
    const bool first = changedCounts_.empty();
    changedCounts_.insert(room.info.id());
    if (!first) return;
    countsTimer_.expires_after(std::chrono::milliseconds(COUNTS_DELAY_MS));
    countsTimer_.async_wait([this](const asio::error_code& ec) {
        // A cancelled wait, as when the timer is destroyed with the zone, arrives with an error
        // and must not touch the zone.
        if (!ec) sendUserCounts();
    });
}

void GameZone::sendUserCounts() {
    // Has to leave the set empty, since announceUserCount starts the timer again only when it
    // finds it so.
    const auto changed = std::move(changedCounts_);
    changedCounts_.clear();
    // Looked for once for all the rooms: every user is looked at.
    const auto outside = outsideGameRooms();
    for (int id : changed) {
        // The count is read now, so the message gives the latest figure and not the one at the
        // time of the change.
        if (const auto* room = findRoom(id))
            sendAll_(outside, "<msg t='sys'><body action='uCount' r='" + std::to_string(id) + "' u='" +
                                  std::to_string(room->info.userCount()) + "' s='0'></body></msg>");
    }
}

}  // namespace backend
