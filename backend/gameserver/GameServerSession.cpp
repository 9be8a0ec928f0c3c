/*
 * Takes a client's messages from its connection on a socket thread, parses them there and queues
 * the results for the game's thread, where they are checked against the login state and passed to
 * the zone. Answers go the other way: send and close only queue work for the socket thread. A
 * client has to pass the version check first and then log in; an extension message before the
 * login ends the connection. Both the login check and the session's lifetime rely on queued work
 * running in order.
 */
#include "backend/gameserver/GameServerSession.h"

#include "backend/gameserver/GameZone.h"
#include "backend/gameserver/HandOver.h"
#include "platform/net/gameserver/ExtensionMessage.h"

#include <cstdlib>
#include <iostream>

namespace backend {

using platform::net::gameserver::ExtensionMessage;
using platform::net::gameserver::SystemMessage;

GameServerSession::GameServerSession(int id, int socketThread, asio::ip::tcp::socket socket, HandOver& toSocket,
                                     HandOver& toGame, GameZone& zone, Connection::Limits limits, int loggedInIdleMs)
    : id_(id),
      socketThread_(socketThread),
      connection_(std::make_shared<Connection>(std::move(socket), limits)),
      toSocket_(toSocket),
      toGame_(toGame),
      zone_(zone),
      loggedInIdleMs_(loggedInIdleMs) {}

GameServerSession::~GameServerSession() {
    if constexpr (CHECKS_CLOSED) {
        if (connection_->isOpen()) {
            std::clog << "[GameServerSession] connection " << id_ << " ended while open\n";
            std::abort();
        }
    }
}

// The closing handler captures the id, toGame and onClosed instead of the session. The message
// handler holds a bare this, so the session has to stay in place until onClosed has been called.
void GameServerSession::start(ClosedHandler onClosed) {
    toSocket_.add([this, connection = connection_, onClosed = std::move(onClosed)] {
        connection->start([this](const std::string& text) { onMessage(text); },
                          [id = id_, &toGame = toGame_, onClosed](const std::string& reason) {
                              // In one write: the socket threads log side by side.
                              if (reason != "closed by peer")
                                  std::clog << ("[GameServerSession] connection " + std::to_string(id) +
                                                " closed: " + reason + '\n');
                              toGame.add([onClosed, id] { onClosed(id); });
                          });
    });
}

void GameServerSession::send(const std::string& text) {
    toSocket_.add([connection = connection_, text] { connection->send(text); });
}

void GameServerSession::close(const std::string& reason) {
    toSocket_.add([connection = connection_, reason] { connection->close(reason); });
}

// Runs on the socket thread, so a malformed message closes the connection directly, without a
// hand-over.
void GameServerSession::onMessage(const std::string& text) {
    if (text.front() == '<') {
        std::string error;
        auto message = SystemMessage::parse(text, &error);
        if (!message) {
            connection_->close("malformed system message: " + error);
            return;
        }
        toGame_.add([this, message = std::move(*message)] { onSystemMessage(message); });
        return;
    }
    std::string error;
    auto message = ExtensionMessage::parseRequest(text, &error);
    if (!message) {
        connection_->close("malformed extension message: " + error);
        return;
    }
    toGame_.add([this, message = std::move(*message)] {
        // Asked here and not on the socket thread: a login sent just before this message is ahead
        // of it on the same queue and has been dealt with by now.
        if (!zone_.isLoggedIn(id_)) {
            close("extension message before the login");
            return;
        }
        zone_.onExtension(id_, message);
    });
}

void GameServerSession::onSystemMessage(const SystemMessage& message) {
    const auto& action = message.action();
    const auto body = message.body();
    // The login time-out counts from the last message, so a peer gets only a few before it.
    if (!zone_.isLoggedIn(id_) && ++messagesBeforeLogin_ > MAX_MESSAGES_BEFORE_LOGIN) {
        close("too many messages before the login");
        return;
    }
    if (!versionChecked_) {
        if (action != "verChk") {
            close("message before the version check");
            return;
        }
        versionChecked_ = true;
        send(SystemMessage::make("apiOK", 0));
        return;
    }
    if (action == "login") {
        const auto login = body.child("login");
        const auto refusal =
            zone_.login(id_, login.attribute("z").as_string(), SystemMessage::textOf(login.child("nick")),
                        SystemMessage::textOf(login.child("pword")));
        // A refused client stays connected and may try again. With verChk as message 1, logins can
        // be messages 2 to 4; a fifth message while still not logged in closes the connection.
        if (refusal) {
            send(SystemMessage::make("logKO", 0, "<login e='" + SystemMessage::attribute(*refusal) + "'/>"));
        } else {
            // The zone has sent logOK itself; what is left is to swap the idle limit, on the
            // thread that uses the connection.
            toSocket_.add([connection = connection_, idle = loggedInIdleMs_] { connection->setIdleTimeout(idle); });
        }
    } else if (action == "getRmList") {
        zone_.sendRoomList(id_);
    } else if (action == "joinRoom") {
        // A missing id becomes -1, which findRoom answers with no room, so the request is dropped.
        zone_.joinLobby(id_, body.child("room").attribute("id").as_int(-1));
    }
}

}  // namespace backend
