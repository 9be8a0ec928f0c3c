#include "backend/gameserver/GameServerSession.h"

#include "backend/gameserver/GameZone.h"
#include "backend/gameserver/HandOver.h"
#include "platform/net/gameserver/ExtensionMessage.h"

#include <iostream>

namespace backend {

using platform::net::gameserver::ExtensionMessage;
using platform::net::gameserver::SystemMessage;

GameServerSession::GameServerSession(int id, int socketThread, asio::ip::tcp::socket socket, HandOver& toSocket,
                                     HandOver& toGame, std::weak_ptr<GameZone> zone,
                                     platform::net::gameserver::FramedConnection::Limits limits, int loggedInIdleMs)
    : id_(id),
      socketThread_(socketThread),
      connection_(std::make_shared<platform::net::gameserver::FramedConnection>(std::move(socket), limits)),
      toSocket_(toSocket),
      toGame_(toGame),
      zone_(std::move(zone)),
      loggedInIdleMs_(loggedInIdleMs) {}

void GameServerSession::start(ClosedHandler onClosed) {
    toSocket_.add([self = shared_from_this(), onClosed = std::move(onClosed)] {
        std::weak_ptr<GameServerSession> weak = self;
        self->connection_->start(
            [weak](const std::string& text) {
                if (auto session = weak.lock()) session->onMessage(text);
            },
            [id = self->id_, &toGame = self->toGame_, onClosed](const std::string& reason) {
                // In one write: the socket threads log side by side.
                if (reason != "closed by peer")
                    std::clog << ("[GameServerSession] connection " + std::to_string(id) + " closed: " + reason + '\n');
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

void GameServerSession::onMessage(const std::string& text) {
    if (text.front() == '<') {
        std::string error;
        auto message = SystemMessage::parse(text, &error);
        if (!message) {
            connection_->close("malformed system message: " + error);
            return;
        }
        toGame_.add([self = shared_from_this(), message = std::move(*message)] { self->onSystemMessage(message); });
        return;
    }
    std::string error;
    auto message = ExtensionMessage::parseRequest(text, &error);
    if (!message) {
        connection_->close("malformed extension message: " + error);
        return;
    }
    toGame_.add([self = shared_from_this(), message = std::move(*message)] {
        const auto zone = self->zone_.lock();
        if (!zone) return;
        if (!zone->isLoggedIn(self->id_)) {
            self->close("extension message before the login");
            return;
        }
        zone->onExtension(self->id_, message);
    });
}

void GameServerSession::onSystemMessage(const SystemMessage& message) {
    const auto zone = zone_.lock();
    if (!zone) return;
    const auto& action = message.action();
    const auto body = message.body();
    // The login time-out counts from the last message, so a peer gets only a few before it.
    if (!zone->isLoggedIn(id_) && ++messagesBeforeLogin_ > MAX_MESSAGES_BEFORE_LOGIN) {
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
            zone->login(id_, login.attribute("z").as_string(), SystemMessage::textOf(login.child("nick")),
                        SystemMessage::textOf(login.child("pword")));
        if (refusal) {
            send(SystemMessage::make("logKO", 0, "<login e='" + SystemMessage::attribute(*refusal) + "'/>"));
        } else {
            toSocket_.add([connection = connection_, idle = loggedInIdleMs_] { connection->setIdleTimeout(idle); });
        }
    } else if (action == "getRmList") {
        zone->sendRoomList(id_);
    } else if (action == "joinRoom") {
        zone->joinLobby(id_, body.child("room").attribute("id").as_int(-1));
    }
}

}  // namespace backend
