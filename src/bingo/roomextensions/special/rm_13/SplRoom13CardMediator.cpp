/*
 * Completes the shared card registration first, then tells the view that its mediator is ready; a
 * view that is not a special-room card is not told.
 */
#include "bingo/roomextensions/special/rm_13/SplRoom13CardMediator.h"

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom13CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_13::SplRoom13CardMediator")

namespace bingo {

void SplRoom13CardMediator::onRegister() {
    CardMediator::onRegister();
    if (auto view = std::dynamic_pointer_cast<SplRoomCardView>(_cardView)) view->mediatorReady();
}

}  // namespace bingo
