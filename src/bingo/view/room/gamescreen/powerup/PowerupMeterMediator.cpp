/*
 * Copies the state of the room's power-up model into the meter view, once at registration and
 * again on every PowerupEvent::UPDATE. Control runs one way, from the injected room through its
 * model to the meter's setters, and an update without a meter or model is skipped.
 */
#include "bingo/view/room/gamescreen/powerup/PowerupMeterMediator.h"

#include "bingo/events/PowerupEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/room/RoomModel.h"
#include "core/data/LocalSavedData.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PowerupMeterMediator, "com.torvik.bingo.view.room.gamescreen.powerup::PowerupMeterMediator")

namespace bingo {

void PowerupMeterMediator::onRegister() {
    GameScreenComponentMediator::onRegister();
    _meter = std::dynamic_pointer_cast<PowerupMeter>(_view);
    _updateListener =
        addEventListener(PowerupEvent::UPDATE, [this](platform::events::Event&) { modelUpdateListener(); });
    // Brings the meter up to date at once, without waiting for the first UPDATE event.
    modelUpdateListener();
}

void PowerupMeterMediator::modelUpdateListener() {
    auto room = getInjectedInstance<RoomModel>();
    auto model = room ? room->powerup() : nullptr;
    if (!_meter || !model) return;
    // The delay and the data go in before setState, so the state change already works with the
    // current values.
    _meter->setCoolDownTime(model->coolDownDelay());
    _meter->setLocalData(getInjectedInstance<core::LocalSavedData>(), room, getInjectedInstance<BingoPlayer>());
    _meter->setState(nsViewSetterKey(), model->state(), model->stateValue());
}

void PowerupMeterMediator::cleanUp() {
    removeEventListener(_updateListener);
    _updateListener = 0;
    _meter.reset();
    GameScreenComponentMediator::cleanUp();
}

}  // namespace bingo
