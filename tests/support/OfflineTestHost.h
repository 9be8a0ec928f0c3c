#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bingo/offlinegameplay/sfs/OfflineBingoSFSManager.h"
#include "platform/value/Json.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"
#include "rules/offlinegameplay/sfs/OfflineSFSStore.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::test {

// What survives the process: the last flushed contents of every local store.
struct OfflineDisk {
    std::map<std::string, std::string> stores;
};

// A local store over the disk: live data in memory, durable only when flushed.
class MemoryStore : public OfflineSFSStore {
public:
    MemoryStore(OfflineDisk& disk, std::string name) : _disk(disk), _name(std::move(name)) {
        auto it = _disk.stores.find(_name);
        _data = it == _disk.stores.end() ? platform::Value::object()
                                         : platform::Json::parseOr(it->second, platform::Value::object());
    }
    platform::Value data() override { return _open ? _data : platform::Value::object(); }
    bool flush() override {
        if (!_open) {
            return false;
        }
        _disk.stores[_name] = platform::Json::stringify(_data);
        return true;
    }
    // Emptying a store removes it from the disk at once.
    bool clearAll() override {
        if (!_open) {
            return false;
        }
        for (const std::string& key : _data.keys()) {
            _data.remove(key);
        }
        _disk.stores.erase(_name);
        return true;
    }
    void close() override { _open = false; }

private:
    OfflineDisk& _disk;
    std::string _name;
    platform::Value _data;
    bool _open = true;
};

// The app around the local game server on a virtual 40 ms game timer: records what the
// server sends to the client and to the real game server.
class OfflineTestHost : public OfflineSFSHost {
public:
    struct Sent {
        double time;
        std::string code;
        platform::Value data;
    };

    explicit OfflineTestHost(OfflineDisk& disk, std::uint64_t seed = 1)
        : disk(disk),
          rng(seed),
          app(disk, "radudarove"),
          manager(*this) {}

    // Advances the clock tick by tick, running due delayed calls and the manager's tick.
    void advance(double ms) {
        const double end = now + ms;
        while (now + 40 <= end + 1e-9) {
            now += 40;
            runDue();
            if (tick) {
                tick(now);
            } else {
                manager.onTick(now);
            }
            if (afterTick) {
                afterTick();
            }
        }
    }
    void runDue() {
        for (std::size_t i = 0; i < delayed.size();) {
            if (delayed[i].first <= now) {
                auto fn = std::move(delayed[i].second);
                delayed.erase(delayed.begin() + static_cast<long>(i));
                fn();
            } else {
                ++i;
            }
        }
    }
    // The client's card purchase ("rae10").
    void buyCards(int cards) {
        platform::Value p = platform::Value::object();
        p.set("cards", cards);
        clientSends(core::SFSProConstants::AEVT_BUY_CARDS, p);
    }
    // The client sends a round command, as the connector's diversion hands it over.
    void clientSends(const std::string& cmd, platform::Value params) {
        platform::Value message = platform::Value::object();
        message.set("xtName", "BingoRoomExt");
        message.set("cmd", cmd);
        message.set("paramObj", std::move(params));
        manager.onSendExtMsg(message);
    }
    std::vector<Sent> toClient(const std::string& code) const { return filter(client, code); }
    std::vector<Sent> toServer(const std::string& code) const { return filter(server, code); }

    double clientTime() const override { return now; }
    void callLater(double ms, std::function<void()> fn) override { delayed.emplace_back(now + ms, std::move(fn)); }
    OfflineSFSRandom& random() override { return rng; }
    void sendToClient(const platform::Value& envelope) override {
        client.push_back({now, envelope.get("aevt").toString(), envelope.get("data")});
        if (onClient) {
            onClient(client.back());
        }
    }
    void sendToServer(const std::string& code, const platform::Value& params) override {
        server.push_back({now, code, params});
    }
    void raiseEndGame() override { manager.onEndGame(); }
    std::string roomXmlId() const override { return room; }
    std::vector<OfflineSFSPattern> roomPatterns() const override { return patterns; }
    platform::Value currentRoomData() const override { return roomData; }
    OfflineSFSPlayerInfo player() const override { return playerInfo; }
    bool offlineMode() const override { return offline; }
    bool tutorialSpecialRoomMode() const override { return specialRoomTutorial; }
    std::string botPictureFolder() const override { return "https://pics.example/bots/"; }
    OfflineSFSStore& appStore() override { return app; }
    std::shared_ptr<OfflineSFSStore> openStore(const std::string& name) override {
        return std::make_shared<MemoryStore>(disk, name);
    }
    void logTutorialStep(const std::string& step) override { tutorialSteps.push_back(step); }
    void showFlyingText(const std::string& text) override { flyingTexts.push_back(text); }
    void runTutorialHints(const OfflineSFSBingoGame&) override { ++hintRuns; }
    void log(const std::string& line) override { logs.push_back(line); }

    OfflineDisk& disk;
    OfflineSFSRandom rng;
    MemoryStore app;
    double now = 0;
    std::vector<std::pair<double, std::function<void()>>> delayed;
    std::vector<Sent> client;
    std::vector<Sent> server;
    std::function<void(const Sent&)> onClient;
    // The game timer's tick; by default straight to the manager.
    std::function<void(double)> tick;
    // Input that arrives between ticks, as the player's taps do.
    std::function<void()> afterTick;
    std::string room = "1";
    std::vector<OfflineSFSPattern> patterns;
    platform::Value roomData = platform::Value::object();
    OfflineSFSPlayerInfo playerInfo;
    bool offline = true;
    bool specialRoomTutorial = false;
    std::vector<std::string> tutorialSteps;
    std::vector<std::string> flyingTexts;
    std::vector<std::string> logs;
    int hintRuns = 0;
    OfflineBingoSFSManager manager;

private:
    static std::vector<Sent> filter(const std::vector<Sent>& all, const std::string& code) {
        std::vector<Sent> out;
        for (const Sent& s : all) {
            if (s.code == code) {
                out.push_back(s);
            }
        }
        return out;
    }
};

// Room "1"'s kind of patterns: five rows, five columns and two diagonals, each winning an item.
inline std::vector<OfflineSFSPattern> classicPatterns() {
    std::vector<OfflineSFSPattern> patterns;
    auto add = [&](std::vector<int> cells) {
        const int id = static_cast<int>(patterns.size()) + 1;
        patterns.push_back({std::move(cells), id, "itm_" + std::to_string(id)});
    };
    for (int r = 0; r < 5; ++r) {
        add({r, r + 5, r + 10, r + 15, r + 20});
    }
    for (int c = 0; c < 5; ++c) {
        add({c * 5, c * 5 + 1, c * 5 + 2, c * 5 + 3, c * 5 + 4});
    }
    add({0, 6, 12, 18, 24});
    add({4, 8, 12, 16, 20});
    return patterns;
}

}  // namespace bingo::test
