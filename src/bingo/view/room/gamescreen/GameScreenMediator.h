#pragma once

#include <memory>

#include "bingo/core/view/BingoMediator.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/room/gamescreen/GameScreenView.h"

namespace bingo {

// The game screen's mediator: keeps the screen and gives subclasses the room model.
class GameScreenMediator : public BingoMediator {
public:
    void onRegister() override;
    void cleanUp() override;

    std::shared_ptr<RoomModel> roomModel() const { return getInjectedInstance<RoomModel>(); }

protected:
    std::shared_ptr<GameScreenView> _gameScreen;
};

}  // namespace bingo
