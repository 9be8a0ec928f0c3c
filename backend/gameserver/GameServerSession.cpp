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
    : _id(id), _connection(std::move(connection)), _zone(zone)
{
}

void GameServerSession::start(ClosedHandler onClosed)
{
    const int id = _id;
    _connection->start([this](const std::string& text) { onMessage(text); },
        [id, onClosed = std::move(onClosed)](const std::string& reason) {
            if (reason != "closed by peer")
                std::clog << "[GameServerSession] connection " << id << " closed: " << reason << '\n';
            onClosed(id);
        });
}

void GameServerSession::send(const std::string& text)
{
    _connection->send(text);
}

void GameServerSession::close(const std::string& reason)
{
    _connection->close(reason);
}

void GameServerSession::onMessage(const std::string& text)
{
    if (text.front() == '<') {
        onSystemMessage(text);
        return;
    }
    std::string error;
    auto message = ExtensionMessage::parseRequest(text, &error);
    if (!message) {
        _connection->close("malformed extension message: " + error);
        return;
    }
    _zone.onExtension(_id, *message);
}

void GameServerSession::onSystemMessage(const std::string& text)
{
    std::string error;
    auto message = SystemMessage::parse(text, &error);
    if (!message) {
        _connection->close("malformed system message: " + error);
        return;
    }
    const auto& action = message->action();
    const auto body = message->body();
    if (!_versionChecked) {
        if (action != "verChk") {
            _connection->close("message before the version check");
            return;
        }
        _versionChecked = true;
        _connection->send(SystemMessage::make("apiOK", 0));
        return;
    }
    if (action == "login") {
        const auto login = body.child("login");
        const auto refusal = _zone.login(_id, login.attribute("z").as_string(), SystemMessage::textOf(login.child("nick")),
            SystemMessage::textOf(login.child("pword")));
        if (refusal)
            _connection->send(SystemMessage::make("logKO", 0, "<login e='" + SystemMessage::attribute(*refusal) + "'/>"));
    } else if (action == "getRmList") {
        _zone.sendRoomList(_id);
    } else if (action == "joinRoom") {
        _zone.joinLobby(_id, body.child("room").attribute("id").as_int(-1));
    }
}

}
