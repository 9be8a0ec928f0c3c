#pragma once

#include <memory>

#include "bingo/view/room/gamescreen/GameScreenComponentMediator.h"
#include "bingo/view/room/gamescreen/RoomInfoView.h"

namespace bingo {

// Keeps the room info panel on the game server's room figures and brings the room's logo.
class RoomInfoMediator : public GameScreenComponentMediator {
public:
    void onRegister() override;
    void cleanUp() override;

protected:
    void update();

    std::shared_ptr<RoomInfoView> _info;

private:
    platform::events::ListenerId _updateListener = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
