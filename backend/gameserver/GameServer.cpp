#include "backend/gameserver/GameServer.h"

#include <future>

#include "backend/gameserver/GameServerSession.h"
#include "backend/gameserver/GameZone.h"
#include "platform/net/gameserver/FramedConnection.h"

#include <iostream>
#include <pthread.h>

namespace backend {

GameServer::GameServer(GameServerOptions options) : options_(std::move(options)), acceptor_(io_) {}

GameServer::~GameServer() {
    stop();
}

bool GameServer::start(std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (thread_.joinable()) return fail("already running");
    asio::error_code ec;
    const auto address = asio::ip::make_address(options_.address, ec);
    if (ec) return fail("bad address: " + ec.message());
    const asio::ip::tcp::endpoint endpoint(address, options_.port);
    acceptor_.open(endpoint.protocol(), ec);
    if (!ec) acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor_.bind(endpoint, ec);
    if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        acceptor_.close();
        return fail("cannot listen: " + ec.message());
    }
    port_ = acceptor_.local_endpoint().port();
    zone_ = std::make_unique<GameZone>(
        io_, options_,
        [this](int sessionId, const std::string& text) {
            const auto session = sessions_.find(sessionId);
            if (session != sessions_.end()) session->second->send(text);
        },
        [this](int sessionId, const std::string& reason) {
            const auto session = sessions_.find(sessionId);
            if (session != sessions_.end()) session->second->close(reason);
        });
    accept();
    thread_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "game-server");
        io_.run();
    });
    return true;
}

void GameServer::stop() {
    if (!thread_.joinable()) return;
    asio::post(io_, [this] {
        asio::error_code ignored;
        acceptor_.close(ignored);
        auto sessions = std::move(sessions_);
        for (auto& [id, session] : sessions)
            session->close("server stopping");
        zone_.reset();
        io_.stop();
    });
    thread_.join();
    io_.restart();
}

int GameServer::push(const std::string& userName, const platform::Value& notification) {
    if (!thread_.joinable()) return 0;
    std::promise<int> reached;
    auto answer = reached.get_future();
    asio::post(io_, [this, &reached, userName, notification] {
        reached.set_value(zone_ ? zone_->push(userName, notification) : 0);
    });
    return answer.get();
}

void GameServer::accept() {
    acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        if (ec) {
            if (ec != asio::error::operation_aborted)
                std::clog << "[GameServer] accept failed: " << ec.message() << '\n';
            if (acceptor_.is_open()) accept();
            return;
        }
        const int id = nextSessionId_++;
        auto connection = std::make_shared<platform::net::gameserver::FramedConnection>(std::move(socket));
        auto session = std::make_shared<GameServerSession>(id, connection, *zone_);
        sessions_[id] = session;
        session->start([this](int sessionId) {
            if (zone_) zone_->sessionClosed(sessionId);
            sessions_.erase(sessionId);
        });
        accept();
    });
}

}  // namespace backend
