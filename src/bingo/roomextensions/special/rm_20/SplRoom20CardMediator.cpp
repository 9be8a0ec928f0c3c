/*
 * Registers the photo room's card mediator and passes its readiness on to the card view.
 */
#include "bingo/roomextensions/special/rm_20/SplRoom20CardMediator.h"

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom20CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_20::SplRoom20CardMediator")

namespace bingo {

void SplRoom20CardMediator::onRegister() {
    CardMediator::onRegister();
    // The base registration comes first; a view of another type is passed over.
    if (auto view = std::dynamic_pointer_cast<SplRoomCardView>(_cardView)) view->mediatorReady();
}

}  // namespace bingo
