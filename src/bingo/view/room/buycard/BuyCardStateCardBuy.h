/*
 * Declares the state in which the player picks how many cards to buy, and the event name under
 * which that choice is sent.
 */
#pragma once

#include <memory>
#include <vector>

#include "bingo/view/room/buycard/BuyCardViewCardSlot.h"
#include "bingo/view/room/buycard/BuyCardViewState.h"
#include "core/view/FlashSprite.h"

namespace bingo {

// The buying state: one slot per card count, priced by the count.
class BuyCardStateCardBuy : public BuyCardViewState {
public:
    static constexpr const char* CARD_SELECT = "BuyCardStateCardBuy.cardSelect";
    // The lowest player level at which the third and fourth slots are open.
    static constexpr int LOCK_LEVEL = 3;

    BuyCardStateCardBuy(int totalCardsAllowed = 4, int cardCost = 0)
        : _totalCardsAllowed(totalCardsAllowed),
          _cardCost(cardCost) {}

    void init(const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<core::LocaleXML>& locale) override;
    void showArrow(bool show);
    void disableCardsForLevel(int level);
    // The index is the card count less one: slots()[0] buys one card. BuyCardView::cardSlot
    // depends on this order.
    const std::vector<std::shared_ptr<BuyCardViewCardSlot>>& slots() const { return _slots; }
    void cleanUp() override;

protected:
    int _totalCardsAllowed;
    int _cardCost;
    std::vector<std::shared_ptr<BuyCardViewCardSlot>> _slots;
    std::shared_ptr<core::FlashSprite> _slotsContainer;

private:
    // Entry i belongs to _slots[i]; both are filled in the same pass of init.
    std::vector<platform::events::ListenerId> _clicks;
};

}  // namespace bingo
