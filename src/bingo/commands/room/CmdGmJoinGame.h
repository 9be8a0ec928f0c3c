#pragma once

#include "bingo/commands/room/CmdRoom.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

// The player's cards of a round have arrived: the buy-card screen goes, the room model takes the
// round's state and cards, the game screen and the card views come, and the numbers already
// called are marked on the chart.
class CmdGmJoinGame : public CmdRoom, private core::nsModelSetter::Open {
protected:
    void run() override;

private:
    void join(const platform::Value& data);
};

}  // namespace bingo
