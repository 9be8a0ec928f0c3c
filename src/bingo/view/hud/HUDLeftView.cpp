/*
 * Decides which icons the left column holds, builds the special ones and lays out those that are
 * visible. The advert icons are created hidden; initWatchAdButton loads their art, gives it to
 * them and lays the column out again. Visibility drives the layout, so a change to it moves the
 * icons only after refreshIcons has run.
 */
#include "bingo/view/hud/HUDLeftView.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/utils/LoadedArt.h"
#include "bingo/view/hud/HUDIconGift.h"
#include "bingo/view/hud/HUDIconWatchVideo.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/utils/Guard.h"

namespace bingo {

using platform::Value;

HUDSideView::IdLists HUDLeftView::pushIdsToCreate(IdLists lists) {
    // Checked first, so it wins over home mode: the lists go back unchanged and no left icons are
    // added.
    if (_vo->hideHomeButton) return lists;
    if (_vo->justHomeButtonMode) {
        lists.assetKeys = {"hudHome"};
        lists.iconIds = {ICON_HOME};
        return lists;
    }
    // The two lists match by position, so an entry added to one needs its partner in the other.
    // The advert icons have empty keys because getInstanceForId makes them without pool art.
    lists.assetKeys = {"hudSettings", "hudShop", "hudGifts", "hudInvites", "", ""};
    lists.iconIds = {ICON_SETTINGS, ICON_SHOP, ICON_GIFTS, ICON_INVITE, ICON_WATCH_AD_CREDITS, ICON_WATCH_AD_COINS};
    return lists;
}

std::shared_ptr<HUDIconButton> HUDLeftView::getInstanceForId(int id, const std::string& artKey,
                                                             const std::shared_ptr<core::AssetsClassPool>& pool) {
    if (id == ICON_GIFTS) {
        return std::make_shared<HUDIconGift>(pool ? pool->getAsset("hudGifts") : nullptr,
                                             pool ? pool->getAsset("hudGiftsCounter") : nullptr);
    }
    if (id == ICON_WATCH_AD_CREDITS || id == ICON_WATCH_AD_COINS) {
        auto icon = std::make_shared<HUDIconWatchVideo>();
        // Hidden icons take no slot, so the column has no gap while the advert art is loading.
        icon->setVisible(false);
        return icon;
    }
    return HUDSideView::getInstanceForId(id, artKey, pool);
}

void HUDLeftView::refreshIcons() {
    auto first = UILayout::getPos(UILayoutKeys::HUD_ICON_TOP_LEFT).value_or(platform::display::Point{});
    auto step = UILayout::getValues(UILayoutKeys::HUD_ICON_LEFT);
    // The layout gives x, the second icon's y and the spacing, in that order; a missing number
    // counts as 0.
    const double x = step && step->size() > 0 ? (*step)[0] : 0;
    const double y = step && step->size() > 1 ? (*step)[1] : 0;
    const double dy = step && step->size() > 2 ? (*step)[2] : 0;
    int shown = 0;
    for (auto& icon : _icons) {
        // Each icon is taken off first and only visible ones are added back, so children follow
        // the order of _icons.
        if (icon->parent()) removeChild(icon.get());
        if (isHidden(icon->id())) icon->setVisible(false);
        if (!icon->visible()) continue;
        if (shown == 0) {
            icon->setX(first.x);
            icon->setY(first.y);
        } else {
            icon->setX(x);
            // The first visible icon has its own position, so the spacing starts with the third:
            // with y 100 and dy 60 the second sits at 100, the third at 160 and the fourth at 220.
            icon->setY(y + (shown - 1) * dy);
        }
        addChild(icon);
        ++shown;
    }
}

void HUDLeftView::hideIconsForGuest(bool isGuest) {
    // Passing false doesn't bring back icons hidden by an earlier call.
    if (!isGuest) return;
    hideIcon(ICON_GIFTS);
    hideIcon(ICON_INVITE);
}

void HUDLeftView::initWatchAdButton(const std::string& assetUrl) {
    // The load may finish after the column is gone or cleaned, so the callback holds it weakly and
    // checks both. shared_from_this also means the view must already be owned by a shared pointer.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    platform::Callback loaded([weak, assetUrl](const Value& content) {
        auto self = std::dynamic_pointer_cast<HUDLeftView>(weak.lock());
        if (!self || self->isCleaned()) return;
        // A broken advert button is no reason to stop the HUD.
        core::Guard::logged([&] {
            // A JSON library arrives as its document: the buttons are children of its main symbol.
            auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                LoadedArt::mainDisplayOf(content, assetUrl));
            // Without usable art both advert icons stay hidden and the layout is left as it was.
            if (!art) return;
            for (auto [id, child] :
                 {std::pair{ICON_WATCH_AD_CREDITS, "credits_mc"}, std::pair{ICON_WATCH_AD_COINS, "coins_mc"}}) {
                auto icon = std::dynamic_pointer_cast<HUDIconWatchVideo>(self->getIcon(id));
                // Columns built without the advert icons, such as in home mode, skip them here.
                if (!icon) continue;
                icon->setVisible(true);
                icon->setAsset(art->getChildByName(child));
            }
            // One layout pass after both icons are handled gives the newly visible ones their
            // slots.
            self->refreshIcons();
        });
    });
    dispatchContextEvent(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_URL, std::make_shared<core::AssetLoadEventVO>(assetUrl), loaded));
}

}  // namespace bingo
