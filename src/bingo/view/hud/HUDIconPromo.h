#pragma once

#include <string>

#include "bingo/view/hud/HUDIconButton.h"

namespace bingo {

// The promoted room's icon; its art arrives after it is made, and it is tapped once.
class HUDIconPromo : public HUDIconButton {
public:
    HUDIconPromo();
    void setAsset(const platform::display::DisplayObjectPtr& display);
    void setDesc(const std::string& text);
    void setTitle(const std::string& text);

protected:
    void clickListener(platform::events::Event& event) override;
};

}  // namespace bingo
