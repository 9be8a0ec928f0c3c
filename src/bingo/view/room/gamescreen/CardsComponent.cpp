/*
 * Holds the cards in slots numbered by card id, beside a parallel list of listener ids where 0
 * means none; the two lists must grow and shrink together. init() makes the slots, and the number
 * of slots, not of cards present, picks the layout in addCard(). A card's post-bingo event goes
 * out again as a context event. applyPowerup() turns input off for a booster animation, whose end
 * callback turns it on again.
 */
#include "bingo/view/room/gamescreen/CardsComponent.h"

#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/view/room/card/CardView.h"
#include "bingo/view/room/powerup/PowerupAwardAnim.h"
#include "core/utils/Formatting.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CardsComponent, "com.torvik.bingo.view.room.gamescreen::CardsComponent")

namespace bingo {

void CardsComponent::init(core::nsViewSetter key, const std::shared_ptr<core::AssetsClassPool>& pool,
                          const InitData& extra) {
    GameScreenComponent::init(key, pool, extra);
    // A negative count gives no slots; addCard() can still grow the list from there.
    _cards.assign(static_cast<std::size_t>(std::max(0, extra.cardCount)), nullptr);
    _cardListeners.assign(_cards.size(), 0);
    _cardsContainer = std::make_shared<core::FlashSprite>();
    addChild(_cardsContainer);
    _powerups.clear();
}

void CardsComponent::addCard(unsigned cardId, const std::shared_ptr<CardView>& card) {
    if (!card || !_cardsContainer) return;
    // The list grows by one slot at a time: with two slots, id 2 is appended and id 3 is ignored.
    if (cardId == _cards.size()) {
        _cards.push_back(nullptr);
        _cardListeners.push_back(0);
    }
    if (cardId >= _cards.size()) return;
    _cards[cardId] = card;
    _cardsContainer->addChild(card);
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    const auto count = _cards.size();
    if (count == 1) {
        card->setScale(1.59);
        card->setX(UILayout::valueAt(UILayoutKeys::GAME_CARD_POSITION_SINGLE, 0, 84 * s));
        card->setY(UILayout::valueAt(UILayoutKeys::GAME_CARD_POSITION_SINGLE, 1, 140 * s) + 50 * s);
    } else {
        const double x0 = UILayout::valueAt(UILayoutKeys::GAME_CARD_POSITION_MULTIPLE, 0, 22 * s);
        const double y0 = UILayout::valueAt(UILayoutKeys::GAME_CARD_POSITION_MULTIPLE, 1, 74 * s);
        const double dx = UILayout::valueAt(UILayoutKeys::GAME_CARD_POSITION_MULTIPLE, 2, 290 * s);
        const double dy = UILayout::valueAt(UILayoutKeys::GAME_CARD_POSITION_MULTIPLE, 3, 349 * s);
        // Even ids go left and odd ones right, two to a row. With the figures given here and s =
        // 1, card 3 stands at x 22 - 10 + 290 = 302 and y 74 + 349 = 423.
        card->setX(x0 - 10 + (cardId % 2) * dx);
        card->setY(y0 + std::floor(cardId / 2) * dy);
        // A third card alone on its row stands under the middle of the two above it.
        if (count == 3 && cardId == 2) card->setX(x0 - 10 + dx / 2);
        const int f = fullScreenOffset();
        // Two cards stand across the middle of the screen's height, grown into the width a
        // wide screen gives: in the top row alone they left the lower half of the screen empty.
        if (count == 2 && f != 0) {
            const double width = UILayout::valueAt(UILayoutKeys::RESOLUTION, 0, 1024 * s);
            // The growth is rounded to hundredths. With f = 100, s = 1 and a width of 1024, r is
            // 0.2 and the scale 1.4; card 0 moves left by 2 * 55 = 110 to make room, and y becomes
            // 445 - 241.5 = 203.5.
            const double r = std::round(static_cast<double>(2 * std::abs(f)) / width * 100) / 100;
            const double scale = 1 + 2 * r;
            card->setScale(scale);
            if (cardId == 0) card->setX(card->x() - 2 * std::round(273 * s * r));
            card->setY((445 - 172.5 * scale) * s);
        }
    }
    // Read before postAlign(), which may move the card; fitCard() needs the slot's own left edge.
    const double slotX = card->x();
    card->postAlign();
    if (count >= 2) fitCard(*card, cardId, count, slotX);
    if (_cardListeners[cardId]) _cards[cardId]->removeEventListener(_cardListeners[cardId]);
    // The callback holds a bare this, so removeCard() and cleanUp() take the listener off before
    // they clean the card up.
    _cardListeners[cardId] = card->addEventListener(CardView::POST_BINGO_ACTION, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<core::GameEvent*>(&e);
        bingoActionPostListener(event ? event->eventData()->data().toInt() : 0);
    });
}

