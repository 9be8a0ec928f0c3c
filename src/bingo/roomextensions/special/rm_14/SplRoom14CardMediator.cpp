/*
 * Registers the card mediator and, once the base registration has run, tells the rocket card's
 * view that it is listening, so the view's queued events go out.
 */
#include "bingo/roomextensions/special/rm_14/SplRoom14CardMediator.h"

#include "bingo/roomextensions/special/rm_14/SplRoom14CardView.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom14CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_14::SplRoom14CardMediator")

namespace bingo {

void SplRoom14CardMediator::onRegister() {
    CardMediator::onRegister();
    if (auto view = std::dynamic_pointer_cast<SplRoom14CardView>(_cardView)) view->mediatorListening();
}

}  // namespace bingo
