#include "bingo/view/tutorial/TutStep_1_BuyCard.h"

#include "bingo/view/tutorial/Arrow.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_1_BuyCard, "com.torvik.bingo.view.tutorial::TutStep_1_BuyCard")

namespace bingo {

TutStep_1_BuyCard::TutStep_1_BuyCard() { _loggerName = "Tut.2. BuyCard_pop room"; }

void TutStep_1_BuyCard::start() {
    TutorialStep::start();
    addFocusRect(98, 334, 200, 243);
    addMsg(513, 618, 830, "Click on the card to buy and start the game", 1);
    addArrow(198, 324, Arrow::DIR_BOTTOM);
    addContextEventListener(core::SmartFoxConnectorEvent::BUY_CARD,
                            [this](platform::events::Event&) { stepEndEventListener(); });
}

}  // namespace bingo
