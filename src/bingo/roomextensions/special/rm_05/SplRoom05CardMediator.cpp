/*
 * Registers the card mediator and, after the base registration, tells a special-room card view
 * that its mediator is ready, so a claim made while the card was being built can go out.
 */
#include "bingo/roomextensions/special/rm_05/SplRoom05CardMediator.h"

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom05CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_05::SplRoom05CardMediator")

namespace bingo {

void SplRoom05CardMediator::onRegister() {
    CardMediator::onRegister();
    if (auto view = std::dynamic_pointer_cast<SplRoomCardView>(_cardView)) view->mediatorReady();
}

}  // namespace bingo
