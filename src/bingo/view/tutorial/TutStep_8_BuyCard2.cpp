#include "bingo/view/tutorial/TutStep_8_BuyCard2.h"

#include "bingo/view/tutorial/Arrow.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_8_BuyCard2, "com.torvik.bingo.view.tutorial::TutStep_8_BuyCard2")

namespace bingo {

void TutStep_8_BuyCard2::start() {
    TutorialStep::start();
    addFocusRect(305, 334, 200, 243);
    addMsg(513, 618, 830, "Click on the card to buy and start the game", 1);
    addArrow(405, 324, Arrow::DIR_BOTTOM);
}

}  // namespace bingo
