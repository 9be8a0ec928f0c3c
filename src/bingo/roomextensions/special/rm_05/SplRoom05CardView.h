#pragma once

#include <array>
#include <memory>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "bingo/roomextensions/special/rm_05/SplRoom05Reel.h"
#include "rules/special/SlotReelsRules.h"

namespace bingo {

class SplRoom05CardModel;

// A card of the slot-reels room: a reel over every column and the card's target symbol on a
// locked reel of its own. A mark spins its column's reel to the symbol the cell hides; a reel
// that lands on the target locks, and five locked reels claim bingo by themselves. A card
// joined again shows its reels as its marks left them, and one already complete claims once,
// as soon as its mediator listens.
class SplRoom05CardView : public SplRoomCardView {
public:
    static constexpr const char* SOUND_MATCH = "56";
    // Cards on the left move left and cards on the right move right, in screen pixels.
    static constexpr double CARD_SHIFT = 5;

    SplRoom05CardView();

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    void postAlign() override;

    bool initialized() const { return _initialized; }
    int cardSymbol() const { return _cardSymbol; }
    const std::array<std::unique_ptr<SplRoom05Reel>, SlotReelsRules::COLUMNS>& reels() const { return _reels; }
    const std::unique_ptr<SplRoom05Reel>& cardSymbolReel() const { return _cardSymbolReel; }

    void cleanUp() override;

protected:
    void performAfterCellMark(int cellId) override;
    bool checkForAutoBingo() override;

private:
    void resume(const SplRoom05CardModel& card);
    void checkForBingo();
    std::shared_ptr<platform::display::DisplayObjectContainer> artPart(const std::string& name) const;

    std::array<std::unique_ptr<SplRoom05Reel>, SlotReelsRules::COLUMNS> _reels;
    std::unique_ptr<SplRoom05Reel> _cardSymbolReel;
    int _cardSymbol = SlotReelsRules::NO_SYMBOL;
    bool _initialized = false;
    std::weak_ptr<SplRoom05CardModel> _cardModel;
};

}  // namespace bingo
