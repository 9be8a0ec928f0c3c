/*
 * Drives one game-server client by its events and records what arrives, so that a test can poll
 * the client and then check the public fields. A connection triggers the login by itself, while
 * joining and buying are left to the test. Incoming messages pass through onMessage, which stores
 * them before it reacts. In automatic play a called number leads to a daub, the server's answer to
 * a mark, and a mark that completes a pattern to a claim.
 */
#pragma once

// A scripted player on the raw game-server client: logs in, joins a room, buys cards and daubs every
// called number on its cards, claiming a bingo when the stand-in rules say it has one.

#include "LoopbackServer.h"

#include "platform/net/gameserver/GameServerEvent.h"
#include "rules/services/sfs/SFSProConstants.h"

#include <set>

namespace testsupport {

class LoopbackPlayer {
public:
    using Event = platform::net::gameserver::GameServerEvent;

    // The listeners capture this, so the player has to stay at one address while its client can
    // deliver events. Members are initialised in the order of their declaration, which lets
    // password read name before name_ moves it away.
    LoopbackPlayer(std::uint16_t port, std::string name, bool autoPlay = true)
        : client(std::make_shared<MemoryConfigLoader>(configFor(port))),
          password(loginPassword(name)),
          name_(std::move(name)),
          autoPlay_(autoPlay) {
        // The password is read when the connection event arrives, so a test may replace it between
        // construction and that event.
        client.addEventListener(Event::CONNECTION, [this](platform::events::Event& e) {
            connected = static_cast<Event&>(e).success;
            if (connected) client.login("bingo", name_, password);
        });
        client.addEventListener(Event::LOGIN, [this](platform::events::Event& e) {
            loginAnswered = true;
            loggedIn = static_cast<Event&>(e).success;
        });
        client.addEventListener(Event::ROOM_LIST_UPDATE,
                                [this](platform::events::Event& e) { rooms = static_cast<Event&>(e).rooms; });
        // The entry joinOK stands among the message codes in order, which shows whether a message
        // came before or after the join event.
        client.addEventListener(Event::JOIN_ROOM, [this](platform::events::Event& e) {
            joinedRoom = static_cast<Event&>(e).room;
            order.push_back("joinOK");
        });
        client.addEventListener(Event::CONNECTION_LOST, [this](platform::events::Event&) { lost = true; });
        client.addEventListener(Event::EXTENSION_RESPONSE,
                                [this](platform::events::Event& e) { onMessage(static_cast<Event&>(e).data); });
    }

    void start() { client.loadConfig("http://loopback/config.xml"); }

    void join(const std::string& roomType, int roomId = -1) {
        auto params = platform::Value::object();
        params.set("0", platform::Value(roomType));
        params.set("1", platform::Value("pc"));
        params.set("2", platform::Value(20));
        params.set("3", platform::Value(roomId));
        client.sendXtMessage(extension, core::SFSProConstants::AEVT_ROOM_JOIN, params);
    }

    void send(const std::string& code, const platform::Value& params) { client.sendXtMessage(extension, code, params); }

    void buy(int cards) {
        auto params = platform::Value::object();
        params.set("cards", platform::Value(cards));
        send(core::SFSProConstants::AEVT_BUY_CARDS, params);
    }

    void daub(int cid, int pos) {
        auto params = platform::Value::object();
        params.set("cid", platform::Value(cid));
        params.set("pos", platform::Value(pos));
        params.set("seq", platform::Value(0));
        params.set("markWild", platform::Value(false));
        send(core::SFSProConstants::AEVT_DAUB_CELL, params);
    }

    void claim(int cid) {
        auto params = platform::Value::object();
        params.set("cid", platform::Value(cid));
        params.set("dbdNums", platform::Value::array());
        params.set("jsdbdSeq", platform::Value::array());
        send(core::SFSProConstants::AEVT_CHCk_BNGO, params);
    }

    std::size_t count(const std::string& code) const {
        const auto found = received.find(code);
        return found == received.end() ? 0 : found->second.size();
    }
    // Needs at least one message of this code: at() throws std::out_of_range otherwise, so check
    // count first.
    platform::Value last(const std::string& code) const { return received.at(code).back(); }

    platform::net::gameserver::GameServerClient client;
    // The login password; a signed one by default.
    std::string password;
    std::string extension = "BingoZoneExt";
    bool connected = false;
    bool loginAnswered = false;
    bool loggedIn = false;
    bool lost = false;
    std::vector<std::shared_ptr<platform::net::gameserver::Room>> rooms;
    std::shared_ptr<platform::net::gameserver::Room> joinedRoom;
    std::map<std::string, std::vector<platform::Value>> received;
    std::vector<std::string> order;
    std::vector<int> called;
    // Per card: numbers and the marks the server accepted.
    std::vector<std::vector<int>> cards;
    // Set to false at the deal and filled only in automatic play; a test that daubs by itself
    // finds the answers in received.
    std::vector<std::vector<bool>> marks;

private:
    void onMessage(const platform::Value& data) {
        const std::string code = data.get("aevt").toString();
        received[code].push_back(data);
        order.push_back(code);
        // From here on buys, daubs and claims go to the extension named in the join answer; an
        // empty name keeps the current one.
        if (code == core::SFSProConstants::AEVT_ROOM_JOIN && !data.get("xt_name").toString().empty())
            extension = data.get("xt_name").toString();
        if (code == core::SFSProConstants::AENT_JOIN_GAME) {
            cards.clear();
            marks.clear();
            for (const auto& card : data.get("cards").elements()) {
                std::vector<int> numbers;
                for (const auto& n : card.get("card_nums").elements())
                    numbers.push_back(n.toInt());
                cards.push_back(numbers);
                marks.emplace_back(numbers.size(), false);
            }
        }
        if (code == core::SFSProConstants::AEVT_GM_INPROG) {
            const int number = data.get("new_number").toInt();
            called.push_back(number);
            if (!autoPlay_) return;
            for (std::size_t cid = 0; cid < cards.size(); ++cid) {
                for (std::size_t pos = 0; pos < cards[cid].size(); ++pos) {
                    // This only asks for the daub: with 12 at position 7 of card 0, a call of 12
                    // sends daub(0, 7), and the mark waits for the answer.
                    if (cards[cid][pos] == number) daub(static_cast<int>(cid), static_cast<int>(pos));
                }
            }
        }
        if (code == core::SFSProConstants::AEVT_DAUB_CELL && autoPlay_) {
            const int cid = data.get("cid").toInt();
            if (cid < 0 || cid >= static_cast<int>(marks.size())) return;
            marks[cid][data.get("pos").toInt()] = true;
            // hasBingo uses the patterns of room "1" whichever room was joined: marks on positions
            // 0 to 4 of card 0 fill column c0 and send claim(0). Noting the card in claimed_ keeps
            // later daubs on it from claiming again.
            if (hasBingo(marks[cid]) && !claimed_.count(cid)) {
                claimed_.insert(cid);
                claim(cid);
            }
        }
    }

    std::string name_;
    bool autoPlay_;
    std::set<int> claimed_;
};

}  // namespace testsupport
