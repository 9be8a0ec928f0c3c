/*
 * Lays out a row of card slots priced at their card count times the unit cost, and turns a click
 * on a slot into a CARD_SELECT event that carries its count. init adds one click listener per
 * slot, so the slot and listener vectors stay aligned by index until cleanUp uses that to detach
 * them. The arrow and level-lock methods address fixed positions in the row and do nothing when
 * the row is too short.
 */
#include "bingo/view/room/buycard/BuyCardStateCardBuy.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoRoomEvent.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MouseEvent.h"

namespace bingo {

using namespace platform::display;

void BuyCardStateCardBuy::init(const std::shared_ptr<core::AssetsClassPool>& pool,
                               const std::shared_ptr<core::LocaleXML>& locale) {
    BuyCardViewState::init(pool, locale);
    setDisplay(pool, AssetsKeys::ROOM_BUY_CARD_STATE_1);
    _slotsContainer = std::make_shared<core::FlashSprite>();
    addChild(_slotsContainer);
    auto v = UILayout::getValues(UILayoutKeys::ROOM_BUY_CARD);
    // Each index falls back by itself, so a missing or short layout list still gives usable
    // numbers; with the default step of 210 the slots stand at x 0, 210, 420 and 630.
    auto at = [&](std::size_t i, double fallback) { return v && i < v->size() ? (*v)[i] : fallback; };
    for (int i = 0; i < _totalCardsAllowed; ++i) {
        auto slot = std::make_shared<BuyCardViewCardSlot>(i + 1);
        slot->init(pool, (i + 1) * _cardCost);
        slot->setX(i * at(4, 210));
        _slotsContainer->addChild(slot);
        // Captured raw, because a shared pointer held by the slot's own listener would keep the
        // slot alive.
        BuyCardViewCardSlot* raw = slot.get();
        _clicks.push_back(slot->addEventListener(MouseEvent::CLICK, [this, raw](platform::events::Event&) {
            dispatchEvent(std::make_shared<BingoRoomEvent>(CARD_SELECT, platform::Value(raw->cardCount())));
        }));
        _slots.push_back(slot);
    }
    _slotsContainer->setX(at(2, 38));
    _slotsContainer->setY(at(3, 237));
    core::UIUtils::alignDisplay(_slotsContainer, Rectangle{at(2, 38), at(3, 237), at(5, 818), 0}, this);
}

void BuyCardStateCardBuy::showArrow(bool show) {
    if (_slots.size() > 2) _slots[2]->showArrow(show);
}

void BuyCardStateCardBuy::disableCardsForLevel(int level) {
    if (_slots.size() < 4) return;
    // The value -1 takes the unlock path of the slot: at level 2 the third and fourth slots are
    // locked with a 3 on the ribbon, at level 3 both are opened.
    const int lock = level < LOCK_LEVEL ? LOCK_LEVEL : -1;
    _slots[2]->lock(lock);
    _slots[3]->lock(lock);
}

void BuyCardStateCardBuy::cleanUp() {
    for (std::size_t i = 0; i < _slots.size() && i < _clicks.size(); ++i)
        _slots[i]->removeEventListener(_clicks[i]);
    _clicks.clear();
    for (auto& slot : _slots)
        slot->cleanUp();
    _slots.clear();
    BuyCardViewState::cleanUp();
}

}  // namespace bingo
