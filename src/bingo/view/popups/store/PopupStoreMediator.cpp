/*
 * Connects the store popup to asset caching and purchasing. Registration listens for the popup's
 * buy event and then asks for the store art, whose callback runs init. Each accepted tap becomes
 * one purchase event that carries the pack and two callbacks, and the purchase side uses these to
 * lock and unlock the store.
 */
#include "bingo/view/popups/store/PopupStoreMediator.h"

#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/PurchaseEvent.h"
#include "bingo/view/popups/store/PopupStore.h"
#include "bingo/vo/purcahse/PurchaseEventVO.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupStoreMediator, "com.torvik.bingo.view.popups.store::PopupStoreMediator")

namespace bingo {

void PopupStoreMediator::onRegister() {
    BingoPopupMediator::onRegister();
    auto popup = std::dynamic_pointer_cast<PopupStore>(_popup);
    if (!popup) return;
    _buyListener = popup->addEventListener(PopupStore::BUY_CLICK, [this](platform::events::Event& e) { buyClick(e); });
    // Caching may finish after the popup is gone, so the callback checks before it builds.
    std::weak_ptr<PopupStore> weak = popup;
    dispatch(std::make_shared<AssetsCacheEvent>(AssetsCacheEvent::TYPE_STORE, platform::Callback([weak] {
                                                    if (auto shown = weak.lock()) shown->init();
                                                })));
}

void PopupStoreMediator::buyClick(platform::events::Event& event) {
    auto* click = dynamic_cast<BingoEvent*>(&event);
    auto pack = click ? click->eventDataAs<PopupVOStorePack>() : nullptr;
    auto popup = std::dynamic_pointer_cast<PopupStore>(_popup);
    // An event of another type, or one without a pack, starts no purchase.
    if (!pack || !popup) return;
    std::weak_ptr<PopupStore> weak = popup;
    // Captures the popup rather than the mediator, so a late purchase callback does not depend on
    // this object.
    const auto enable = [weak](bool on) {
        if (auto store = weak.lock()) store->setEnableForBuy(on);
    };
    // The first callback unlocks the store whatever value it is given; the second locks it. Their
    // order in the record matters, as swapping them would veil the store at the wrong moment.
    dispatch(std::make_shared<PurchaseEvent>(
        PurchaseEvent::PURCHASE,
        std::make_shared<PurchaseEventVO>(
            pack, platform::Value::function(platform::Callback([enable](const platform::Value&) { enable(true); })),
            platform::Value::function(platform::Callback([enable] { enable(false); })))));
}

void PopupStoreMediator::cleanUp() {
    // The listener captures this, so it is removed before the base clean-up, while _popup is still
    // at hand. Resetting the id to 0 makes a repeated call skip the removal.
    if (_popup && _buyListener) _popup->removeEventListener(_buyListener);
    _buyListener = 0;
    BingoPopupMediator::cleanUp();
}

}  // namespace bingo