void CardsComponent::fitCard(CardView& card, unsigned cardId, std::size_t count, double slotX) const {
    const auto art = card.backGround();
    if (!art) return;
    // The card art's own box: some rooms' cards are wider than the standard card.
    const auto box = art->getBounds(&card);
    // An empty box leaves the card as placed, and keeps the width out of the divisions below.
    if (box.width <= 0) return;
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    if (count == 2 && fullScreenOffset() == 0) {
        // On a 4:3 screen the two cards share the card area's width, as large as it lets them be,
        // centred in it and across the middle of its height.
        const double area = UILayout::valueAt(UILayoutKeys::GAME_COMPONENTS_SHAPES, 14, 600 * s);
        const double gap = 10 * s, margin = 3 * s;
        // With area 600, s = 1 and a box 273 wide this is 584 / 546, about 1.07. Card 0 then ends
        // at 295 and card 1 starts at 305, which leaves the gap of 10. The box's x is taken off
        // because the art needn't start at the card's origin.
        const double scale = (area - 2 * margin - gap) / (2 * box.width);
        card.setScale(scale);
        card.setX(cardId == 0 ? area / 2 - gap / 2 - (box.x + box.width) * scale : area / 2 + gap / 2 - box.x * scale);
        card.setY((445 - 172.5 * scale) * s);
        return;
    }
    // In the grid's two columns a card wider than its column shrinks into it, at the column's left.
    const double scale = card.scaleX();
    // The column grows with the card's present scale. At scale 1 and s = 1 it is 284, so a box 300
    // wide shrinks to about 0.947, while one of 284 or less stays as it is.
    const double column = (STANDARD_CARD_WIDTH + 11) * s * scale;
    if (box.width * scale <= column) return;
    const double fitted = column / box.width;
    card.setScale(fitted);
    card.setX(slotX - box.x * fitted);
}

void CardsComponent::removeCard(unsigned cardId) {
    if (cardId >= _cards.size()) return;
    if (auto& card = _cards[cardId]) {
        if (_cardListeners[cardId]) card->removeEventListener(_cardListeners[cardId]);
        card->cleanUp();
    }
    _cards[cardId] = nullptr;
    _cardListeners[cardId] = 0;
    // Only empty slots at the end go, so the remaining ids don't shift: of three cards, removing 1
    // leaves a hole and a total of 3, and removing 2 then leaves a total of 1.
    while (!_cards.empty() && !_cards.back()) {
        _cards.pop_back();
        _cardListeners.pop_back();
    }
}

void CardsComponent::bingoActionPostListener(int place) {
    dispatchContextEvent(
        std::make_shared<BingoViralEvent>("7", platform::Value(core::Formatting::getRankSuffix(place))));
}

std::shared_ptr<CardView> CardsComponent::getCard(int cardId) const {
    // A negative id, one past the slots and an empty slot all give null.
    return cardId >= 0 && static_cast<std::size_t>(cardId) < _cards.size() ? _cards[static_cast<std::size_t>(cardId)]
                                                                           : nullptr;
}

void CardsComponent::applyPowerup(const std::shared_ptr<VOPlacePowerupOnCards>& placement) {
    auto anim = PowerupAwardAnim::create(placement);
    if (!anim) return;
    // Input goes off only once there is an animation, since its callback is what turns it on
    // again.
    setEnabled(false);
    _powerups.push_back(anim);
    // The animation lies over the cards; it never takes their taps itself.
    anim->setEnabled(false);
    anim->setX(UILayout::valueAt(UILayoutKeys::POW_APPLY, 0, 301));
    anim->setY(UILayout::valueAt(UILayoutKeys::POW_APPLY, 1, 390));
    addChild(anim);
    // The callback may come after this component has been cleaned up or destroyed. The weak
    // pointer covers both: the flag is then false, or gone, and this isn't touched.
    std::weak_ptr<bool> alive = _alive;
    std::vector<std::shared_ptr<CardView>> cards;
    // Holes are left out, so an index in this list isn't always a card id.
    for (const auto& card : _cards)
        if (card) cards.push_back(card);
    anim->apply(cards, [this, alive] {
        auto flag = alive.lock();
        if (flag && *flag) powerupAnimEndCallback();
    });
}

// The flag drops first, so an animation that ends during or after the clean-up can't turn input
// back on. Nothing raises it again.
void CardsComponent::cleanUp() {
    *_alive = false;
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        if (!_cards[i]) continue;
        if (_cardListeners[i]) _cards[i]->removeEventListener(_cardListeners[i]);
        _cards[i]->cleanUp();
    }
    _cards.clear();
    _cardListeners.clear();
    for (auto& anim : _powerups)
        anim->cleanUp();
    _powerups.clear();
    GameScreenComponent::cleanUp();
}

}  // namespace bingo
