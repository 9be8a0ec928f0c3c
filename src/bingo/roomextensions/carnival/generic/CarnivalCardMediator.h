#pragma once

#include "bingo/view/room/card/CardMediator.h"

namespace bingo {

// The carnival card's mediator: a daub goes to the carnival room model, never to the game server,
// and shows the price's experience per daub.
class CarnivalCardMediator : public CardMediator {
protected:
    void makeDaubCall(const std::shared_ptr<VONumberDaub>& vo) override;
};

}  // namespace bingo
