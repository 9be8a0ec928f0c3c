#pragma once

#include "bingo/view/room/card/CardMediator.h"

namespace bingo {

// The slot-reels room's card mediator: free cells placed by boosters are reported ("rae27") so
// that the server counts them toward the card's reels, and the card learns when its claim can
// be sent.
class SplRoom05CardMediator : public CardMediator {
public:
    SplRoom05CardMediator() { _sendCmdOnFreeCell = true; }

    void onRegister() override;
};

}  // namespace bingo
