#pragma once

#include "bingo/view/popups/ads/PopupAdMediator.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

// Fills the pack row: a store pack's item comes from the player's "store_data" list named by
// "reward_type"; every pack gets its reward. A store pack's purchase goes to the purchase flow
// and closes the popup. A store pack whose item is not in the list is left out.
class PopupAdType2Mediator : public PopupAdMediator, private core::nsModelSetter::Open {
protected:
    void assetCallback(const platform::display::DisplayObjectPtr& display) override;
    void cleanUp() override;

private:
    platform::events::ListenerId _buyListener = 0;
};

}  // namespace bingo
