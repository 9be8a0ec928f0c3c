#pragma once

#include "bingo/view/room/gamescreen/GameScreenMediator.h"

namespace bingo {

// The carnival screen's mediator: the standard one, and the HUD's shop icon hidden, since the
// carnival's HUD shows only its home button.
class CarnivalGameScreenMediator : public GameScreenMediator {
public:
    static constexpr int HUD_SHOP_ICON = 11;

    void onRegister() override;
};

}  // namespace bingo
