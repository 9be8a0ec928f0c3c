#pragma once

#include <memory>
#include <vector>

#include "bingo/view/room/gamescreen/powerup/PowerupMeterMediator.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

// The carnival meter's mediator: a tap on the ready free cell places it on a random undaubed
// cell of the card, records it with the carnival model (which saves it at once) and takes one
// booster from the player.
class CompBoosterMediator : public PowerupMeterMediator, protected core::nsModelSetter::Open {
public:
    void onRegister() override;
    void cleanUp() override;

    // The cell a free cell goes to: one of the undaubed cells, picked by the random number in
    // [0, 1); -1 when every cell is daubed.
    static int pickCell(const std::vector<int>& undaubed, double random);

private:
    void useBooster();

    platform::events::ListenerId _useListener = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
