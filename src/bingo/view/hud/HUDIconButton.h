#pragma once

#include "bingo/view/hud/HUDIconBase.h"

namespace bingo {

// A HUD icon made from one art class; when the art is a button its clicks become HUDEvent.CLICK
// on the icon.
class HUDIconButton : public HUDIconBase {
public:
    explicit HUDIconButton(const platform::art::ArtClassPtr& artClass = nullptr);
    void cleanUp() override;

protected:
    void listenToClick(const platform::display::DisplayObjectPtr& target);
    virtual void clickListener(platform::events::Event& event);

private:
    std::weak_ptr<platform::display::DisplayObject> _clickTarget;
    platform::events::ListenerId _clickListener = 0;
};

}  // namespace bingo
