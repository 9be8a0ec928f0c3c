#include "bingo/view/tutorial/TutStep_1_BuyCard.h"

#include "bingo/view/tutorial/Arrow.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_1_BuyCard, "com.torvik.bingo.view.tutorial::TutStep_1_BuyCard")

namespace bingo {

TutStep_1_BuyCard::TutStep_1_BuyCard() {
    _loggerName = "Tut.2. BuyCard_pop room";
}

void TutStep_1_BuyCard::start() {
    TutorialStep::start();
    // The one-card slot, where the buy-card screen stands; the message below it. The arrow points
    // at the slot from its right, over the dimmed slots beside it: above it stands the room's
    // picture.
    const auto slot = hole(98, 334, 200, 243);
    addFocusRect(slot.x, slot.y, slot.width, slot.height);
    addMsg(513, slot.y + slot.height + 41, 830, "Click on the card to buy and start the game", 1);
    addArrow(slot.x + slot.width + 10, slot.y + slot.height / 2, Arrow::DIR_LEFT);
    addContextEventListener(core::SmartFoxConnectorEvent::BUY_CARD,
                            [this](platform::events::Event&) { stepEndEventListener(); });
}

}  // namespace bingo
