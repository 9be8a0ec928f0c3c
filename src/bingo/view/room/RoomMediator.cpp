/*
 * Fetches the room model and the typed view on registration and drops both before the base class
 * cleans up.
 */
#include "bingo/view/room/RoomMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::RoomMediator, "com.torvik.bingo.view.room::RoomMediator")

namespace bingo {

void RoomMediator::onRegister() {
    BingoMediator::onRegister();
    _roomModel = getInjectedInstance<RoomModel>();
    // Null when the view is not a RoomView.
    _roomView = std::dynamic_pointer_cast<RoomView>(_view);
}

void RoomMediator::cleanUp() {
    _roomModel.reset();
    _roomView.reset();
    BingoMediator::cleanUp();
}

}  // namespace bingo
