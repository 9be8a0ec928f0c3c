#pragma once

#include "bingo/commands/room/CmdRoom.h"
#include "core/mvc/BusListeners.h"
#include "core/ns/nsModelSetter.h"
#include "core/ns/nsVOSetter.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The player takes the booster the power-up meter holds: the booster count goes down, the server
// is asked to apply it, and its acknowledgement places it on the cards. The booster is the one
// the meter held at the tap. Without an acknowledgement in time the booster is given back; an
// acknowledgement that still comes during the round spends it again and places it.
class CmdGMPowerupCollect : public CmdRoom, private core::nsModelSetter::Open, private core::nsVOSetter::Open {
public:
    static constexpr double ACK_TIMEOUT_SECONDS = 10;
    static constexpr double SOUND_DELAY_SECONDS = 0.05;

    void cleanUp() override;

protected:
    void run() override;

private:
    void acknowledged(platform::events::Event& event, const platform::Value& data);
    void timedOut();

    int _boosterId = 0;
    bool _lapsed = false;
    core::BusListeners _listeners;
    platform::tween::TweenPtr _timeout;
};

}  // namespace bingo
