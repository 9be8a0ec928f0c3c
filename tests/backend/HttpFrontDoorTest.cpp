/*
 * Runs a real back end inside the test process and speaks to it over loopback, with hand-written
 * request bytes on blocking asio sockets beside ordinary httplib requests. Raw clients first hold
 * connections in an awkward state, such as unfinished headers, an unread answer or a body still to
 * come, and a further request then shows whether others are served or refused. Limits are set in
 * BackendOptions before the start, small enough to be reached with few connections and short
 * waits. All clients share the loopback address, so they count together against its connection
 * limit. The raw readers take the server's closing of the connection as the end of an answer.
 */
#include <gtest/gtest.h>

#include <asio.hpp>
#include <httplib.h>

#include <memory>
#include <thread>
#include <vector>

#include "backend/Backend.h"
#include "support/TempFolder.h"

#include <fstream>

namespace {

using backend::Backend;
using backend::BackendOptions;

// A back end with short waits, and raw clients that behave badly beside a normal one.
class HttpFrontDoorTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackendOptions o;
        o.db = ":memory:";
        o.secret = "front-door-secret";
        o.dataDir = BINGO_SOURCE_DIR;
        o.httpLimits.headerTimeoutMs = 300;
        o.httpLimits.bodyTimeoutMs = 300;
        // Each case below keeps 50 raw connections beside a normal one, all from one address, so
        // the limit must leave room for 51 at a time.
        o.httpLimits.maxConnectionsPerAddress = 200;
        server = std::make_unique<Backend>(o);
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
    }

    // Connects, sends the bytes and returns without reading anything. The caller owns the socket,
    // and dropping it closes the connection, so it must be kept for as long as the client should
    // stay connected.
    std::unique_ptr<asio::ip::tcp::socket> open(const std::string& firstBytes) {
        auto socket = std::make_unique<asio::ip::tcp::socket>(io);
        socket->connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(server->httpPort())});
        asio::write(*socket, asio::buffer(firstBytes));
        return socket;
    }

    // What the server sent before it closed.
    static std::string answerOf(asio::ip::tcp::socket& socket) {
        // Blocks until the server closes, since the loop ends only on an error, end of file being
        // the usual one. The read that fails returns 0 bytes, so appending its result adds
        // nothing.
        std::string answer;
        asio::error_code ec;
        char chunk[4096];
        while (!ec) {
            const auto n = socket.read_some(asio::buffer(chunk), ec);
            answer.append(chunk, n);
        }
        return answer;
    }

    // Gives 0 when no answer arrives, which can't be mistaken for a status. The read timeout of 10
    // seconds turns a stuck server into a failed check instead of a test that hangs.
    int normalRequest() {
        httplib::Client client("127.0.0.1", server->httpPort());
        client.set_read_timeout(10, 0);
        const auto res = client.Get("/bootup");
        return res ? res->status : 0;
    }

    // Never run: the sockets made from it use blocking calls only. It must outlive them.
    asio::io_context io;
    std::unique_ptr<Backend> server;
};

