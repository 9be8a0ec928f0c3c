/*
 * Accepts connections, gives each a session on one of the socket threads, and passes messages
 * between those sessions, the zone and the room threads. The zone runs on the io_context of the
 * game's thread; calls from outside post work there and wait for the answer. Writes are handed to
 * the socket thread that owns the connection. Sessions are changed under an exclusive lock, since
 * room threads look them up while sending. Stopping takes the threads down in a fixed order and
 * leaves the io_contexts ready for another start.
 */
#include "backend/gameserver/GameServer.h"

#include <future>

#include "backend/gameserver/GameServerSession.h"
#include "backend/gameserver/GameZone.h"
#include "backend/gameserver/HandOver.h"
#include "backend/gameserver/RoomThread.h"

#include <algorithm>
#include <iostream>
#include <pthread.h>

namespace backend {

GameServer::GameServer(GameServerOptions options) : options_(std::move(options)), acceptor_(io_), acceptTimer_(io_) {
    // At least one thread is needed, because accept() divides by their number to choose one.
    const int threads = std::clamp(options_.socketThreads, 1, 64);
    for (int i = 0; i < threads; ++i) {
        auto thread = std::make_unique<SocketThread>();
        thread->fromGame = std::make_unique<HandOver>(io_.get_executor(), thread->io.get_executor());
        thread->toGame = std::make_unique<HandOver>(thread->io.get_executor(), io_.get_executor());
        // The position in this list is the socket thread's index, which sendToAll() uses to pick
        // the hand-over.
        toSockets_.push_back(thread->fromGame.get());
        socketThreads_.push_back(std::move(thread));
    }
}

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
        // Closing the acceptor lets a later start() open it again; no zone or room thread has been
        // made yet.
        acceptor_.close();
        return fail("cannot listen: " + ec.message());
    }
    // Read back from the socket, because with port 0 in the options the system chooses the port.
    port_ = acceptor_.local_endpoint().port();
    // Listed in the order of socketThreads_, since a room thread's hand-overs are later picked by
    // the same index.
    std::vector<asio::any_io_executor> sockets;
    for (const auto& socketThread : socketThreads_)
        sockets.push_back(socketThread->io.get_executor());
    std::vector<RoomThread*> rooms;
    for (int i = 0; i < std::clamp(options_.roomThreads, 1, 64); ++i) {
        roomThreads_.push_back(std::make_unique<RoomThread>(i, io_, sockets));
        rooms.push_back(roomThreads_.back().get());
    }
    // The zone reaches the sessions only through these callbacks. Those for a single session look
    // it up without the lock, which holds because they run on the game's thread, the only one that
    // changes the map. The last one serves the room threads, and uses the hand-overs of the thread
    // it is called from.
    zone_ = std::make_unique<GameZone>(
        io_, options_,
        [this](int sessionId, const std::string& text) {
            const auto session = sessions_.find(sessionId);
            if (session != sessions_.end()) session->second->send(text);
        },
        [this](const std::vector<int>& sessionIds, const std::string& text) {
            sendToAll(toSockets_, sessionIds, text);
        },
        [this](int sessionId, const std::string& reason) {
            const auto session = sessions_.find(sessionId);
            if (session != sessions_.end()) session->second->close(reason);
        },
        std::move(rooms),
        [this](RoomThread& from, const std::vector<int>& sessionIds, const std::string& text) {
            sendToAll(from.toSockets(), sessionIds, text);
        });
    // This only queues the first accept; no connection is handled until the game's thread runs io_
    // below. The pending accept also gives io_.run() work to wait for.
    accept();
    for (auto& roomThread : roomThreads_)
        roomThread->start();
    for (auto& socketThread : socketThreads_) {
        socketThread->thread = std::thread([&io = socketThread->io] {
            pthread_setname_np(pthread_self(), "game-sockets");
            // Runs until stop() lets it go.
            auto work = asio::make_work_guard(io);
            io.run();
        });
    }
    thread_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "game-server");
        io_.run();
    });
    return true;
}

void GameServer::stop() {
    if (!thread_.joinable()) return;
    // The acceptor and the sessions belong to the game's thread, so closing starts there.
    // io_.stop() comes last, after every close has been posted to its socket thread.
    asio::post(io_, [this] {
        asio::error_code ignored;
        acceptor_.close(ignored);
        acceptTimer_.cancel();
        closeSessions("server stopping");
        io_.stop();
    });
    thread_.join();
    // The rooms end on no thread of theirs: the threads stop first. What the zone had queued for
    // them is done here, so nothing queued for a later start refers to them; a connection accepted
    // meanwhile is closed too.
    for (auto& roomThread : roomThreads_)
        roomThread->stop();
    // A stopped io_context runs nothing until it is restarted, so poll() needs this to work off
    // what was left in the queue.
    io_.restart();
    io_.poll();
    closeSessions("server stopping");
    // The socket threads end once the closes handed to them have run; what those closes hand back
    // (the sessions' last messages and their closing notices) is done here, while the zone lives.
    for (auto& socketThread : socketThreads_) {
        // Posted behind the closes already queued, so those run first; the work guard would
        // otherwise keep run() from returning. The poll after the join then runs any handlers
        // still ready, and the last restart prepares the context for the next start.
        asio::post(socketThread->io, [&io = socketThread->io] { io.stop(); });
        socketThread->thread.join();
        socketThread->io.restart();
        socketThread->io.poll();
        socketThread->io.restart();
    }
    io_.restart();
    io_.poll();
    {
        std::unique_lock lock(sessionsMutex_);
        sessions_.clear();
    }
    // The zone goes before the room threads because it holds references to them, and after the
    // sessions because they refer to it.
    zone_.reset();
    roomThreads_.clear();
    io_.restart();
}

