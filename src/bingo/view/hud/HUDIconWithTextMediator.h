#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

class HUDIconWithText;

// Gives a counter its art and keeps its figure equal to the player's counter of its type, in the
// HUD and in the store's tabs alike.
class HUDIconWithTextMediator : public BingoMediator {
public:
    void onRegister() override;
    void cleanUp() override;

private:
    void update();

    std::shared_ptr<HUDIconWithText> _icon;
    platform::events::ListenerId _changeListener = 0;
};

}  // namespace bingo
