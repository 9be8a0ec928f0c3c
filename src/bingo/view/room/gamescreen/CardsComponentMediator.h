#pragma once

#include <memory>

#include "bingo/view/room/gamescreen/CardsComponent.h"
#include "bingo/view/room/gamescreen/GameScreenComponentMediator.h"

namespace bingo {

// Hands the booster placements of the round to the cards component.
class CardsComponentMediator : public GameScreenComponentMediator {
public:
    void onRegister() override;
    void cleanUp() override;

protected:
    std::shared_ptr<CardsComponent> _cards;

private:
    platform::events::ListenerId _placeListener = 0;
};

}  // namespace bingo
