#pragma once

#include <memory>

#include "core/view/FlashSprite.h"

namespace bingo {

// The login choice shown over the splash: a guest button and a Facebook button, fitted to the
// screen. A click raises CLICK_GUEST or CLICK_FB on the overlay itself.
class PopupLoginOptions : public core::FlashSprite {
public:
    static constexpr const char* CLICK_GUEST = "PopupLoginOptions.clickGuest";
    static constexpr const char* CLICK_FB = "PopupLoginOptions.clickFb";

    void init();
    void cleanUp() override;

private:
    platform::display::DisplayObjectPtr _art;
    platform::display::DisplayObjectPtr _guestBtn, _fbBtn;
    platform::events::ListenerId _guestListener = 0, _fbListener = 0;
};

}  // namespace bingo
