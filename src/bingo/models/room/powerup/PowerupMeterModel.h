#pragma once

#include <memory>
#include <vector>

#include "bingo/models/room/powerup/CoolDownTimer.h"
#include "platform/value/Value.h"

namespace bingo {

// The round's power-up meter: idle, filling with daubs, or holding a booster; after a collect
// it returns to idle once the cool-down has passed.
class PowerupMeterModel {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_PROGRESS = 1;
    static constexpr int STATE_ACTIVE = 2;
    static constexpr int STATE_COOLING = 3;

    explicit PowerupMeterModel(std::shared_ptr<CoolDownTimer> timer) : timer_(std::move(timer)) {}
    virtual ~PowerupMeterModel() = default;

    int state() const { return state_; }
    double stateValue() const { return stateValue_; }
    int coolDownDelay() const { return coolDownDelay_; }
    std::vector<int>& usedBoosters() { return usedBoosters_; }

    void cleanCurrentGameData();

protected:
    void daubAckListener(const platform::Value& ackData) { updateState(ackData); }
    // roomCoolDownMs: the current room's "bst_cldn_dly", or undefined when there is no room.
    virtual void gameJoinListener(const platform::Value& joinData, const platform::Value& roomCoolDownMs);
    void updateState(const platform::Value& data);
    virtual void startCoolingDown();
    virtual void dispatchUpdate() = 0;
    void setState(int state) { state_ = state; }

    std::shared_ptr<CoolDownTimer> timer_;

private:
    int state_ = STATE_IDLE;
    double stateValue_ = 0;
    int coolDownDelay_ = 5;
    std::vector<int> usedBoosters_;
};

}  // namespace bingo
