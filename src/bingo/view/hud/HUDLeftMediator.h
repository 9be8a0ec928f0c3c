#pragma once

#include "bingo/view/hud/HUDSideMediator.h"

namespace bingo {

// What the left column's icons open: settings, store, gifts, the friend invitation, how to play
// and the watch-an-advert offers.
class HUDLeftMediator : public HUDSideMediator {
protected:
    void handleIconClick(int id) override;
};

}  // namespace bingo
