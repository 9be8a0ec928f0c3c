/*
 * Places the experience bar and four counters from the layout, and turns each counter's plus click
 * into a SHOW_NOT_ENOUGH_FUNDS event for that counter's type. The countdown text is not created
 * here but looked up inside the chips counter's art, so init must run before setRefillTime has an
 * effect.
 */
#include "bingo/view/hud/HUDTopView.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"
#include "core/utils/Formatting.h"

namespace bingo {

HUDTopView::HUDTopView(std::shared_ptr<VOHUDCreate> vo) : _vo(vo ? std::move(vo) : std::make_shared<VOHUDCreate>()) {}

void HUDTopView::init(const std::shared_ptr<core::AssetsClassPool>& pool) {
    // Layout positions are made relative to newPos: 300,20 with newPos 10,5 gives 290,15. A key
    // without a position counts as 0,0 before the subtraction.
    auto at = [this](unsigned key) {
        auto pos = UILayout::getPos(key).value_or(platform::display::Point{});
        return platform::display::Point{pos.x - _vo->newPos.x, pos.y - _vo->newPos.y};
    };
    _xpBar = std::make_shared<HUDXPProgress>(pool ? pool->getAsset(HUDXPProgress::ART_KEY) : nullptr);
    const auto barPos = at(UILayoutKeys::HUD_XP_BAR);
    _xpBar->setX(barPos.x);
    _xpBar->setY(barPos.y);
    addChild(_xpBar);
    auto place = [&](int type, unsigned key) {
        auto counter = std::make_shared<HUDIconWithText>(type);
        const auto pos = at(key);
        counter->setX(pos.x);
        counter->setY(pos.y);
        auto id = counter->addEventListener(HUDIconWithText::PLUS_CLICK, [this, type](platform::events::Event&) {
            // The counters' types are the store's tab numbers.
            dispatchContextEvent(std::make_shared<PlayerEvent>(
                PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
                std::make_shared<VONotEnoughFunds>(type, platform::Value(nullptr), false, false)));
        });
        // The counter is stored with its listener id because cleanUp needs both.
        _plusListeners.emplace_back(counter, id);
        addChild(counter);
        return counter;
    };
    _chips = place(HUDIconWithText::TYPE_CHIPS, UILayoutKeys::HUD_CHIPS);
    _coins = place(HUDIconWithText::TYPE_COINS, UILayoutKeys::HUD_COINS);
    _boosters = place(HUDIconWithText::TYPE_BOOSTERS, UILayoutKeys::HUD_POWERUPS);
    _keys = place(HUDIconWithText::TYPE_KEYS, UILayoutKeys::HUD_KEYS);
    if (auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(_chips->display())) {
        // Art without a timerTxt text field leaves this null, and setRefillTime then does nothing.
        _refillTxt = std::dynamic_pointer_cast<platform::display::TextField>(art->getChildByName("timerTxt"));
    }
    // Clears whatever text the art came with until a time is set.
    setRefillTime(-1);
}

void HUDTopView::setRefillTime(double ms) {
    if (!_refillTxt) return;
    _refillTxt->setText(ms > 0 ? core::Formatting::getTimeString(static_cast<std::uint64_t>(ms), true) : "");
}

void HUDTopView::cleanUp() {
    for (auto& [counter, id] : _plusListeners)
        counter->removeEventListener(id);
    _plusListeners.clear();
    if (_xpBar) _xpBar->cleanUp();
    for (auto* counter : {&_chips, &_coins, &_boosters, &_keys}) {
        if (*counter) (*counter)->cleanUp();
    }
    // From here on a late setRefillTime returns at once.
    _refillTxt = nullptr;
    BingoView::cleanUp();
}

}  // namespace bingo
