#pragma once

// A loopback game server on a free port with fast round timings, and helpers that poll clients
// until something has arrived.

#include "backend/gameserver/GameRoomSettings.h"
#include "backend/gameserver/GameServer.h"
#include "bingo/models/room/card/CardMarks.h"
#include "platform/net/gameserver/ConfigLoader.h"
#include "platform/net/gameserver/GameServerClient.h"
#include "rules/services/sfs/ZoneLoginPassword.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

inline const std::string kZonePassword = "test-zone-password";

// The back end's signer of the tests' sessions.
inline const backend::SessionSigner& testSigner() {
    static const backend::SessionSigner signer("test-session-secret");
    return signer;
}

// The zone login password of a player signed in over HTTP.
inline std::string loginPassword(const std::string& userId) {
    return core::ZoneLoginPassword::compose(kZonePassword, testSigner().sign(userId));
}

// Room "1" wins on any full column, room "11" on its first row.
inline const std::string kSettingsXml = R"(<settings>
  <patterns>
    <pattern id="c0" patterns="0,1,2,3,4"/><pattern id="c1" patterns="5,6,7,8,9"/>
    <pattern id="c2" patterns="10,11,12,13,14"/><pattern id="c3" patterns="15,16,17,18,19"/>
    <pattern id="c4" patterns="20,21,22,23,24"/><pattern id="r0" patterns="0,4,8,12,16"/>
  </patterns>
  <rooms>
    <room id="1"><sfs_infs><sfs_inf id="a" sfs_id="bingo75" no_cols="5" no_rows="5"/></sfs_infs>
      <patterns><pattern id="1" col_id="10" pat_id="c0"/><pattern id="2" col_id="11" pat_id="c1"/>
        <pattern id="3" col_id="12" pat_id="c2"/><pattern id="4" col_id="13" pat_id="c3"/>
        <pattern id="5" col_id="14" pat_id="c4"/><pattern id="6" col_id="15" pat_id="missing"/></patterns></room>
    <room id="11"><sfs_infs><sfs_inf id="b" sfs_id="romance" no_cols="5" no_rows="4"/></sfs_infs>
      <patterns><pattern id="1" col_id="10" pat_id="r0"/></patterns></room>
  </rooms>
</settings>)";

// Answers every address with one configuration document, or with a failure.
class MemoryConfigLoader : public platform::net::gameserver::ConfigLoader {
public:
    explicit MemoryConfigLoader(std::string document, bool fails = false)
        : document_(std::move(document)),
          fails_(fails) {}
    void load(const std::string&, Done done) override {
        if (fails_)
            done(std::nullopt, "not found");
        else
            done(document_, "");
    }

private:
    std::string document_;
    bool fails_;
};

inline std::string configFor(std::uint16_t port) {
    return "<config><ip>127.0.0.1</ip><port>" + std::to_string(port) +
           "</port><zone>bingo</zone><debug>false</debug></config>";
}

// The settings with room "1" starting its rounds only once that many cards are bought, so that
// purchases made one after another land in one round however slowly they are booked.
inline std::string settingsWithMinCards(int cards) {
    std::string xml = kSettingsXml;
    const std::string room = "sfs_id=\"bingo75\"";
    xml.replace(xml.find(room), room.size(), room + " min_cards=\"" + std::to_string(cards) + "\"");
    return xml;
}

inline backend::RoundTimings fastTimings() {
    backend::RoundTimings timings;
    timings.startCountDownSeconds = 2;
    timings.endCountDownSeconds = 2;
    timings.countDownStepMs = 10;
    timings.callIntervalMs = 5;
    timings.pauseBetweenRoundsMs = 50;
    return timings;
}

inline std::unique_ptr<backend::GameServer> startServer(backend::RoundTimings timings = fastTimings(),
                                                        std::shared_ptr<backend::PlayerLedger> ledger = nullptr,
                                                        int maxUsersPerRoom = 500,
                                                        const std::string& settingsXml = kSettingsXml,
                                                        std::function<std::int64_t()> clockMs = {}) {
    backend::GameServerOptions options;
    options.password = kZonePassword;
    options.signer = testSigner();
    options.settingsXml = settingsXml;
    options.timings = timings;
    options.ledger = std::move(ledger);
    options.seed = 7;
    options.maxUsersPerRoom = maxUsersPerRoom;
    options.clockMs = std::move(clockMs);
    auto server = std::make_unique<backend::GameServer>(options);
    std::string error;
    EXPECT_TRUE(server->start(&error)) << error;
    return server;
}

// Whether the marks make a bingo in the test's room "1".
inline bool hasBingo(const std::vector<bool>& marked) {
    static const auto patterns = backend::GameRoomSettings::fromSettingsXml(kSettingsXml).front().patterns;
    bingo::CardMarks marks;
    for (std::size_t pos = 0; pos < marked.size(); ++pos) {
        if (marked[pos]) marks.addMarkedNum(static_cast<int>(pos), 0);
    }
    return marks.hasABingo(patterns);
}

// Polls the clients until the condition holds or the time is up.
inline bool pollUntil(const std::vector<platform::net::gameserver::GameServerClient*>& clients,
                      const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::size_t work = 0;
        for (auto* client : clients)
            work += client->poll();
        if (work == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace testsupport
