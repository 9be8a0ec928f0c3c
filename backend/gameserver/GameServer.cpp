#include "backend/gameserver/GameServer.h"

#include "backend/gameserver/GameServerSession.h"
#include "backend/gameserver/GameZone.h"
#include "platform/net/gameserver/FramedConnection.h"

#include <iostream>

namespace backend {

GameServer::GameServer(GameServerOptions options)
    : _options(std::move(options)), _acceptor(_io)
{
}

GameServer::~GameServer()
{
    stop();
}

bool GameServer::start(std::string* error)
{
    auto fail = [error](std::string why) {
        if (error)
            *error = std::move(why);
        return false;
    };
    if (_thread.joinable())
        return fail("already running");
    asio::error_code ec;
    const auto address = asio::ip::make_address(_options.address, ec);
    if (ec)
        return fail("bad address: " + ec.message());
    const asio::ip::tcp::endpoint endpoint(address, _options.port);
    _acceptor.open(endpoint.protocol(), ec);
    if (!ec)
        _acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
    if (!ec)
        _acceptor.bind(endpoint, ec);
    if (!ec)
        _acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        _acceptor.close();
        return fail("cannot listen: " + ec.message());
    }
    _port = _acceptor.local_endpoint().port();
    _zone = std::make_unique<GameZone>(_io, _options, [this](int sessionId, const std::string& text) {
        const auto session = _sessions.find(sessionId);
        if (session != _sessions.end())
            session->second->send(text);
    });
    accept();
    _thread = std::thread([this] { _io.run(); });
    return true;
}

void GameServer::stop()
{
    if (!_thread.joinable())
        return;
    asio::post(_io, [this] {
        asio::error_code ignored;
        _acceptor.close(ignored);
        auto sessions = std::move(_sessions);
        for (auto& [id, session] : sessions)
            session->close("server stopping");
        _zone.reset();
        _io.stop();
    });
    _thread.join();
    _io.restart();
}

void GameServer::accept()
{
    _acceptor.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        if (ec) {
            if (ec != asio::error::operation_aborted)
                std::clog << "[GameServer] accept failed: " << ec.message() << '\n';
            if (_acceptor.is_open())
                accept();
            return;
        }
        const int id = _nextSessionId++;
        auto connection = std::make_shared<platform::net::gameserver::FramedConnection>(std::move(socket));
        auto session = std::make_shared<GameServerSession>(id, connection, *_zone);
        _sessions[id] = session;
        session->start([this](int sessionId) {
            if (_zone)
                _zone->sessionClosed(sessionId);
            _sessions.erase(sessionId);
        });
        accept();
    });
}

}
