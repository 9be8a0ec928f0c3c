#pragma once

#include <memory>

#include "bingo/view/room/gamescreen/GameScreenComponentMediator.h"
#include "bingo/view/room/gamescreen/powerup/PowerupMeter.h"
#include "core/ns/nsViewSetter.h"

namespace bingo {

// Keeps the meter on the state of the room's power-up meter model.
class PowerupMeterMediator : public GameScreenComponentMediator, protected core::nsViewSetter::Open {
public:
    void onRegister() override;
    void cleanUp() override;

protected:
    void modelUpdateListener();

    std::shared_ptr<PowerupMeter> _meter;

private:
    platform::events::ListenerId _updateListener = 0;
};

}  // namespace bingo
