/*
 * Registers the romance card's mediator by name and, on registration, lets the base finish first
 * and then tells the view, so that a claim sent at that moment finds its listener.
 */
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCardMediator.h"

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014RomanceCardMediator,
                     "com.torvik.bingo.roomextensions.special.romance_2014::SplRoom2014RomanceCardMediator")

namespace bingo {

void SplRoom2014RomanceCardMediator::onRegister() {
    CardMediator::onRegister();
    if (auto view = std::dynamic_pointer_cast<SplRoomCardView>(_cardView)) view->mediatorReady();
}

}  // namespace bingo
