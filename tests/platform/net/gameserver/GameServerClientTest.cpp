/*
 * Drives a GameServerClient from the test's own thread against peers on loopback sockets, each of
 * which answers the version check on a thread of its own. Notices records the events the client
 * dispatches, and pollUntil() keeps calling poll() until the recorded events or the client's state
 * satisfy the test. Peers are declared before the client, so at the end of a test the client is
 * destroyed first and the peer's thread is joined after it.
 */
#include "platform/net/gameserver/GameServerClient.h"
#include "platform/net/gameserver/HttpConfigLoader.h"
#include "platform/net/gameserver/MessageFramer.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

using namespace platform::net::gameserver;

namespace {

// Answers load() before it returns, with the given document or with the error "404" when there is
// none, so a test sees the outcome of loadConfig() without polling.
class FixedLoader : public ConfigLoader {
public:
    explicit FixedLoader(std::optional<std::string> document) : _document(std::move(document)) {}
    void load(const std::string&, Done done) override { done(_document, _document ? "" : "404"); }

private:
    std::optional<std::string> _document;
};

// Takes the one connection, reads the client's version check and answers it, then sends `after`.
asio::ip::tcp::socket acceptAndAnswerVersionCheck(asio::io_context& io, asio::ip::tcp::acceptor& acceptor,
                                                  const std::string& after, asio::error_code& ec) {
    asio::ip::tcp::socket socket(io);
    acceptor.accept(socket);
    asio::streambuf buffer;
    // The check ends at a NUL byte. Whatever arrived behind it is discarded together with the
    // buffer.
    asio::read_until(socket, buffer, '\0', ec);
    // The answer and `after` go out in a single write, so the client may receive both in one read
    // and has to process the second message right behind the first.
    asio::write(socket,
                asio::buffer(MessageFramer::frame("<msg t='sys'><body action='apiOK' r='0'></body></msg>") + after),
                ec);
    return socket;
}

// A one-connection peer that answers the version check and then sends what the test asks.
class ScriptedPeer {
public:
    // Port 0 lets the system pick a free port. The acceptor already listens when the constructor
    // returns, so a client can connect before the thread has reached its accept call.
    explicit ScriptedPeer(std::string afterVersionCheck)
        : _acceptor(_io, {asio::ip::make_address("127.0.0.1"), 0}),
          _script(std::move(afterVersionCheck)) {
        _thread = std::thread([this] {
            asio::error_code ec;
            auto socket = acceptAndAnswerVersionCheck(_io, _acceptor, _script, ec);
            char sink[256];
            // Reads and discards until the client hangs up. Returning earlier would close the
            // socket, and the client would report a lost connection that the test did not ask for.
            while (!ec)
                socket.read_some(asio::buffer(sink), ec);
        });
    }
    // Waits for the thread, which leaves its loop only on a socket error, so a client must have
    // connected and its connection must have ended.
    ~ScriptedPeer() { _thread.join(); }
    std::uint16_t port() const { return _acceptor.local_endpoint().port(); }

private:
    asio::io_context _io;
    asio::ip::tcp::acceptor _acceptor;
    std::string _script;
    std::thread _thread;
};

struct Notices {
    // The listeners keep a pointer to this object, so it must stay in place while the client can
    // still dispatch. A connection event is recorded with its outcome, as "onConnection:ok" or
    // "onConnection:failed", the others by type alone.
    explicit Notices(GameServerClient& client) {
        for (const auto& type :
             {GameServerEvent::CONFIG_LOAD_FAILURE, GameServerEvent::CONNECTION, GameServerEvent::CONNECTION_LOST,
              GameServerEvent::ROOM_LIST_UPDATE, GameServerEvent::EXTENSION_RESPONSE}) {
            client.addEventListener(type, [this](platform::events::Event& e) {
                auto& event = static_cast<GameServerEvent&>(e);
                seen.push_back(event.type() + (event.type() == GameServerEvent::CONNECTION
                                                   ? (event.success ? ":ok" : ":failed")
                                                   : ""));
            });
        }
    }
    std::vector<std::string> seen;
};

bool pollUntil(GameServerClient& client, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
        // Pauses only when poll() returned 0, so a run of waiting messages is worked off without
        // delays.
        if (client.poll() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more, so a condition met by the last poll before the deadline still counts.
    return done();
}

TEST(GameServerClient, AMissingOrBrokenConfigurationIsReportedAsAFailure) {
    // The first case has no document, so the loader reports the error. The second has an address
    // but no port, so it loads and then fails to parse. Each must give exactly one notice.
    for (const std::optional<std::string>& document :
         {std::optional<std::string>(), std::optional<std::string>("<c><ip>x</ip></c>")}) {
        GameServerClient client(std::make_shared<FixedLoader>(document));
        Notices notices(client);
        client.loadConfig("http://nowhere/config.xml");
        EXPECT_EQ(notices.seen, std::vector<std::string>{GameServerEvent::CONFIG_LOAD_FAILURE});
    }
}

TEST(GameServerClient, ARefusedConnectionIsAFailedConnectionNotice) {
    std::uint16_t closedPort;
    {
        // Takes a free port and gives it up again: leaving the block closes the acceptor, so
        // nothing listens there when the client connects.
        asio::io_context io;
        asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
        closedPort = acceptor.local_endpoint().port();
    }
    GameServerClient client;
    Notices notices(client);
    client.connect("127.0.0.1", closedPort);
    ASSERT_TRUE(pollUntil(client, [&] { return !notices.seen.empty(); }));
    EXPECT_EQ(notices.seen, std::vector<std::string>{"onConnection:failed"});
    EXPECT_FALSE(client.isConnected());
}

TEST(GameServerClient, AMalformedServerMessageEndsTheConnection) {
    // The NUL is added as a character because a std::string built from a plain literal would stop
    // at it. It completes each frame, so the client judges the message at once and does not wait
    // for more bytes.
    for (const std::string& bad : {std::string("garbage") + '\0', std::string("{\"t\":\"xt\",\"b\":{\"o\":1}}") + '\0',
                                   std::string("<msg t='sys'><body action='rmList'") + '\0'}) {
        ScriptedPeer peer(bad);
        GameServerClient client;
        Notices notices(client);
        client.connect("127.0.0.1", peer.port());
        ASSERT_TRUE(pollUntil(client, [&] { return notices.seen.size() == 2; }));
        EXPECT_EQ(notices.seen, (std::vector<std::string>{"onConnection:ok", GameServerEvent::CONNECTION_LOST}));
    }
}

TEST(GameServerClient, DisconnectReportsTheLossAndAFreshConnectWorks) {
    ScriptedPeer peer(MessageFramer::frame("{\"t\":\"xt\",\"b\":{\"o\":{\"aevt\":\"rae02\"},\"r\":1}}"));
    GameServerClient client;
    Notices notices(client);
    client.connect("127.0.0.1", peer.port());
    ASSERT_TRUE(pollUntil(client, [&] { return notices.seen.size() == 2; }));
    // The loss has to be dispatched before disconnect() returns, since the list is compared with
    // no further poll.
    client.disconnect();
    EXPECT_EQ(notices.seen, (std::vector<std::string>{"onConnection:ok", GameServerEvent::EXTENSION_RESPONSE,
                                                      GameServerEvent::CONNECTION_LOST}));
    EXPECT_FALSE(client.isConnected());
}

TEST(GameServerClient, LoadsItsConfigurationOverHttpAndConnectsToTheServerItNames) {
    ScriptedPeer peer("");
    testsupport::LoopbackHttpServer http;
    http.get("/sfs/config.xml", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(
            "<c><ip>127.0.0.1</ip><port>" + std::to_string(peer.port()) + "</port><zone>bingo</zone></c>", "text/xml");
    });
    http.start();
    platform::net::HttpClient httpClient;
    GameServerClient client(std::make_shared<HttpConfigLoader>(httpClient));
    Notices notices(client);
    client.loadConfig(http.url("/sfs/config.xml"));
    client.loadConfig(http.url("/missing.xml"), false);
    // pollUntil() drives only the client, but here the HTTP client has to be polled as well,
    // because the configuration arrives through it before any game connection can start.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (notices.seen.size() < 2 && std::chrono::steady_clock::now() < end) {
        httpClient.poll();
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The failed second load must leave the configuration from the first one in place.
    EXPECT_EQ(client.config()->zone, "bingo");
    // Both loads are under way together, so the notices are counted and no order between them is
    // assumed.
    EXPECT_EQ(std::count(notices.seen.begin(), notices.seen.end(), "onConnection:ok"), 1);
    EXPECT_EQ(std::count(notices.seen.begin(), notices.seen.end(), GameServerEvent::CONFIG_LOAD_FAILURE), 1);
    client.disconnect();
}

TEST(GameServerClient, DebugTrafficLogNeverShowsTheLoginPassword) {
    ScriptedPeer peer("");
    GameServerClient client;
    client.setDebug(true);
    Notices notices(client);
    std::ostringstream captured;
    // Nothing between here and the restore may leave the test early, as a failing ASSERT would:
    // std::clog would go on writing into a buffer that no longer exists. That is why the result of
    // pollUntil() is not asserted.
    auto* previous = std::clog.rdbuf(captured.rdbuf());
    client.connect("127.0.0.1", peer.port());
    pollUntil(client, [&] { return client.isConnected(); });
    client.login("bingo", "1001", "s3cret-zone-pass");
    client.poll();
    client.disconnect();
    std::clog.rdbuf(previous);
    // Shows that traffic was logged at all; with an empty log the password check below would pass
    // without proving anything.
    EXPECT_NE(captured.str().find("apiOK"), std::string::npos);
    EXPECT_EQ(captured.str().find("s3cret-zone-pass"), std::string::npos);
}

// A peer that answers the version check and then sends each message the test hands it.
class OnDemandPeer {
public:
    OnDemandPeer() : _acceptor(_io, {asio::ip::make_address("127.0.0.1"), 0}) {
        _thread = std::thread([this] {
            asio::error_code ec;
            auto socket = acceptAndAnswerVersionCheck(_io, _acceptor, "", ec);
            for (;;) {
                std::unique_lock lock(_mutex);
                // The predicate is tested before sleeping, so text queued before the thread gets
                // here is not missed, and a spurious wakeup goes back to waiting.
                _changed.wait(lock, [this] { return !_outgoing.empty() || _done; });
                // Ending takes precedence over sending, so text still queued at destruction is
                // dropped.
                if (_done) return;
                const std::string message = std::move(_outgoing);
                // A moved-from string has unspecified contents; clearing it makes the wait
                // condition false again, so the same message is not sent twice.
                _outgoing.clear();
                // The write happens without the lock, so send() does not have to wait for the
                // network.
                lock.unlock();
                asio::write(socket, asio::buffer(message), ec);
            }
        });
    }
    ~OnDemandPeer() {
        {
            std::lock_guard lock(_mutex);
            // Set under the mutex, so the change cannot fall between the thread's test of the
            // predicate and its sleep, where the notification would be lost.
            _done = true;
        }
        _changed.notify_one();
        _thread.join();
    }
    std::uint16_t port() const { return _acceptor.local_endpoint().port(); }
    void send(const std::string& frames) {
        {
            std::lock_guard lock(_mutex);
            // Appends, so frames handed over before the thread wakes go out together in one write,
            // in order.
            _outgoing += frames;
        }
        _changed.notify_one();
    }

private:
    asio::io_context _io;
    asio::ip::tcp::acceptor _acceptor;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::string _outgoing;
    bool _done = false;
    std::thread _thread;
};

// Counts the waker's calls, which come from the client's own thread.
struct Wakes {
    // The returned function holds a pointer to this object, which must therefore outlive the
    // client it is given to.
    std::function<void()> waker() {
        return [this] {
            {
                std::lock_guard lock(mutex);
                ++count;
            }
            changed.notify_all();
        };
    }
    // n is a total since construction, not a number of new calls. The count never falls, so a wake
    // that came before this call is still seen.
    bool waitFor(int n) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return count >= n; });
    }
    int seen() {
        std::lock_guard lock(mutex);
        return count;
    }
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};

