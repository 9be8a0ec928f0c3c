/*
 * Gives asset loader tests a real HTTP round trip against a local server while time inside the
 * loader stays under the test's control. SetUp registers the routes, starts the server, maps the
 * loader and records its completion and failure events in announced. Tests then start loads and
 * call pump, which turns the host loop until the answer has come through.
 */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/mvc/ContextFixture.h"
#include "core/services/assetsloader/AssetLoader.h"
#include "core/services/assetsloader/AssetLoaderEvent.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ResourceFetcher.h"
#include "support/LoopbackHttpServer.h"

namespace core::testing {

// A context with the asset loader mapped, fetching from a loopback HTTP server; the virtual
// clock moves only when a test advances it.
class AssetLoaderFixture : public ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        // Holds its answer until released is set, so a test can look at loads in progress. The
        // wait ends by itself after 500 steps of 10 ms, about five seconds, so a failed test
        // cannot hang the server.
        server.get(R"(/held/(\w+)\.txt)", [this](const httplib::Request& req, httplib::Response& res) {
            ++arrived;
            for (int i = 0; i < 500 && !released; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("held " + req.matches[1].str(), "text/plain");
        });
        server.get(R"(/text/(\w+)\.txt)", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("text " + req.matches[1].str(), "text/plain");
        });
        server.get("/missing.txt", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // Subclasses add their routes here, before the server starts to accept requests.
        setUpRoutes();
        server.start();
        injector().mapSingleton<AssetLoader>();
        loader = injector().getInstance<AssetLoader>();
        loader->setFetcher(std::make_shared<platform::net::ResourceFetcher>(http));
        for (const char* type : {AssetLoaderEvent::LOAD_COMPLETE, AssetLoaderEvent::LOAD_FAIL}) {
            context->eventDispatcher()->addEventListener(type, [this](platform::events::Event& e) {
                // An event that is not a GameEvent is still recorded, with an undefined Value as
                // its data.
                auto* event = dynamic_cast<GameEvent*>(&e);
                announced.push_back({e.type(), event ? event->eventData()->data() : platform::Value()});
            });
        }
    }
    void TearDown() override {
        // Lets handlers still waiting in the held route return at once instead of sleeping out
        // their time.
        released = true;
        ContextFixture::TearDown();
    }
    virtual void setUpRoutes() {}

    // Turns the loop (without moving the virtual clock) until done() or about twenty seconds pass.
    bool pump(const std::function<bool()>& done) {
        for (int i = 0; i < 10000; ++i) {
            host.turn();
            if (done()) return true;
            // This sleep is in real time, because the server answers on threads of its own that
            // the virtual clock does not drive.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // Turns the loop for a short while, for checks that nothing more happens.
    void settle() {
        for (int i = 0; i < 25; ++i) {
            host.turn();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::size_t requestsTo(const std::string& path) const {
        std::size_t n = 0;
        // The recorded path leaves out the query string: "/text/one.txt?v=2" counts as
        // "/text/one.txt".
        for (const auto& r : server.requests())
            n += r.path == path;
        return n;
    }
    // The argument order differs from that of the AssetLoaderParamVO constructor, so that the
    // values tests change most come first.
    std::shared_ptr<AssetLoaderParamVO> param(platform::Value data = platform::Value(nullptr), bool reload = true,
                                              std::string loadType = "", bool justLoad = false) {
        return std::make_shared<AssetLoaderParamVO>(std::move(loadType), std::move(data), justLoad, reload);
    }

    struct Announced {
        std::string type;
        platform::Value data;
    };

    testsupport::LoopbackHttpServer server;
    platform::net::HttpClient http;
    std::shared_ptr<AssetLoader> loader;
    std::vector<Announced> announced;
    // Both flags are atomic because server threads and the test thread use them at the same time.
    std::atomic<int> arrived{0};
    std::atomic<bool> released{false};
};

}  // namespace core::testing
