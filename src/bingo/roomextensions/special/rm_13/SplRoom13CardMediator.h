#pragma once

#include "bingo/view/room/card/CardMediator.h"

namespace bingo {

// The ice-cream room's card mediator: free cells placed by boosters are reported ("rae27") so
// that the server counts their scoops, and the card learns when its claim can be sent.
class SplRoom13CardMediator : public CardMediator {
public:
    SplRoom13CardMediator() { _sendCmdOnFreeCell = true; }

    void onRegister() override;
};

}  // namespace bingo
