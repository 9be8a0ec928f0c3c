// The collector client on the virtual clock: hits go in order and in batches, wait while the
// collector cannot be reached, and the oldest give way when the queue is full.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/device/CollectorClient.h"
#include "platform/host/Host.h"
#include "platform/host/VirtualClock.h"
#include "platform/net/HttpClient.h"
#include "platform/value/Json.h"
#include "support/LoopbackHttpServer.h"

namespace {

using platform::Value;
using platform::device::CollectorClient;

// The server may run its handler on a thread of its own, so batches is read and written under
// mutex and down is atomic.
class CollectorClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            // A refused request leaves batches untouched, so received() shows only hits the
            // collector accepted.
            if (down) {
                res.status = 503;
                return;
            }
            const Value body = platform::Json::parseOr(req.body, Value::object());
            std::vector<std::string> batch;
            for (const auto& hit : body.get("hits").elements())
                batch.push_back(hit.get("name").toString());
            std::lock_guard lock(mutex);
            batches.push_back(batch);
        });
        server.start();
    }
    // Lets ms pass in steps, with the network answered between them.
    void pass(std::int64_t ms) {
        // Time moves in whole steps, so an ms that is no multiple of 100 is rounded up: 250 would
        // advance 300.
        for (std::int64_t t = 0; t < ms; t += 100) {
            host.advance(100);
            testsupport::LoopbackHttpServer::drain(http);
        }
    }
    static Value hit(int n) {
        Value v = Value::object();
        v.set("name", std::to_string(n));
        return v;
    }
    // Joins the batches in order of arrival and returns a copy. The batch limits are lost here, so
    // a test that needs them reads batches itself.
    std::vector<std::string> received() {
        std::lock_guard lock(mutex);
        std::vector<std::string> all;
        for (const auto& b : batches)
            all.insert(all.end(), b.begin(), b.end());
        return all;
    }

    platform::host::Host host{std::make_unique<platform::host::VirtualClock>()};
    platform::net::HttpClient http;
    testsupport::LoopbackHttpServer server;
    std::atomic<bool> down{false};
    std::mutex mutex;
    std::vector<std::vector<std::string>> batches;
};

TEST_F(CollectorClientTest, HitsWaitForAnAddressThenGoInOrderInBatches) {
    CollectorClient::Options options;
    // Seven hits at three to a batch make 3, 3 and 1, hence the three batches expected below.
    options.batchSize = 3;
    CollectorClient client(http, options);
    for (int i = 1; i <= 7; ++i)
        client.add(hit(i));
    pass(1000);
    EXPECT_TRUE(received().empty()) << "no address yet";
    // An address that is not accepted is reported by the return value, and the hits go on waiting
    // for a usable one.
    EXPECT_FALSE(client.setEndpoint("file:///etc/passwd"));
    EXPECT_TRUE(client.setEndpoint(server.url("/collect")));
    pass(2000);
    EXPECT_EQ(received(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    // Taken only after received() has returned: that method locks the same mutex, which is not
    // recursive, so calling it below this line would deadlock.
    std::lock_guard lock(mutex);
    EXPECT_EQ(batches.size(), 3u);
    EXPECT_EQ(client.queued(), 0u);
}

TEST_F(CollectorClientTest, HitsAreKeptWhileTheCollectorIsDownAndSentLater) {
    CollectorClient::Options options;
    // Room for five: the first four hits fit, the three added later make seven, so 1 and 2 are
    // dropped and 3 to 7 remain.
    options.maxQueued = 5;
    CollectorClient client(http, options);
    client.setEndpoint(server.url("/collect"));
    down = true;
    for (int i = 1; i <= 4; ++i)
        client.add(hit(i));
    pass(8000);
    EXPECT_TRUE(received().empty());
    // A hit that was sent and refused still counts as queued; it leaves the queue only once
    // accepted or pushed out.
    EXPECT_EQ(client.queued(), 4u);
    for (int i = 5; i <= 7; ++i)
        client.add(hit(i));
    EXPECT_EQ(client.dropped(), 2u) << "a full queue lets the oldest go";
    down = false;
    // Nothing but time passes after the collector is back, so the client has to try again without
    // a new hit to prompt it.
    pass(30000);
    EXPECT_EQ(received(), (std::vector<std::string>{"3", "4", "5", "6", "7"}));
    EXPECT_EQ(client.queued(), 0u);
}

TEST_F(CollectorClientTest, AnUnreachableCollectorKeepsTheHits) {
    CollectorClient client(http);
    // Relies on nothing listening on this local port: the connection itself fails, where the test
    // above gets an answer with status 503.
    client.setEndpoint("http://127.0.0.1:1/collect");
    client.add(hit(1));
    pass(3000);
    EXPECT_EQ(client.queued(), 1u);
    EXPECT_EQ(client.sent(), 0u);
}

}  // namespace
