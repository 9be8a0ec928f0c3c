/*
 * Sends one icon to each cell named for a card and reports the card when its last icon has landed.
 */
#include "bingo/view/room/powerup/PowerupAwardAnimTypeTwo.h"

namespace bingo {

void PowerupAwardAnimTypeTwo::applyForCard(const std::shared_ptr<CardView>& card) {
    const auto& ids = _vo->cardIds();
    auto at = std::find(ids.begin(), ids.end(), card->id());
    // A card the award does not name needs no report, because expectedCards() does not count it.
    if (at == ids.end()) return;
    // Cell lists run parallel to the card ids: the card at index 1 takes the list at index 1.
    std::vector<int> cells = _vo->cellIds()[static_cast<std::size_t>(at - ids.begin())];
    if (cells.empty()) {
        cardFinished(card);
        return;
    }
    // Shared by all flights of this card: with three cells it goes 3, 2, 1, 0, and the landing
    // that reaches 0 reports the card. A missing cell still gets a flight, to (0, 0), so the count
    // comes out.
    auto left = std::make_shared<int>(static_cast<int>(cells.size()));
    const int booster = _vo->id();
    for (int cellId : cells) {
        auto cell = card->getCellByPos(cellId);
        auto sprite = iconSprite(1.25);
        sprite->setScaleX(2);
        sprite->setScaleY(2);
        addChild(sprite);
        platform::display::Point target = cell ? getRelativePos(*cell, pos(5), pos(6)) : platform::display::Point(0, 0);
        platform::Value vars = platform::Value::object();
        vars.set("x", target.x);
        vars.set("y", target.y);
        vars.set("alpha", 0.3);
        vars.set("scaleX", 0.9);
        vars.set("scaleY", 0.9);
        std::weak_ptr<CellView> weakCell = cell;
        fly(sprite, 0.5, vars, [this, card, weakCell, left, booster] {
            if (auto c = weakCell.lock(); c && !card->isCleaned()) c->playPlaceAnim(booster);
            if (--*left == 0) cardFinished(card);
        });
    }
}

}  // namespace bingo