TEST(GameServerClient, AQuietConnectionWithAWakerIsNotBusyAndItsTrafficWakesTheLoop) {
    OnDemandPeer peer;
    Wakes wakes;
    GameServerClient client;
    client.setWaker(wakes.waker());
    Notices notices(client);
    EXPECT_FALSE(client.busy());
    client.connect("127.0.0.1", peer.port());
    EXPECT_TRUE(client.busy());
    // Also waits for busy() to turn false, so the work of connecting is finished before the quiet
    // phase begins.
    ASSERT_TRUE(pollUntil(client, [&] { return client.isConnected() && !client.busy(); }));
    const std::string message = MessageFramer::frame("{\"t\":\"xt\",\"b\":{\"o\":{\"aevt\":\"rae02\"},\"r\":1}}");
    for (int n = 1; n <= 2; ++n) {
        // Taken before sending, so a wake that follows at once still counts: with 3 calls so far,
        // the wait is for a fourth.
        const int before = wakes.seen();
        peer.send(message);
        // Nothing polls until the waker says the message is there.
        ASSERT_TRUE(wakes.waitFor(before + 1));
        ASSERT_TRUE(pollUntil(client, [&] {
            return std::count(notices.seen.begin(), notices.seen.end(), GameServerEvent::EXTENSION_RESPONSE) == n;
        }));
    }
    client.disconnect();
    EXPECT_FALSE(client.busy());
}

TEST(GameServerClient, WithoutAWakerAnOpenConnectionStaysBusy) {
    ScriptedPeer peer("");
    GameServerClient client;
    client.connect("127.0.0.1", peer.port());
    ASSERT_TRUE(pollUntil(client, [&] { return client.isConnected(); }));
    // One more poll after connecting, so that the check below looks at an open connection and not
    // at the moment it was set up.
    client.poll();
    EXPECT_TRUE(client.busy());
    client.disconnect();
}

}  // namespace
