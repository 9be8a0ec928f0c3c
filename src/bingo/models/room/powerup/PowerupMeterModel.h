#pragma once

#include <vector>

#include "bingo/core/models/BingoModel.h"
#include "core/ns/nsModelSetter.h"
#include "platform/host/Host.h"

namespace bingo {

// The round's power-up meter, kept from the server's daub acknowledgements and round-join
// replies: idle, filling with daubs, or holding a booster. After a collect it returns to idle
// once the cool-down has passed; the cool-down is one delayed call that a new collect restarts
// and a newly granted booster cancels.
class PowerupMeterModel : public BingoModel {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_PROGRESS = 1;
    static constexpr int STATE_ACTIVE = 2;
    static constexpr int STATE_COOLING = 3;

    ~PowerupMeterModel() override { cancelCoolDown(); }

    void init(core::nsModelSetter);
    void cleanCurrentGameData(core::nsModelSetter);

    int state() const { return state_; }
    double stateValue() const { return stateValue_; }
    int coolDownDelay() const { return coolDownDelay_; }
    // The booster-use commands append to the list itself.
    std::vector<int>& usedBoosters() { return usedBoosters_; }

    void cleanUp() override;

protected:
    void daubAckListener(core::GameEvent& event) { updateState(event.eventData()->data()); }
    virtual void gameJoinListener(core::GameEvent& event);
    void updateState(const platform::Value& data);
    virtual void startCoolingDown(core::GameEvent& event);
    void dispatchUpdate();
    void setIdle() { state_ = STATE_IDLE; }
    void cancelCoolDown();

private:
    int state_ = STATE_IDLE;
    double stateValue_ = 0;
    int coolDownDelay_ = 5;
    std::vector<int> usedBoosters_;
    std::vector<platform::events::ListenerId> listeners_;
    platform::host::Host::Id coolDown_ = 0;
};

}  // namespace bingo