TEST_F(HttpFrontDoorTest, SlowClientsAreTimedOutWhileNormalRequestsAreServed) {
    struct Case {
        const char* what;
        std::string firstBytes;
        std::string answer;
    };
    // The first two cases get their answer after the 300 ms timeouts. The chunked and oversized
    // ones send headers alone, so their refusal can't depend on any body arriving.
    const Case cases[] = {
        {"headers never finished", "GET /bootup HTTP/1.1\r\nHost: x\r\n", "408"},
        {"body shorter than announced", "POST /log/register HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\nab",
         "408"},
        {"chunked body", "POST /log/register HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", "411"},
        {"body over the limit", "POST /log/full HTTP/1.1\r\nHost: x\r\nContent-Length: 999999999\r\n\r\n", "413"},
        {"body over the limit of a path that takes no session",
         "POST /collect HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000\r\n\r\n", "413"},
        {"two different lengths",
         "POST /log/register HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nContent-Length: 5\r\n\r\nab", "400"},
        {"no request line", "GARBAGE\r\nHost: x\r\n\r\n", "400"},
        {"a target that is no path", "GET bootup HTTP/1.1\r\nHost: x\r\n\r\n", "400"},
    };
    for (const auto& c : cases) {
        // A crowd of them, more than there are request workers.
        std::vector<std::unique_ptr<asio::ip::tcp::socket>> slow;
        for (int i = 0; i < 50; ++i)
            slow.push_back(open(c.firstBytes));
        // Asked before any of the 50 answers is read, while those clients still hold their sockets
        // open.
        EXPECT_EQ(normalRequest(), 200) << c.what;
        for (auto& socket : slow)
            EXPECT_EQ(answerOf(*socket).substr(9, 3), c.answer) << c.what;
    }
    // By now 8 cases of 50 have made 400 raw connections, twice the limit of 200, so this also
    // needs the finished ones to be no longer counted.
    EXPECT_EQ(normalRequest(), 200);
}

TEST(HttpFrontDoorLimits, AnAddressOverItsConnectionLimitIsRefusedUntilItsConnectionsEnd) {
    BackendOptions o;
    o.db = ":memory:";
    o.dataDir = BINGO_SOURCE_DIR;
    o.httpLimits.headerTimeoutMs = 300;
    o.httpLimits.maxConnectionsPerAddress = 4;
    Backend server(o);
    ASSERT_TRUE(server.start());
    asio::io_context io;
    const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(),
                                           static_cast<std::uint16_t>(server.httpPort()));
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> idle;
    // Four connections that send nothing fill the limit of 4. The request after them has to come
    // within their 300 ms header timeout, or places would already be free.
    for (int i = 0; i < 4; ++i) {
        idle.push_back(std::make_unique<asio::ip::tcp::socket>(io));
        idle.back()->connect(endpoint);
    }
    httplib::Client client("127.0.0.1", server.httpPort());
    auto refused = client.Get("/bootup");
    // The refusal has to arrive as an HTTP answer; a connection merely dropped would fail here.
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 429);
    EXPECT_NE(refused->body.find("too many connections"), std::string::npos);
    // The idle ones time out and the address is let in again.
    for (auto& socket : idle) {
        asio::error_code ec;
        char byte;
        // Whatever the server sends is thrown away; the loop only waits for it to end the
        // connection.
        while (!ec)
            socket->read_some(asio::buffer(&byte, 1), ec);
        socket->close();
    }
    // The server counts them out as it sees them close.
    int status = 0;
    // The server may count a connection out a little after the client sees it end, so a refusal is
    // retried up to 100 times, 10 ms apart, or about one second of waiting.
    for (int tries = 0; tries < 100 && status != 200; ++tries) {
        auto served = client.Get("/bootup");
        status = served ? served->status : 0;
        if (status != 200) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(status, 200);
}

// Only requests still being read count against their address: clients slow to take large answers
// hold no place of the address's players.
TEST(HttpFrontDoorLimits, RequestsReadWholeDoNotCountAgainstTheirAddress) {
    testsupport::TempFolder folder;
    // 16u << 20 is 16,777,216 bytes, so large that the answer should not fit in the socket buffers
    // and stays unfinished while its client does not read. The temporary stream closes at the end
    // of this statement, so the file is complete before the server starts.
    std::ofstream(folder.path() / "big.bin", std::ios::binary) << std::string(16u << 20, 'b');
    BackendOptions o;
    o.db = ":memory:";
    o.dataDir = folder.path().string();
    o.billingKey = (folder.path() / "billing.pem").string();
    o.httpLimits.maxConnectionsPerAddress = 4;
    Backend server(o);
    ASSERT_TRUE(server.start());
    asio::io_context io;
    const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(),
                                           static_cast<std::uint16_t>(server.httpPort()));
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> slowReaders;
    for (int i = 0; i < 4; ++i) {
        slowReaders.push_back(std::make_unique<asio::ip::tcp::socket>(io));
        slowReaders.back()->connect(endpoint);
        asio::write(*slowReaders.back(), asio::buffer(std::string("GET /files/big.bin HTTP/1.1\r\nHost: x\r\n\r\n")));
    }
    // Each answer has begun, so each request was read whole; none of them is taken further.
    for (auto& socket : slowReaders) {
        char byte = 0;
        // Blocks until the first byte, the H of "HTTP/1.1", is there. Without this wait the next
        // request could arrive while these four were still being read and counted.
        asio::read(*socket, asio::buffer(&byte, 1));
        EXPECT_EQ(byte, 'H');
    }
    httplib::Client client("127.0.0.1", server.httpPort());
    auto served = client.Get("/bootup");
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
}

