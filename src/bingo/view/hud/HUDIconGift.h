#pragma once

#include "bingo/view/hud/HUDIconButton.h"

namespace bingo {

// The gifts icon with a badge counting the gifts waiting.
class HUDIconGift : public HUDIconButton {
public:
    HUDIconGift(const platform::art::ArtClassPtr& artClass = nullptr,
                const platform::art::ArtClassPtr& badgeClass = nullptr);
    // Above 0 the badge shows n; otherwise it is hidden.
    void setCounter(int n);
    const platform::display::DisplayObjectPtr& badge() const { return _badge; }

private:
    platform::display::DisplayObjectPtr _badge;
};

}  // namespace bingo
