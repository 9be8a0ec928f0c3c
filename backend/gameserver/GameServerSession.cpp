#include "backend/gameserver/GameServerSession.h"

#include "backend/gameserver/GameZone.h"
#include "platform/net/gameserver/ExtensionMessage.h"
#include "platform/net/gameserver/SystemMessage.h"

#include <iostream>

namespace backend {

using platform::net::gameserver::ExtensionMessage;
using platform::net::gameserver::SystemMessage;

GameServerSession::GameServerSession(int id, std::shared_ptr<platform::net::gameserver::FramedConnection> connection,
                                     GameZone& zone)
    : id_(id),
      connection_(std::move(connection)),
      zone_(zone) {}

void GameServerSession::start(ClosedHandler onClosed) {
    const int id = id_;
    connection_->start([this](const std::string& text) { onMessage(text); },
                       [id, onClosed = std::move(onClosed)](const std::string& reason) {
                           if (reason != "closed by peer")
                               std::clog << "[GameServerSession] connection " << id << " closed: " << reason << '\n';
                           onClosed(id);
                       });
}

void GameServerSession::send(const std::string& text) {
    connection_->send(text);
}

void GameServerSession::close(const std::string& reason) {
    connection_->close(reason);
}

void GameServerSession::onMessage(const std::string& text) {
    if (text.front() == '<') {
        onSystemMessage(text);
        return;
    }
    std::string error;
    auto message = ExtensionMessage::parseRequest(text, &error);
    if (!message) {
        connection_->close("malformed extension message: " + error);
        return;
    }
    zone_.onExtension(id_, *message);
}

void GameServerSession::onSystemMessage(const std::string& text) {
    std::string error;
    auto message = SystemMessage::parse(text, &error);
    if (!message) {
        connection_->close("malformed system message: " + error);
        return;
    }
    const auto& action = message->action();
    const auto body = message->body();
    if (!versionChecked_) {
        if (action != "verChk") {
            connection_->close("message before the version check");
            return;
        }
        versionChecked_ = true;
        connection_->send(SystemMessage::make("apiOK", 0));
        return;
    }
    if (action == "login") {
        const auto login = body.child("login");
        const auto refusal =
            zone_.login(id_, login.attribute("z").as_string(), SystemMessage::textOf(login.child("nick")),
                        SystemMessage::textOf(login.child("pword")));
        if (refusal)
            connection_->send(
                SystemMessage::make("logKO", 0, "<login e='" + SystemMessage::attribute(*refusal) + "'/>"));
    } else if (action == "getRmList") {
        zone_.sendRoomList(id_);
    } else if (action == "joinRoom") {
        zone_.joinLobby(id_, body.child("room").attribute("id").as_int(-1));
    }
}

}  // namespace backend
