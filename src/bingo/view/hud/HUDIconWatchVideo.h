#pragma once

#include "bingo/view/hud/HUDIconButton.h"

namespace bingo {

// A watch-an-advert button (free credits or free coins); after a tap it stays greyed out for 5 s.
class HUDIconWatchVideo : public HUDIconButton {
public:
    static constexpr double REENABLE_SECONDS = 5;

    HUDIconWatchVideo();
    // id must be set first: 15 is the credits button, any other the coins button.
    void setAsset(const platform::display::DisplayObjectPtr& display);

protected:
    void clickListener(platform::events::Event& event) override;
};

}  // namespace bingo
