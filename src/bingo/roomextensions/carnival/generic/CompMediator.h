#pragma once

#include "bingo/view/room/gamescreen/GameScreenComponentMediator.h"

namespace bingo {

// The carnival components' mediator: it hands its component the locale and the room model, from
// which the component builds its art.
class CompMediator : public GameScreenComponentMediator {
public:
    void onRegister() override;
};

}  // namespace bingo
