/*
 * Runs the HTTP client against a small server on the loopback interface and checks what reaches
 * the handler. SetUp registers the routes and then starts the server; most tests go through run,
 * which sends one request, drains the client and hands back the reply. Tests of callback timing,
 * cancelling and chained requests call send themselves, because they look at the state between
 * send and drain. The last test checks the URL helpers without a server.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include "support/LoopbackHttpServer.h"

using platform::net::HttpClient;
using platform::net::HttpFailure;
using platform::net::HttpRequest;
using platform::net::HttpResponse;
using testsupport::LoopbackHttpServer;

namespace {

// A gzip body that inflates to n zero bytes (rounded down to whole copies), about 160 times
// smaller on the wire: one literal and then copies of 258 bytes from one byte back, in fixed
// Huffman codes. Its trailer is left zero; a client that keeps to its bound never reads it.
std::string gzipOfZeros(std::size_t n) {
    // The explicit length of 10 is needed: the literal contains zero bytes, at which a plain C
    // string would end.
    std::string out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
    unsigned pending = 0;
    int used = 0;
    // Deflate packs bits into each byte from the lowest up, so plain numbers go in least
    // significant bit first. A byte is appended once eight bits are gathered.
    auto bits = [&](unsigned value, int count) {
        for (int i = 0; i < count; ++i) {
            pending |= ((value >> i) & 1u) << used;
            if (++used == 8) {
                out += static_cast<char>(pending);
                pending = 0;
                used = 0;
            }
        }
    };
    // Huffman codes run the other way, highest bit first, so they are fed to bits one at a time
    // from the top.
    auto code = [&](unsigned value, int count) {
        for (int i = count - 1; i >= 0; --i)
            bits((value >> i) & 1u, 1);
    };
    bits(1, 1);     // the last block
    bits(1, 2);     // fixed codes
    code(0x30, 8);  // the literal 0
    // The literal made the first byte and each copy adds 258 for 13 bits. For 8 MiB that is 32513
    // copies, 8388355 bytes in all, from 52854 bytes of gzip.
    for (std::size_t made = 1; made + 258 <= n; made += 258) {
        code(0xC5, 8);  // length 258
        code(0, 5);     // distance 1
    }
    code(0, 7);  // end of block
    // Pads the last partial byte with zero bits; without it the end of the block could be lost.
    if (used) out += static_cast<char>(pending);
    return out + std::string(8, '\0');
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string out;
            for (const auto& [k, v] : req.params)
                out += k + "=" + v + ";";
            res.set_content(out, "text/plain");
        });
        server.post("/form");
        server.get("/binary", [](const httplib::Request&, httplib::Response& res) {
            // The length is given so that the leading zero byte does not end the string.
            res.set_content(std::string("\x00\x01\xff\x10", 4), "application/octet-stream");
        });
        server.get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server.get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/binary"); });
        server.get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        server.get("/bomb", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(gzipOfZeros(std::size_t{8} << 20), "application/json");
        });
        server.start();
    }

    // The handler writes to locals by reference, so the client is drained before they go out of
    // scope. The count proves that the handler ran exactly once, on failures as well.
    HttpResponse run(HttpRequest request) {
        HttpResponse got;
        int calls = 0;
        client.send(std::move(request), [&](const HttpResponse& r) {
            got = r;
            ++calls;
        });
        EXPECT_TRUE(LoopbackHttpServer::drain(client));
        EXPECT_EQ(calls, 1);
        return got;
    }

    LoopbackHttpServer server;
    // Declared after the server, so it is destroyed first, while the server still exists.
    HttpClient client;
};

TEST_F(HttpClientTest, GetSendsQueryFieldsEncodedAndReturnsText) {
    auto r = run(HttpRequest::get(server.url("/echo?x=1"), {{"device", "android"}, {"a b", "c&d=é"}}));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.status, 200);
    // The fields come back sorted by name, as the server keeps its parameters in an ordered map;
    // the order of sending does not show.
    EXPECT_EQ(r.text(), "a b=c&d=é;device=android;x=1;");
}

TEST_F(HttpClientTest, PostSendsFormFields) {
    auto r = run(HttpRequest::postForm(server.url("/form"), {{"type", "ERROR"}, {"data", "<pre>a+b & c</pre>"}}));
    EXPECT_TRUE(r.ok());
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].params.find("type")->second, "ERROR");
    EXPECT_EQ(requests[0].params.find("data")->second, "<pre>a+b & c</pre>");
}

TEST_F(HttpClientTest, BinaryBodiesKeepEveryByteAndRedirectsAreFollowed) {
    for (const char* path : {"/binary", "/moved"}) {
        auto r = run(HttpRequest::get(server.url(path)));
        EXPECT_TRUE(r.ok()) << path;
        EXPECT_EQ(r.body, (std::vector<std::uint8_t>{0x00, 0x01, 0xff, 0x10})) << path;
    }
}

TEST_F(HttpClientTest, FailuresAreReportedByKind) {
    auto missing = run(HttpRequest::get(server.url("/missing")));
    EXPECT_EQ(missing.failure, HttpFailure::Io);
    // An error status still carries its code and body, whereas a refused connection below leaves
    // the status at 0.
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.text(), "not here");

    auto refused = run(HttpRequest::get("http://127.0.0.1:1/nothing"));
    EXPECT_EQ(refused.failure, HttpFailure::Io);
    EXPECT_EQ(refused.status, 0);

    auto file = run(HttpRequest::get("file:///etc/passwd"));
    EXPECT_EQ(file.failure, HttpFailure::Security);
    EXPECT_TRUE(file.body.empty());
}

// A reply past its bound, as it comes or once inflated, ends as a failure that says so, without
// the body; one within it arrives whole.
TEST_F(HttpClientTest, RepliesAreBoundOnTheWireAndInflated) {
    struct Case {
        const char* path;
        std::size_t maxBytes;
        bool arrives;
    };
    // The 5000 byte reply fits 10000 but not 1000. The gzip body is far below 1 MiB on the wire,
    // so its failure must come from counting the inflated bytes.
    for (const Case& c :
         {Case{"/large", 10000, true}, Case{"/large", 1000, false}, Case{"/bomb", std::size_t{1} << 20, false}}) {
        SCOPED_TRACE(std::string(c.path) + " within " + std::to_string(c.maxBytes));
        auto request = HttpRequest::get(server.url(c.path));
        request.maxReplyBytes = c.maxBytes;
        const auto reply = run(std::move(request));
        EXPECT_EQ(reply.ok(), c.arrives);
        if (c.arrives) {
            EXPECT_EQ(reply.body.size(), 5000u);
        } else {
            EXPECT_EQ(reply.failure, HttpFailure::Io);
            EXPECT_EQ(reply.error, "the reply is larger than " + std::to_string(c.maxBytes) + " bytes");
            EXPECT_TRUE(reply.body.empty());
        }
    }
    EXPECT_LT(gzipOfZeros(std::size_t{8} << 20).size(), std::size_t{1} << 20) << "the bomb is small on the wire";
}

TEST_F(HttpClientTest, SendNeverCallsBackBeforePollAndCancelDropsTheHandler) {
    int calls = 0;
    client.send(HttpRequest::get(server.url("/binary")), [&](const HttpResponse&) { ++calls; });
    // Adding 10 rather than 1 makes a call of the cancelled handler visible in the final count.
    auto cancelled = client.send(HttpRequest::get(server.url("/binary")), [&](const HttpResponse&) { calls += 10; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client.pending(), 2u);
    EXPECT_TRUE(client.cancel(cancelled));
    EXPECT_FALSE(client.cancel(cancelled));
    EXPECT_TRUE(LoopbackHttpServer::drain(client));
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, AHandlerMaySendTheNextRequest) {
    std::vector<std::string> bodies;
    client.send(HttpRequest::get(server.url("/echo"), {{"n", "1"}}), [&](const HttpResponse& r) {
        bodies.push_back(r.text());
        // Sent from inside a callback, this request must be taken up by the same drain, or the
        // second body would be missing.
        client.send(HttpRequest::get(server.url("/echo"), {{"n", "2"}}),
                    [&](const HttpResponse& r2) { bodies.push_back(r2.text()); });
    });
    EXPECT_TRUE(LoopbackHttpServer::drain(client));
    EXPECT_EQ(bodies, (std::vector<std::string>{"n=1;", "n=2;"}));
}

TEST(HttpClientFields, UrlEncodingAndQueryJoining) {
    // A space becomes %20 and a real plus %2B, so the two stay distinct; é is escaped as its two
    // UTF-8 bytes.
    EXPECT_EQ(HttpClient::urlEncode("a b+c/é~"), "a%20b%2Bc%2F%C3%A9~");
    EXPECT_EQ(HttpClient::withQuery("http://h/p", {{"a", "1"}}), "http://h/p?a=1");
    EXPECT_EQ(HttpClient::withQuery("http://h/p?x=2", {{"a", "1"}}), "http://h/p?x=2&a=1");
    EXPECT_EQ(HttpClient::withQuery("http://h/p?", {{"a", "1"}}), "http://h/p?a=1");
    // The query has to go before the fragment, since whatever follows # is not part of it.
    EXPECT_EQ(HttpClient::withQuery("http://h/p#f", {{"a", "1"}}), "http://h/p?a=1#f");
    EXPECT_EQ(HttpClient::withQuery("http://h/p", {}), "http://h/p");
}

}  // namespace
