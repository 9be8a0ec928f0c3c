/*
 * Puts the room's heart into the collection popup by running the base's setup and then handing the
 * popup its models and texts.
 */
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCollectionMediator.h"

#include "bingo/models/room/RoomModel.h"
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCollection.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014RomanceCollectionMediator,
                     "com.torvik.bingo.roomextensions.special.romance_2014::SplRoom2014RomanceCollectionMediator")

namespace bingo {

void SplRoom2014RomanceCollectionMediator::initView() {
    // Has to run first: the popup's data is read straight after it.
    PopupCollectionMediator::initView();
    auto popup = std::dynamic_pointer_cast<SplRoom2014RomanceCollection>(_popup);
    // A popup of another class, or one without data, gets no heart.
    if (!popup || !popup->data()) return;
    popup->initView(getInjectedInstance<RoomModel>(), popup->data(), getInjectedInstance<core::LocaleXML>());
}

}  // namespace bingo
