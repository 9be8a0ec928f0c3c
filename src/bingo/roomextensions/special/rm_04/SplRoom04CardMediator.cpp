/*
 * Registers the card mediator and, once the base registration is done, tells a special-room card
 * view that its mediator is ready, so a claim made earlier can go out.
 */
#include "bingo/roomextensions/special/rm_04/SplRoom04CardMediator.h"

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom04CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_04::SplRoom04CardMediator")

namespace bingo {

void SplRoom04CardMediator::onRegister() {
    CardMediator::onRegister();
    if (auto view = std::dynamic_pointer_cast<SplRoomCardView>(_cardView)) view->mediatorReady();
}

}  // namespace bingo
