/*
 * Creates the right column's icons and stacks the visible ones. The base init asks for the ids,
 * then for one icon per id, and finishes with refreshIcons. The promo icon is made hidden at that
 * point; initPromoBtn later loads its art through a context event and shows it with a new layout
 * pass.
 */
#include "bingo/view/hud/HUDRightView.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/platform/BingoPlatform.h"
#include "bingo/view/hud/HUDFbToggleBtn.h"
#include "bingo/view/hud/HUDIconPromo.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "platform/art/DisplayHandle.h"

namespace bingo {

using platform::Value;

// The cast drops the fraction, so an overall scale of 1.5 gives 1 and the column sits at x 935.
int HUDRightView::wholeScale() {
    return static_cast<int>(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
}

HUDRightView::HUDRightView(std::shared_ptr<VOHUDCreate> vo, bool isGuest)
    : HUDSideView(std::move(vo)),
      _isGuest(isGuest) {
    setX(935 * wholeScale());
    setY(100 * wholeScale());
}

HUDSideView::IdLists HUDRightView::pushIdsToCreate(IdLists lists) {
    if (_vo->justHomeButtonMode || _vo->hideHomeButton) return lists;
    // Keys pair with ids by position. Only the sales icon takes its art from the pool; the other
    // two are built by their own branches in getInstanceForId.
    lists.assetKeys = {"", "hudSales", ""};
    lists.iconIds = {ICON_FB_CONNECT, ICON_SALES, ICON_PROMO};
    return lists;
}

std::shared_ptr<HUDIconButton> HUDRightView::getInstanceForId(int id, const std::string& artKey,
                                                              const std::shared_ptr<core::AssetsClassPool>& pool) {
    if (id == ICON_FB_CONNECT) return std::make_shared<HUDFbToggleBtn>(BingoPlatform::getFBButtonForHUD(_isGuest));
    if (id == ICON_PROMO) {
        auto icon = std::make_shared<HUDIconPromo>();
        icon->setVisible(false);
        return icon;
    }
    return HUDSideView::getInstanceForId(id, artKey, pool);
}

void HUDRightView::refreshIcons() {
    const double step = 100.0 * wholeScale();
    int shown = 0;
    for (auto& icon : _icons) {
        // Detaching each icon first keeps hidden ones off the column and lets the rest close up:
        // with sales hidden at scale 1, the toggle is at 0 and a visible promo at 100.
        if (icon->parent()) removeChild(icon.get());
        if (!icon->visible()) continue;
        icon->setX(0);
        icon->setY(shown * step);
        addChild(icon);
        ++shown;
    }
}

void HUDRightView::initPromoBtn(const std::string& assetId, const std::string& desc, const std::string& title) {
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    platform::Callback loaded([weak, desc, title](const Value& content) {
        auto self = std::dynamic_pointer_cast<HUDRightView>(weak.lock());
        // The load may finish after the column is gone or cleaned up, when its icons no longer
        // exist.
        if (!self || self->isCleaned()) return;
        core::Guard::logged([&] {
            auto icon = std::dynamic_pointer_cast<HUDIconPromo>(self->getIcon(ICON_PROMO));
            auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                platform::art::DisplayHandle::unwrap(content));
            if (icon && art) {
                icon->setVisible(true);
                icon->setAsset(art->getChildByName("promoIcon"));
                icon->setDesc(desc);
                icon->setTitle(title);
            }
            self->refreshIcons();
        });
    });
    dispatchContextEvent(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_ASSET_ID, std::make_shared<core::LoadAssetByIdEventVO>(assetId), loaded));
}

}  // namespace bingo
