#include "bingo/view/tutorial/TutStep_8_BuyCard2.h"

#include "bingo/view/tutorial/Arrow.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_8_BuyCard2, "com.torvik.bingo.view.tutorial::TutStep_8_BuyCard2")

namespace bingo {

void TutStep_8_BuyCard2::start() {
    TutorialStep::start();
    // The two-card slot, where the buy-card screen stands; the message below it. The arrow points
    // at the slot from its right, over the dimmed slots beside it: above it stands the room's
    // picture.
    const auto slot = hole(305, 334, 200, 243);
    addFocusRect(slot.x, slot.y, slot.width, slot.height);
    addMsg(513, slot.y + slot.height + 41, 830, "Click on the card to buy and start the game", 1);
    addArrow(slot.x + slot.width + 10, slot.y + slot.height / 2, Arrow::DIR_LEFT);
}

}  // namespace bingo
