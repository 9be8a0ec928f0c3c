#pragma once

#include <cstdint>
#include <memory>

#include "bingo/core/services/BingoService.h"
#include "core/ns/nsModelSetter.h"
#include "platform/tween/Tween.h"
#include "platform/value/Value.h"

namespace bingo {

// Levels the player up, one level at a time, as the server answers. The mark of a call in flight
// lives here, for as long as the context, so that a HUD rebuilt during the call neither asks
// again nor pays again; the level, its reward, the level event and the popup all follow the
// answer. A call that fails or is not answered in time ends the flight with nothing applied, and
// the next check of the experience bar asks again.
class LevelUpService : public BingoService, private core::nsModelSetter::Open {
public:
    // Sent after an answer was applied: the player's level and level record are the new ones.
    static constexpr const char* LEVEL_APPLIED = "LevelUpService.levelApplied";
    // Sent when a call ended without an answer: nothing changed.
    static constexpr const char* LEVEL_FAILED = "LevelUpService.levelFailed";
    static constexpr const char* API = "Level.levelUp";
    // Longer than the remote-call layer's own wait, which normally fails the call first.
    static constexpr double ANSWER_TIMEOUT_SECONDS = 35;

    bool inFlight() const { return _inFlight; }
    // The level asked for while in flight.
    int pendingLevel() const { return _pendingLevel; }
    // Asks for the level after the player's; completedReward is the reward of the level being
    // completed ({type: quantity}). False, and nothing sent, while a call is in flight.
    bool requestLevelUp(const platform::Value& completedReward);
    void cleanUp() override;

private:
    void answered(std::uint64_t call, int level, const platform::Value& reward, const platform::Value& record);
    void failed(std::uint64_t call, const char* reason);
    void endFlight();

    bool _inFlight = false;
    int _pendingLevel = 0;
    std::uint64_t _call = 0;
    platform::tween::TweenPtr _timeout;
    // Late answers find it gone once the service is.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
