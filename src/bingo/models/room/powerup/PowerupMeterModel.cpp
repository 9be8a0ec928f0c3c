#include "bingo/models/room/powerup/PowerupMeterModel.h"

#include "bingo/models/room/powerup/PowerupTypes.h"

namespace bingo {

void PowerupMeterModel::gameJoinListener(const platform::Value& joinData, const platform::Value& roomCoolDownMs) {
    if (!roomCoolDownMs.isUndefined()) coolDownDelay_ = roomCoolDownMs.toInt() / 1000;
    updateState(joinData);
}

void PowerupMeterModel::updateState(const platform::Value& data) {
    const int booster = data.get("booster").toInt();
    if (state_ == STATE_IDLE || state_ == STATE_PROGRESS) {
        if (booster != PowerupTypes::BSTR_NONE) {
            state_ = STATE_ACTIVE;
            stateValue_ = booster;
        } else {
            state_ = STATE_PROGRESS;
            stateValue_ = data.get("daub_cntr").toInt() / 3.0;
        }
        dispatchUpdate();
        return;
    }
    if (state_ == STATE_ACTIVE && booster != PowerupTypes::BSTR_NONE && booster != stateValue_) {
        // A newly granted booster outlives the cool-down of the one collected before it.
        timer_->cancel();
        stateValue_ = booster;
        dispatchUpdate();
    }
}

void PowerupMeterModel::startCoolingDown() {
    timer_->start(coolDownDelay_ * 1000, [this] { state_ = STATE_IDLE; });
}

void PowerupMeterModel::cleanCurrentGameData() {
    timer_->cancel();
    state_ = STATE_IDLE;
    stateValue_ = 0;
    usedBoosters_.clear();
}

}  // namespace bingo
