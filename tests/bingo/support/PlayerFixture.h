/*
 * Adds one BingoPlayer to the models' context and publishes it under its base types too. SetUp
 * builds the player, userGetReply parses the recorded reply for a test to pass on, and no timer
 * event is sent until startTicks is called.
 */
#pragma once

#include <fstream>
#include <sstream>

#include "bingo/core/models/reward/RewardData.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/support/ModelsFixture.h"
#include "core/events/GameTimerEvent.h"
#include "core/models/AppParams.h"

namespace bingo::testing {

// The models' context with the player filled from a recorded "User.get" reply.
class PlayerFixture : public ModelsFixture {
protected:
    void SetUp() override {
        ModelsFixture::SetUp();
        injector().mapSingleton<core::AppParams>();
        injector().getInstance<core::AppParams>()->setParams(
            key, parse(R"({"chips_pday": 10, "keys_pday": "2.9", "social_graph_url": "https://graph.example/"})"),
            true);
        injector().mapClass<Reward>();
        injector().mapClass<RewardData>();
        injector().mapSingleton<BingoPlayer>();
        player = injector().getInstance<BingoPlayer>();
        // Both mappings share the singleton's pointer, so code asking for either base type changes
        // the same player the test holds.
        injector().mapValue<core::GamePlayer>(player);
        injector().mapValue<BingoPlayerCore>(player);
    }

    static platform::Value userGetReply() {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/tests/bingo/models/player/UserGetReply.json");
        std::stringstream text;
        text << in.rdbuf();
        return parse(text.str());
    }

    // The game timer's 40 ms tick with the virtual clock's time, from now on.
    void startTicks() {
        // Ticks come only as the test advances the host; 10 ms steps give one tick every fourth
        // step.
        host.setInterval(40, [this] {
            auto vo = std::make_shared<core::GameTimerVO>();
            vo->setClientTime(ModelKeys::vo(), static_cast<double>(host.now()));
            dispatch(std::make_shared<core::GameTimerEvent>(core::GameTimerEvent::TIMER, vo));
        });
    }

    std::shared_ptr<BingoPlayer> player;
};

}  // namespace bingo::testing
