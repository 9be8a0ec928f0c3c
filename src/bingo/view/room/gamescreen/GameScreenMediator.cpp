/*
 * Keeps the registered view as a GameScreenView until clean-up; a view of another type leaves the
 * pointer null.
 */
#include "bingo/view/room/gamescreen/GameScreenMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::GameScreenMediator, "com.torvik.bingo.view.room.gamescreen::GameScreenMediator")

namespace bingo {

void GameScreenMediator::onRegister() {
    BingoMediator::onRegister();
    _gameScreen = std::dynamic_pointer_cast<GameScreenView>(_view);
}

void GameScreenMediator::cleanUp() {
    _gameScreen.reset();
    BingoMediator::cleanUp();
}

}  // namespace bingo
