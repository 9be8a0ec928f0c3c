/*
 * Sets the number-calling view up from injected objects and feeds it the final countdown.
 * Everything happens on registering, and a view of another type ends that step before any listener
 * is added.
 */
#include "bingo/view/room/gamescreen/NumberCallingMediator.h"

#include <exception>

#include "bingo/models/room/RoomModel.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/utils/Guard.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::NumberCallingMediator, "com.torvik.bingo.view.room.gamescreen::NumberCallingMediator")

namespace bingo {

void NumberCallingMediator::onRegister() {
    GameScreenComponentMediator::onRegister();
    _caller = std::dynamic_pointer_cast<NumberCallingView>(_view);
    if (!_caller) return;
    auto room = getInjectedInstance<RoomModel>();
    // Without a room model the view starts with a count of 0 cards.
    _caller->init(nsViewSetterKey(), getInjectedInstance<core::AssetsClassPool>(), room ? room->cardsBought() : 0);
    _countdownListener = addEventListener(core::BingoSFSEvent::FINAL_COUNT_DOWN, [this](platform::events::Event& e) {
        core::Guard::reported([&] {
            auto* event = dynamic_cast<core::GameEvent*>(&e);
            const auto seconds = event ? event->eventData()->data().get("count_down") : platform::Value();
            // Only a missing count is dropped; a count of 0 still reaches the view.
            if (_caller && !seconds.isNullish()) _caller->showCountdown(seconds.toInt());
        });
    });
}

void NumberCallingMediator::cleanUp() {
    // The listener goes before the view pointer it uses.
    removeEventListener(_countdownListener);
    _countdownListener = 0;
    _caller.reset();
    GameScreenComponentMediator::cleanUp();
}

}  // namespace bingo
