/*
 * Runs the base registration and then tells a special-room card view that its mediator is ready.
 */
#include "bingo/roomextensions/special/rm_08/SplRoom08CardMediator.h"

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom08CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_08::SplRoom08CardMediator")

namespace bingo {

void SplRoom08CardMediator::onRegister() {
    CardMediator::onRegister();
    // The base has finished registering by now; a view of another class is skipped.
    if (auto view = std::dynamic_pointer_cast<SplRoomCardView>(_cardView)) view->mediatorReady();
}

}  // namespace bingo
