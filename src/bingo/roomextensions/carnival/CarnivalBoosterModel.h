#pragma once

#include "bingo/models/room/powerup/PowerupMeterModel.h"

namespace bingo {

// The carnival's booster meter: the room model fills it by one third a plain daub and makes the
// free cell (or, without boosters, the buy booster) ready after the third; no cool-down.
class CarnivalBoosterModel : public PowerupMeterModel, private core::nsModelSetter::Open {
public:
    // Progress n of 3; nothing changes while a booster is ready.
    void setDaubCount(int n);
    // A ready booster; while one is ready only another id changes it.
    void setBooster(int boosterId);
    // Idle with no fill, without telling the meter.
    void reset();

protected:
    void startCoolingDown(core::GameEvent& event) override;
    void gameJoinListener(core::GameEvent& event) override;
};

}  // namespace bingo
