#pragma once

#include "bingo/view/hud/HUDSideMediator.h"

namespace bingo {

// What the right column's icons do: switch the login type after a confirmation, open the first
// sale offer, enter the promoted room.
class HUDRightMediator : public HUDSideMediator {
protected:
    void handleIconClick(int id) override;

private:
    void confirmLoginSwitch();
};

}  // namespace bingo
