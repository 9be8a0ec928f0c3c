/*
 * Declares the right column as a set of icon ids and the hooks the base class calls to build and
 * lay them out, plus the late filling of the promo icon.
 */
#pragma once

#include <string>

#include "bingo/view/hud/HUDSideView.h"

namespace bingo {

// The right column: the social-network toggle, the sales icon and the promoted room.
class HUDRightView : public HUDSideView {
public:
    // These ids stay clear of the left column's 10 to 16, since hide requests carry just an id.
    static constexpr int ICON_FB_CONNECT = 20;
    static constexpr int ICON_SALES = 21;
    static constexpr int ICON_PROMO = 22;

    explicit HUDRightView(std::shared_ptr<VOHUDCreate> vo = nullptr, bool isGuest = true);

    IdLists pushIdsToCreate(IdLists lists) override;
    std::shared_ptr<HUDIconButton> getInstanceForId(int id, const std::string& artKey,
                                                    const std::shared_ptr<core::AssetsClassPool>& pool) override;
    void refreshIcons() override;
    void initPromoBtn(const std::string& assetId, const std::string& desc, const std::string& title);
    bool isGuest() const { return _isGuest; }

private:
    static int wholeScale();
    bool _isGuest;
};

}  // namespace bingo
