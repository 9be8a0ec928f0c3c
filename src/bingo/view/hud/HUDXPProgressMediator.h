#pragma once

#include "bingo/core/view/BingoMediator.h"
#include "core/ns/nsViewSetter.h"

namespace bingo {

class HUDXPProgress;
class LevelUpService;

// Sets the experience bar up from the player and runs the level-up rule each time a fill ends:
// experience at the end of the level's range asks the level-up service for the next level,
// unless a call is already in flight.
class HUDXPProgressMediator : public BingoMediator, private core::nsViewSetter::Open {
public:
    void onRegister() override;
    void cleanUp() override;

private:
    void checkLevelUp();
    void levelApplied();
    void levelFailed();
    std::shared_ptr<LevelUpService> service();

    std::shared_ptr<HUDXPProgress> _bar;
    platform::events::ListenerId _updateListener = 0;
    platform::events::ListenerId _appliedListener = 0;
    platform::events::ListenerId _failedListener = 0;
};

}  // namespace bingo
