#pragma once

// A loopback game server on a free port with fast round timings, and helpers that poll clients
// until something has arrived.

#include "StandInRules.h"
#include "backend/gameserver/GameServer.h"
#include "platform/net/gameserver/ConfigLoader.h"
#include "platform/net/gameserver/GameServerClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

inline const std::string kZonePassword = "test-zone-password";

inline const std::string kSettingsXml = R"(<settings>
  <rooms>
    <room id="1"><sfs_infs><sfs_inf id="a" sfs_id="bingo75" no_cols="5" no_rows="5"/></sfs_infs></room>
    <room id="11"><sfs_infs><sfs_inf id="b" sfs_id="romance" no_cols="5" no_rows="4"/></sfs_infs></room>
  </rooms>
</settings>)";

// Answers every address with one configuration document, or with a failure.
class MemoryConfigLoader : public platform::net::gameserver::ConfigLoader {
public:
    explicit MemoryConfigLoader(std::string document, bool fails = false)
        : _document(std::move(document)), _fails(fails)
    {
    }
    void load(const std::string&, Done done) override
    {
        if (_fails)
            done(std::nullopt, "not found");
        else
            done(_document, "");
    }

private:
    std::string _document;
    bool _fails;
};

inline std::string configFor(std::uint16_t port)
{
    return "<config><ip>127.0.0.1</ip><port>" + std::to_string(port) + "</port><zone>bingo</zone><debug>false</debug></config>";
}

inline backend::RoundTimings fastTimings()
{
    backend::RoundTimings timings;
    timings.startCountDownSeconds = 2;
    timings.endCountDownSeconds = 2;
    timings.countDownStepMs = 10;
    timings.callIntervalMs = 5;
    timings.pauseBetweenRoundsMs = 50;
    return timings;
}

inline std::unique_ptr<backend::GameServer> startServer(backend::RoundTimings timings = fastTimings(),
    std::shared_ptr<backend::PlayerLedger> ledger = nullptr, int maxUsersPerRoom = 500)
{
    backend::GameServerOptions options;
    options.password = kZonePassword;
    options.settingsXml = kSettingsXml;
    options.timings = timings;
    options.rules = std::make_shared<StandInRules>();
    options.ledger = std::move(ledger);
    options.seed = 7;
    options.maxUsersPerRoom = maxUsersPerRoom;
    auto server = std::make_unique<backend::GameServer>(options);
    std::string error;
    EXPECT_TRUE(server->start(&error)) << error;
    return server;
}

// Polls the clients until the condition holds or the time is up.
inline bool pollUntil(const std::vector<platform::net::gameserver::GameServerClient*>& clients,
    const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::size_t work = 0;
        for (auto* client : clients)
            work += client->poll();
        if (work == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}
