#pragma once

#include <memory>

#include "bingo/view/room/gamescreen/GameScreenComponentMediator.h"
#include "bingo/view/room/gamescreen/RoomCollectionButtonsView.h"

namespace bingo {

// Fills the in-round buttons from the room model.
class RoomCollectionButtonsMediator : public GameScreenComponentMediator {
public:
    void onRegister() override;
    void cleanUp() override;

protected:
    std::shared_ptr<RoomCollectionButtonsView> _buttons;
};

}  // namespace bingo
