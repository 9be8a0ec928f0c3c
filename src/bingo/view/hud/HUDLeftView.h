#pragma once

#include <string>

#include "bingo/view/hud/HUDSideView.h"

namespace bingo {

// The left column: settings (home in a room), shop, gifts, invite and the two watch-an-advert
// buttons, one under the other.
class HUDLeftView : public HUDSideView {
public:
    static constexpr int ICON_SETTINGS = 10;
    static constexpr int ICON_HOME = ICON_SETTINGS;
    static constexpr int ICON_SHOP = 11;
    static constexpr int ICON_GIFTS = 12;
    static constexpr int ICON_INVITE = 13;
    static constexpr int ICON_TUTORIAL = 14;
    static constexpr int ICON_WATCH_AD_CREDITS = 15;
    static constexpr int ICON_WATCH_AD_COINS = 16;

    using HUDSideView::HUDSideView;

    IdLists pushIdsToCreate(IdLists lists) override;
    std::shared_ptr<HUDIconButton> getInstanceForId(int id, const std::string& artKey,
                                                    const std::shared_ptr<core::AssetsClassPool>& pool) override;
    void refreshIcons() override;
    void hideIconsForGuest(bool isGuest);
    void initWatchAdButton(const std::string& assetUrl);
};

}  // namespace bingo
