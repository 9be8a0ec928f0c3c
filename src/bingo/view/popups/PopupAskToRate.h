#pragma once

#include "bingo/view/popups/BingoPopup.h"

namespace bingo {

// Invites the player to rate the app: accepting opens the store's rating page and stops further
// asks until the game reloads; dismissing the second ask tells the server it has been shown.
class PopupAskToRate : public BingoPopup {
public:
    static constexpr const char* ASSET_ID = "197";
    static constexpr const char* SEND_TO_RATE = "AppRating.sendToRate";

    void setAsset(core::nsViewSetter key, platform::display::DisplayObjectPtr display) override;
    // The art from the mediator's load.
    void assetArrived(platform::display::DisplayObjectPtr display) { setAsset(nsViewSetterKey(), std::move(display)); }

protected:
    void closeBtnClickListener(platform::events::Event& event) override;

private:
    std::shared_ptr<platform::display::SimpleButton> _okBtn;
};

}  // namespace bingo
