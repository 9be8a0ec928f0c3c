/*
 * Listens for booster placements and passes their data to the cards component. onRegister() finds
 * the component in the mediator's view, and cleanUp() drops the listener before the pointer it
 * uses.
 */
#include "bingo/view/room/gamescreen/CardsComponentMediator.h"

#include "bingo/events/PowerupEvent.h"
#include "bingo/vo/room/VOPlacePowerupOnCards.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CardsComponentMediator, "com.torvik.bingo.view.room.gamescreen::CardsComponentMediator")

namespace bingo {

void CardsComponentMediator::onRegister() {
    GameScreenComponentMediator::onRegister();
    // A view of another type leaves this null, and placements are then ignored.
    _cards = std::dynamic_pointer_cast<CardsComponent>(_view);
    _placeListener = addEventListener(PowerupEvent::PLACE_ON_CARDS, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<core::GameEvent*>(&e);
        if (_cards && event) _cards->applyPowerup(event->eventDataAs<VOPlacePowerupOnCards>());
    });
}

void CardsComponentMediator::cleanUp() {
    removeEventListener(_placeListener);
    _placeListener = 0;
    _cards.reset();
    GameScreenComponentMediator::cleanUp();
}

}  // namespace bingo
