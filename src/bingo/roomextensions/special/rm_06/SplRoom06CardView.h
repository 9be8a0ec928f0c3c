#pragma once

#include <array>
#include <memory>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "bingo/roomextensions/special/rm_06/SplRoom06Dice.h"
#include "core/utils/Tweener.h"
#include "rules/special/DiceMatchRules.h"

namespace bingo {

// A card of the dice-match room: five dice stand in the card art, one a card row. A mark rolls
// its row's die to the cell's hidden value; when another die already shows it, the card scores
// a match, counted on the card as "n/5". Five matches, or every cell marked, call bingo by
// themselves. Dice of one face pulse together when a roll ends on it.
class SplRoom06CardView : public SplRoomCardView {
public:
    static constexpr const char* SOUND_MATCH = "61";
    static constexpr unsigned PULSES = 1 + DiceMatchRules::ROWS;
    // The dice column makes the card 70 units wider than the standard card; half of that goes
    // to the left, so that the card stays over the play area and clear of the number chart.
    static constexpr double WIDE_SHIFT = 35;

    SplRoom06CardView();
    ~SplRoom06CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;

    bool initialized() const { return _initialized; }
    int matchesCount() const { return _matchesCount; }
    // The cells whose marks the card has counted.
    int marksCounted() const { return static_cast<int>(_markListenersLog.size()); }
    // The face each die shows, row by row (0: blank).
    DiceMatchRules::Faces faces() const;
    const SplRoom06Dice* die(int row) const;
    std::string counterText() const;
    bool pulsing(unsigned chain) const;

    void postAlign() override;
    void cleanUp() override;

protected:
    void performAfterCellMark(int cellId) override;
    bool checkForAutoBingo() override;
    void resumeGame(const CardModel& model);
    void updateMatchCount(bool animate = true);
    void setCounterTxt(int count);
    void diceRollCallback(SplRoom06Dice& die);
    void addScaleTween(unsigned index);
    void killScaleTween(unsigned index);

private:
    platform::display::DisplayObjectPtr pulseTarget(unsigned index) const;
    int diceValueAt(int column, int row) const;

    bool _initialized = false;
    std::array<std::unique_ptr<SplRoom06Dice>, DiceMatchRules::ROWS> _dices;
    std::vector<std::vector<int>> _diceValues;
    int _newlyDaubedNum = 0;
    int _matchesCount = 0;
    std::array<std::shared_ptr<core::Tweener>, PULSES> _scaleTweens;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo
