/*
 * Sets up a signed-in player's surroundings for the device service tests and takes them down
 * again. Services under test post over real HTTP to a local server, and the helpers wait for those
 * posts and turn the stored requests back into values. Remote calls are not answered: they pile up
 * in calls, and a test replies by invoking their callbacks. Derived fixtures run this SetUp first
 * and this TearDown last, since the environment, the collector and the store flag are shared
 * state.
 */
#pragma once

// The player's context with the device services' extensions of a desktop: the trackers' collector
// posting to a loopback server whose hits the tests read back, and the remote calls the services
// raise, recorded with their callbacks.

#include <memory>
#include <string>
#include <vector>

#include "bingo/root/BingoAirSettings.h"
#include "bingo/support/PlayerFixture.h"
#include "core/TestEnvironment.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/utils/HttpLoads.h"
#include "platform/device/CollectorClient.h"
#include "platform/net/HttpClient.h"
#include "support/LoopbackHttpServer.h"

namespace bingo::testing {

class DeviceServicesFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        env = coretest::TestEnvironment::install();
        env->set(core::GameEnvironment::KEY_PLATFORM, platform::Value("android"));
        env->set("base_version", platform::Value("17.0"));
        server.post("/collect");
        server.post("/register");
        // Started before its addresses are handed out below, both to the register log parameter
        // and to the collector's endpoint.
        server.start();
        platform::Value root = platform::Value::object();
        root.set("register_log", server.url("/register"));
        env->set(core::GameEnvironment::KEY_ROOT_PARAMS, root);
        env->set(core::GameEnvironment::KEY_IS_AIR_BUILD, platform::Value(true));
        // Built on the same HTTP client that the helpers drain. With a client of its own, the
        // posts could still be under way when the requests are read.
        collector = std::make_shared<platform::device::CollectorClient>(core::HttpLoads::httpClient());
        collector->setEndpoint(server.url("/collect"));
        platform::device::CollectorClient::installed() = collector;
        context->eventDispatcher()->addEventListener(
            core::AMFServerCallEvent::MAKE, [this](platform::events::Event& e) {
                // Keeps shared ownership of the event, so its callbacks can still be called long
                // after the dispatch has returned.
                if (auto* call = dynamic_cast<core::AMFServerCallEvent*>(&e))
                    calls.push_back(std::static_pointer_cast<core::AMFServerCallEvent>(call->shared_from_this()));
            });
        // Saved before it is changed, so TearDown can restore whatever value the flag had, even
        // when a test has switched it.
        storeBuild = BingoAirSettings::STORE_BUILD;
        BingoAirSettings::STORE_BUILD = true;
    }
    void TearDown() override {
        BingoAirSettings::STORE_BUILD = storeBuild;
        platform::device::CollectorClient::installed().reset();
        collector.reset();
        coretest::TestEnvironment::uninstall();
        PlayerFixture::TearDown();
    }

    // The player with an id (empty for none), a level and user info.
    void signIn(const std::string& id, int level, const std::string& userInfoJson = "{}") {
        platform::Value info = parse(userInfoJson);
        // The level argument replaces a level given in the JSON, whereas xp is filled in only when
        // the JSON has none.
        info.set("level", level);
        if (!info.has("xp")) info.set("xp", 10);
        platform::Value data = platform::Value::object();
        data.set("user_info", info);
        player->initData(key, data);
        player->setId(key, id);
    }

    // Every hit the collector has been sent so far, in order.
    std::vector<platform::Value> hits(const std::string& tracker = "") {
        // Lets batched hits fall due before the posts are awaited. This moves the virtual clock by
        // a second on each call, names() included, so timers in a test can fire as a side effect.
        host.advance(1000);
        testsupport::LoopbackHttpServer::drain(core::HttpLoads::httpClient());
        std::vector<platform::Value> out;
        for (const auto& request : server.requests()) {
            if (request.path != "/collect") continue;
            // One request can carry several hits. They are flattened in request order, so back()
            // on the result is the newest hit.
            const platform::Value batch = parse(request.body).get("hits");
            for (const auto& hit : batch.elements()) {
                if (tracker.empty() || hit.get("tracker").toString() == tracker) out.push_back(hit);
            }
        }
        return out;
    }
    std::vector<std::string> names(const std::string& tracker, const std::string& type) {
        std::vector<std::string> out;
        for (const auto& hit : hits(tracker)) {
            if (hit.get("type").toString() == type) out.push_back(hit.get("name").toString());
        }
        return out;
    }
    // Unlike hits(), this waits for posts under way without moving the clock. Parameters are
    // copied as they came, so nested JSON such as data remains text for the caller to parse.
    std::vector<platform::Value> registerRecords() {
        testsupport::LoopbackHttpServer::drain(core::HttpLoads::httpClient());
        std::vector<platform::Value> out;
        for (const auto& request : server.requests()) {
            if (request.path != "/register") continue;
            platform::Value record = platform::Value::object();
            for (const auto& [k, v] : request.params)
                record.set(k, v);
            out.push_back(record);
        }
        return out;
    }

    std::shared_ptr<coretest::TestEnvironment> env;
    testsupport::LoopbackHttpServer server;
    std::shared_ptr<platform::device::CollectorClient> collector;
    std::vector<std::shared_ptr<core::AMFServerCallEvent>> calls;
    bool storeBuild = false;
};

}  // namespace bingo::testing