void GameServer::closeSessions(const std::string& reason) {
    std::shared_lock lock(sessionsMutex_);
    // The closure holds a shared pointer to the connection rather than the session, so the
    // connection lives until its close has run.
    for (const auto& [id, session] : sessions_)
        asio::post(socketThreads_[static_cast<std::size_t>(session->socketThread())]->io,
                   [connection = session->connection(), reason] { connection->close(reason); });
}

int GameServer::push(const std::string& userName, const platform::Value& notification) {
    if (!thread_.joinable()) return 0;
    // The promise lives on this call's stack and the handler refers to it, which works because the
    // call waits for the answer. Called on the game's own thread, it would wait for itself.
    std::promise<int> reached;
    auto answer = reached.get_future();
    asio::post(io_, [this, &reached, userName, notification] {
        reached.set_value(zone_ ? zone_->push(userName, notification) : 0);
    });
    return answer.get();
}

// Groups the receivers by socket thread while holding the lock, then hands over outside it.
// Sessions on threads 0, 0 and 2 make two hand-overs, the first with two connections. Ids without
// a session are passed over, since a player may have left in the meantime.
void GameServer::sendToAll(const std::vector<HandOver*>& toSockets, const std::vector<int>& sessionIds,
                           const std::string& text) {
    std::vector<std::vector<std::shared_ptr<GameServerSession::Connection>>> byThread(socketThreads_.size());
    {
        std::shared_lock lock(sessionsMutex_);
        for (int id : sessionIds) {
            const auto session = sessions_.find(id);
            if (session != sessions_.end())
                byThread[static_cast<std::size_t>(session->second->socketThread())].push_back(
                    session->second->connection());
        }
    }
    // One copy of the text is shared by all the hand-overs, and lives until the last of them has
    // run.
    const auto shared = std::make_shared<const std::string>(text);
    for (std::size_t thread = 0; thread < byThread.size(); ++thread) {
        if (byThread[thread].empty()) continue;
        toSockets[thread]->add([connections = std::move(byThread[thread]), shared] {
            for (const auto& connection : connections)
                connection->send(*shared);
        });
    }
}

void GameServer::accept() {
    // Takes the socket threads in turn: with three of them, successive calls choose 0, 1, 2, 0. A
    // retry after a failed accept moves on as well.
    const std::size_t thread = nextSocketThread_++ % socketThreads_.size();
    auto& socketThread = *socketThreads_[thread];
    // The new socket is bound to the chosen thread's io_context, while this handler runs on the
    // game's thread with the acceptor.
    acceptor_.async_accept(socketThread.io, [this, thread, &socketThread](const asio::error_code& ec,
                                                                          asio::ip::tcp::socket socket) {
        if (ec) {
            // A closed acceptor means the server is stopping, so no further accept is queued.
            if (ec == asio::error::operation_aborted || !acceptor_.is_open()) return;
            // Out of descriptors, most likely: wait for sockets to close instead of spinning.
            if (backOff_.failed(ec.message())) std::clog << "[GameServer] " << backOff_.report() << '\n';
            acceptTimer_.expires_after(std::chrono::milliseconds(AcceptBackOff::DELAY_MS));
            acceptTimer_.async_wait([this](const asio::error_code& waited) {
                if (!waited && acceptor_.is_open()) accept();
            });
            return;
        }
        platform::net::gameserver::FramedConnection::Limits limits;
        limits.maxMessageBytes = options_.maxMessageBytes;
        limits.maxQueuedBytes = options_.maxQueuedBytes;
        // The connection starts out with the login timeout as its idle limit; the session gets the
        // ordinary idle timeout separately.
        limits.idleTimeoutMs = options_.loginTimeoutMs;
        limits.partialTimeoutMs = options_.partialMessageTimeoutMs;
        const int id = nextSessionId_++;
        auto owned =
            std::make_unique<GameServerSession>(id, static_cast<int>(thread), std::move(socket), *socketThread.fromGame,
                                                *socketThread.toGame, *zone_, limits, options_.idleTimeoutMs);
        auto& session = *owned;
        {
            // The session is entered in the map before it starts, so the zone's callbacks can find
            // it from its first message on.
            std::unique_lock lock(sessionsMutex_);
            sessions_[id] = std::move(owned);
        }
        // The zone hears of the end while the session is still in the map. The lock is taken only
        // afterwards, because messages the zone sends meanwhile may pass through sendToAll(),
        // which locks the same mutex.
        session.start([this](int sessionId) {
            if (zone_) zone_->sessionClosed(sessionId);
            std::unique_lock lock(sessionsMutex_);
            sessions_.erase(sessionId);
        });
        // Each accept takes one connection, so the next must be queued here or the server would
        // stop taking players.
        accept();
    });
}

int GameServer::sessionCount() {
    if (!thread_.joinable()) return 0;
    std::promise<int> count;
    auto answer = count.get_future();
    // Counted on the game's thread, where the map can be read without the lock; like push(), this
    // must not be called from that thread.
    asio::post(io_, [this, &count] { count.set_value(static_cast<int>(sessions_.size())); });
    return answer.get();
}

}  // namespace backend
