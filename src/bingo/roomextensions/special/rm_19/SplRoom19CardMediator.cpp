/*
 * Reports to the card view that its mediator is registered: the base registration runs first, then
 * mediatorReady is called if the view is a SplRoomCardView.
 */
#include "bingo/roomextensions/special/rm_19/SplRoom19CardMediator.h"

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom19CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_19::SplRoom19CardMediator")

namespace bingo {

void SplRoom19CardMediator::onRegister() {
    CardMediator::onRegister();
    if (auto view = std::dynamic_pointer_cast<SplRoomCardView>(_cardView)) view->mediatorReady();
}

}  // namespace bingo
