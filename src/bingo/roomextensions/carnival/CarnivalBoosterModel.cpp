/*
 * Turns the carnival's daub and booster changes into state records for the inherited meter, whose
 * updateState applies them. Cooling down ends at once in the idle state.
 */
#include "bingo/roomextensions/carnival/CarnivalBoosterModel.h"

#include "platform/mvc/ClassRegistration.h"
#include "rules/models/room/powerup/PowerupTypes.h"

BINGO_REGISTER_CLASS(bingo::CarnivalBoosterModel, "com.torvik.bingo.roomextensions.carnival::CarnivalBoosterModel")

namespace bingo {

using platform::Value;

void CarnivalBoosterModel::setDaubCount(int n) {
    // The count travels with an explicit "no booster", so the record describes a meter that is
    // still filling.
    Value data = Value::object();
    data.set("booster", PowerupTypes::BSTR_NONE);
    data.set("daub_cntr", n);
    updateState(data);
}

void CarnivalBoosterModel::setBooster(int boosterId) {
    // No daub count is sent here; the record carries the booster id alone.
    Value data = Value::object();
    data.set("booster", boosterId);
    updateState(data);
}

void CarnivalBoosterModel::reset() {
    cleanCurrentGameData(nsModelSetterKey());
}

void CarnivalBoosterModel::startCoolingDown(core::GameEvent&) {
    setIdle();
}

// The carnival has no game-server rounds: a join changes nothing of the meter.
void CarnivalBoosterModel::gameJoinListener(core::GameEvent&) {}

}  // namespace bingo
