/*
 * Runs the power-up meter from three bus events. Daub acknowledgements and join replies both end
 * in updateState, which moves the meter from idle or progress to active; a collect click starts
 * the delayed call that returns it to idle. The id in coolDown_ is zero when no call is pending,
 * and every path that resets or replaces the cool-down goes through cancelCoolDown.
 */
#include "bingo/models/room/powerup/PowerupMeterModel.h"

#include "bingo/events/PowerupEvent.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "rules/models/room/powerup/PowerupTypes.h"

namespace bingo {

namespace {

template <typename F>
platform::events::Listener asGameEvent(F handler) {
    // Events that are not GameEvents are ignored.
    return [handler](platform::events::Event& e) {
        if (auto* event = dynamic_cast<core::GameEvent*>(&e)) handler(*event);
    };
}

}  // namespace

void PowerupMeterModel::init(core::nsModelSetter) {
    state_ = STATE_IDLE;
    usedBoosters_.clear();
    // A repeated init only resets the state; registering again would handle every event twice.
    if (!listeners_.empty()) return;
    listeners_.push_back(addEventListener(core::BingoSFSEvent::ACK_DAUB,
                                          asGameEvent([this](core::GameEvent& e) { daubAckListener(e); })));
    listeners_.push_back(addEventListener(core::BingoSFSEvent::JOIN_GAME,
                                          asGameEvent([this](core::GameEvent& e) { gameJoinListener(e); })));
    listeners_.push_back(addEventListener(PowerupEvent::COLLECT_CLICK,
                                          asGameEvent([this](core::GameEvent& e) { startCoolingDown(e); })));
}

void PowerupMeterModel::gameJoinListener(core::GameEvent& event) {
    const auto connector = getInjectedInstance<core::SmartFoxConnector>();
    const auto room = connector ? connector->currentRoom() : nullptr;
    // Milliseconds are cut to whole seconds: 5500 gives 5, and anything under 1000 gives 0.
    // Without a room the earlier delay stays.
    if (room) coolDownDelay_ = room->getGameDynamicDataInt("bst_cldn_dly") / 1000;
    updateState(event.eventData()->data());
}

void PowerupMeterModel::updateState(const platform::Value& data) {
    const int booster = data.get("booster").toInt();
    if (state_ == STATE_IDLE || state_ == STATE_PROGRESS) {
        if (booster != PowerupTypes::BSTR_NONE) {
            state_ = STATE_ACTIVE;
            stateValue_ = booster;
        } else {
            state_ = STATE_PROGRESS;
            // Three daubs fill the meter, so a counter of 2 gives about 0.67.
            stateValue_ = data.get("daub_cntr").toInt() / 3.0;
        }
        dispatchUpdate();
        return;
    }
    // While active, daub counts and repeats of the held booster change nothing and send no update.
    if (state_ == STATE_ACTIVE && booster != PowerupTypes::BSTR_NONE && booster != stateValue_) {
        // A newly granted booster outlives the cool-down of the one collected before it.
        cancelCoolDown();
        stateValue_ = booster;
        dispatchUpdate();
    }
}

void PowerupMeterModel::startCoolingDown(core::GameEvent&) {
    cancelCoolDown();
    auto* host = platform::host::Host::current();
    if (!host) return;
    // The callback captures this, so the destructor must cancel a pending call.
    coolDown_ = host->setTimeout(static_cast<std::int64_t>(coolDownDelay_) * 1000, [this] {
        // Cleared first because this call has now run and there is nothing left to cancel.
        coolDown_ = 0;
        setIdle();
    });
}

void PowerupMeterModel::cancelCoolDown() {
    if (coolDown_ == 0) return;
    if (auto* host = platform::host::Host::current()) host->cancel(coolDown_);
    coolDown_ = 0;
}

void PowerupMeterModel::dispatchUpdate() {
    dispatch(std::make_shared<PowerupEvent>(PowerupEvent::UPDATE));
}

void PowerupMeterModel::cleanCurrentGameData(core::nsModelSetter) {
    cancelCoolDown();
    state_ = STATE_IDLE;
    stateValue_ = 0;
    usedBoosters_.clear();
}

void PowerupMeterModel::cleanUp() {
    cancelCoolDown();
    for (const auto id : listeners_)
        removeEventListener(id);
    // Emptying the list lets a later init register the listeners again.
    listeners_.clear();
    BingoModel::cleanUp();
}

}  // namespace bingo