// What all clients' bodies may hold together is taken when a request's headers are read and given
// back once it is answered; a request that does not fit is refused without being read.
TEST(HttpFrontDoorLimits, BodiesOfAllClientsTogetherStayWithinTheirBound) {
    BackendOptions o;
    o.db = ":memory:";
    o.dataDir = BINGO_SOURCE_DIR;
    o.httpLimits.maxBodyBytesInFlight = 1000;
    Backend server(o);
    ASSERT_TRUE(server.start());
    asio::io_context io;
    const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(),
                                           static_cast<std::uint16_t>(server.httpPort()));
    const auto headers = [](std::size_t length, bool waitsToGoOn) {
        return "POST /log/register HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(length) +
               (waitsToGoOn ? "\r\nExpect: 100-continue" : "") + "\r\n\r\n";
    };
    // "line=" takes 5 characters, so form(800) adds 795 letters and matches its announced length
    // exactly. The length must be at least 5, as the unsigned subtraction would wrap below that.
    const auto form = [](std::size_t length) { return "line=" + std::string(length - 5, 'a'); };
    const auto statusOf = [](asio::ip::tcp::socket& socket) {
        std::string answer;
        asio::error_code ec;
        char chunk[4096];
        while (!ec)
            answer.append(chunk, socket.read_some(asio::buffer(chunk), ec));
        return answer.substr(9, 3);
    };
    // Without a body only the headers are sent, so an answer shows that the server decided on the
    // announced length alone.
    const auto request = [&](std::size_t length, bool withBody) {
        asio::ip::tcp::socket socket(io);
        socket.connect(endpoint);
        asio::write(socket, asio::buffer(headers(length, false) + (withBody ? form(length) : "")));
        return statusOf(socket);
    };

    // Once the server asks for the body, its 800 bytes are held.
    asio::ip::tcp::socket held(io);
    held.connect(endpoint);
    asio::write(held, asio::buffer(headers(800, true)));
    std::string goOn;
    // Waiting for the interim answer replaces a sleep: once it is here, the 800 bytes are counted.
    // It also takes that answer off the socket, so the later statusOf(held) reads the final status
    // and not 100.
    asio::read_until(held, asio::dynamic_buffer(goOn), "\r\n\r\n");
    ASSERT_EQ(goOn.substr(9, 3), "100");

    struct Case {
        const char* what;
        std::size_t length;
        bool withBody;
        std::string status;
    };
    // With a bound of 1000 and 800 held, 300 more would make 1100 and is refused, while 200 more
    // makes exactly 1000 and is accepted: the bound itself is still allowed.
    const Case whileHeld[] = {
        {"a body that does not fit beside it", 300, false, "503"},
        {"a body that fits beside it", 200, true, "200"},
    };
    for (const auto& c : whileHeld)
        EXPECT_EQ(request(c.length, c.withBody), c.status) << c.what;

    asio::write(held, asio::buffer(form(800)));
    EXPECT_EQ(statusOf(held), "200");
    // The same length got 503 while the 800 bytes were held, so only their return can let it
    // through now.
    EXPECT_EQ(request(300, true), "200") << "the answered body gave its bytes back";
}

}  // namespace
