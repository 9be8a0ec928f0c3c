#pragma once

#include "bingo/view/hud/HUDIconButton.h"

namespace bingo {

// The social-network toggle: a ready-made connect or disconnect button, centred like the art of
// the other icons.
class HUDFbToggleBtn : public HUDIconButton {
public:
    explicit HUDFbToggleBtn(const platform::display::DisplayObjectPtr& button = nullptr);
};

}  // namespace bingo
