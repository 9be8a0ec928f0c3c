/*
 * Completes the base registration first, then tells the card view that its mediator is ready; a
 * view of another type is left alone.
 */
#include "bingo/roomextensions/special/rm_06/SplRoom06CardMediator.h"

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom06CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_06::SplRoom06CardMediator")

namespace bingo {

void SplRoom06CardMediator::onRegister() {
    CardMediator::onRegister();
    if (auto view = std::dynamic_pointer_cast<SplRoomCardView>(_cardView)) view->mediatorReady();
}

}  // namespace bingo
