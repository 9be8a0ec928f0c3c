#pragma once

#include <memory>

#include "bingo/core/view/BingoView.h"
#include "platform/art/ArtClass.h"

namespace core {
class AssetsClassPool;
}

namespace bingo {

// One priced slot of the card-buy state: a picture of its number of cards and its price; a slot
// above the player's level is greyed and carries a ribbon with the level that unlocks it.
class BuyCardViewCardSlot : public BingoView {
public:
    explicit BuyCardViewCardSlot(int cardCount = 1) : _cardCount(cardCount) {}

    int cardCount() const { return _cardCount; }
    void init(const std::shared_ptr<core::AssetsClassPool>& pool, int price, int discount = 0);
    void lock(int level);
    bool locked() const { return _ribbon != nullptr; }
    void showArrow(bool show);
    const platform::display::DisplayObjectPtr& display() const { return _display; }
    const platform::display::DisplayObjectPtr& ribbon() const { return _ribbon; }
    platform::display::DisplayObjectPtr part(const char* name) const;

private:
    platform::display::DisplayObjectPtr _display;
    int _cardCount;
    platform::art::ArtClassPtr _lockRibbonClass;
    platform::display::DisplayObjectPtr _ribbon;
};

}  // namespace bingo
