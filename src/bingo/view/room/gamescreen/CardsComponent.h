#pragma once

#include <memory>
#include <vector>

#include "bingo/view/room/gamescreen/GameScreenComponent.h"

namespace bingo {

class CardView;
class PowerupAwardAnim;
class VOPlacePowerupOnCards;

// The centre slot of the game screen: the player's one to four cards, placed by their count, with
// the booster placement animations over them.
class CardsComponent : public GameScreenComponent {
public:
    void init(core::nsViewSetter, const std::shared_ptr<core::AssetsClassPool>& pool, const InitData& extra) override;
    void applyPowerup(const std::shared_ptr<VOPlacePowerupOnCards>& placement);
    void addCard(unsigned cardId, const std::shared_ptr<CardView>& card);
    // Takes the card off and cleans it up; the last card's slot goes with it.
    void removeCard(unsigned cardId);
    void alignCards() {}
    std::shared_ptr<CardView> getCard(int cardId) const;
    int totalCards() const { return static_cast<int>(_cards.size()); }
    const std::vector<std::shared_ptr<PowerupAwardAnim>>& powerups() const { return _powerups; }
    void cleanUp() override;

protected:
    // The standard card's width in stage units at art scale 1.
    static constexpr double STANDARD_CARD_WIDTH = 273;

    void powerupAnimEndCallback() { setEnabled(true); }
    // Sizes a card among two or more to the space it has (placed at slotX before its own
    // alignment).
    void fitCard(CardView& card, unsigned cardId, std::size_t count, double slotX) const;
    void bingoActionPostListener(int place);

    std::vector<std::shared_ptr<CardView>> _cards;
    std::vector<platform::events::ListenerId> _cardListeners;
    std::shared_ptr<core::FlashSprite> _cardsContainer;
    std::vector<std::shared_ptr<PowerupAwardAnim>> _powerups;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
