/*
 * Takes the injected room model on registration and lets it go before the base cleanup; a picture
 * is added only while both it and the view exist.
 */
#include "bingo/view/room/buycard/QSBingoMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::QSBingoMediator, "com.torvik.bingo.view.room.buycard::QSBingoMediator")

namespace bingo {

void QSBingoMediator::onRegister() {
    BingoMediator::onRegister();
    _roomModel = getInjectedInstance<RoomModel>();
}

void QSBingoMediator::roomLoadListener(const platform::display::DisplayObjectPtr& sprite) {
    if (_view && sprite) _view->addChild(sprite);
}

void QSBingoMediator::cleanUp() {
    _roomModel.reset();
    BingoMediator::cleanUp();
}

}  // namespace bingo
