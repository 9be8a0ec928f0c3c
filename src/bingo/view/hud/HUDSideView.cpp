/*
 * Builds a column from the id lists of its subclass, lays it out and re-dispatches each icon's
 * click as a HUDEvent with the icon's id. Hiding marks the icon invisible and runs the layout
 * again, so the subclass's refreshIcons must skip invisible icons. _icons and _iconListeners grow
 * together and share indexes.
 */
#include "bingo/view/hud/HUDSideView.h"

#include <algorithm>

#include "bingo/events/HUDEvent.h"

namespace bingo {

HUDSideView::HUDSideView(std::shared_ptr<VOHUDCreate> vo) : _vo(vo ? std::move(vo) : std::make_shared<VOHUDCreate>()) {}

void HUDSideView::init(const std::shared_ptr<core::AssetsClassPool>& pool) {
    IdLists lists = pushIdsToCreate(IdLists{});
    for (std::size_t i = 0; i < lists.iconIds.size(); ++i) {
        const int id = lists.iconIds[i];
        // A key list shorter than the ids is allowed; the remaining icons get an empty key.
        const std::string key = i < lists.assetKeys.size() ? lists.assetKeys[i] : std::string();
        auto icon = getInstanceForId(id, key, pool);
        // Skipping here adds to neither list, so the indexes keep matching.
        if (!icon) continue;
        icon->setId(id);
        _iconListeners.push_back(icon->addEventListener(HUDEvent::CLICK, [this, id](platform::events::Event&) {
            dispatchEvent(std::make_shared<HUDEvent>(HUDEvent::CLICK, platform::Value(id)));
        }));
        _icons.push_back(std::move(icon));
    }
    refreshIcons();
}

std::shared_ptr<HUDIconButton> HUDSideView::getInstanceForId(int id, const std::string& artKey,
                                                             const std::shared_ptr<core::AssetsClassPool>& pool) {
    (void)id;
    return std::make_shared<HUDIconButton>(pool ? pool->getAsset(artKey) : nullptr);
}

bool HUDSideView::isHidden(int id) const {
    return std::find(_hiddenIds.begin(), _hiddenIds.end(), id) != _hiddenIds.end();
}

void HUDSideView::hideIcon(int id) {
    // The id is kept once, even when no icon carries it.
    if (!isHidden(id)) _hiddenIds.push_back(id);
    if (_icons.empty()) return;
    for (auto& icon : _icons) {
        if (icon->id() == id) icon->setVisible(false);
    }
    refreshIcons();
}

std::shared_ptr<HUDIconButton> HUDSideView::getIcon(int id) const {
    for (const auto& icon : _icons) {
        if (icon->id() == id) return icon;
    }
    return nullptr;
}

void HUDSideView::cleanUp() {
    // Listeners go first, while the icons that own them are still in the list.
    for (std::size_t i = 0; i < _icons.size() && i < _iconListeners.size(); ++i) {
        _icons[i]->removeEventListener(_iconListeners[i]);
    }
    _iconListeners.clear();
    for (auto& icon : _icons)
        icon->cleanUp();
    _icons.clear();
    BingoView::cleanUp();
}

}  // namespace bingo
