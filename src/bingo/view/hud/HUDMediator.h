#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

class HUDView;

// Builds the HUD when its root reaches the stage and decides its optional icons: the
// watch-an-advert buttons, the sales icon and the promoted room.
class HUDMediator : public BingoMediator {
public:
    void onRegister() override;
    void onRemove() override;

private:
    void initWatchAdButtons();
    void checkSalesIcon();
    void initPromoButton();

    std::shared_ptr<HUDView> _hud;
    platform::events::ListenerId _saleListener = 0;
};

}  // namespace bingo
