#pragma once

#include <array>
#include <memory>

#include "bingo/view/popups/BingoPopup.h"
#include "bingo/view/popups/gifts/friendsselector/FriendsSelectorBase.h"
#include "core/bootstrap/ViewMediatorPair.h"

namespace bingo {

// The friends selector popup: the invitable friends in a grid of check boxes, asked in one game
// request. Only the invite selector is made.
class PopupGiftInviteFriendsSelector : public BingoPopup {
public:
    static constexpr int MODE_INVITE = 0;
    static constexpr int MODE_GIFT = 1;
    static constexpr const char* ASSET_ID = "198";

    static core::ViewMediatorPairs getMediatorsMaps(core::ViewMediatorPairs list);

    void setAsset(core::nsViewSetter key, platform::display::DisplayObjectPtr display) override;
    // The loaded art's "mc", from the mediator.
    void assetArrived(platform::display::DisplayObjectPtr display) { setAsset(nsViewSetterKey(), std::move(display)); }
    void setMode(int mode);
    int mode() const { return _mode; }
    const std::shared_ptr<FriendsSelectorBase>& selector(int mode) const {
        return _selectors[static_cast<std::size_t>(mode)];
    }
    void cleanUp() override;

private:
    int _mode = MODE_INVITE;
    std::array<std::shared_ptr<FriendsSelectorBase>, 2> _selectors;
};

}  // namespace bingo
