#pragma once

#include <vector>

#include "bingo/view/popups/ads/PopupAd.h"

namespace bingo {

class PopupVOStorePack;
class StorePack;

// A row of packs, each on the art's "pack_<index>": "ad" packs offer an advert for their reward,
// "ask" packs only close, "store" packs buy a store pack through the purchase flow.
class PopupAdType2 : public PopupAd {
public:
    static constexpr const char* BUY_CLICK = "PopupAdType2.buyClick";
    static constexpr const char* PACK_CLICK = "AdPopupType2.Click";

    void setAdDisplay(const platform::display::DisplayObjectPtr& display) override;
    // pack carries "pack_reward" (a RewardData) and, for a store pack, "pack_data".
    void pushPack(std::size_t index, const platform::Value& pack);
    std::size_t packCount() const { return _packs.size(); }
    void cleanUp() override;

private:
    struct Pack {
        platform::Value record;
        std::shared_ptr<platform::display::SimpleButton> button;
        // A store pack's tile, whose priced buy button is the pack's click.
        std::shared_ptr<StorePack> tile;
        platform::events::ListenerId listener = 0;
    };
    void packClick(const platform::Value& pack);

    std::vector<Pack> _packs;
};

}  // namespace bingo
