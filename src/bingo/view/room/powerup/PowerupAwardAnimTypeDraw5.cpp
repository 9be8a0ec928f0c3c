/*
 * Flies one icon to the card and on arrival hands it five texts built from the drawn values. The
 * texts are worked out before the flight and travel in the arrival callback.
 */
#include "bingo/view/room/powerup/PowerupAwardAnimTypeDraw5.h"

#include "rules/models/room/powerup/PowerupTypes.h"

namespace bingo {

void PowerupAwardAnimTypeDraw5::applyForCard(const std::shared_ptr<CardView>& card) {
    platform::Value entries = _vo->cardsData().get(std::to_string(card->id()));
    // The card's entry is an array whose first element holds the values under "data"; any other
    // shape leaves drawn a non-array.
    platform::Value drawn = entries.isArray() && entries.length() > 0 ? entries.at(0).get("data") : platform::Value();
    if (!drawn.isArray()) {
        // No values for this card: it is done without a draw.
        log("no draw-five values for card", card->id());
        cardFinished(card);
        return;
    }
    platform::Value texts = platform::Value::array();
    const auto& title = card->title();
    for (std::size_t i = 0; i < 5; ++i) {
        platform::Value entry = i < drawn.length() ? drawn.at(i) : platform::Value(0);
        // Null, 0, "0" and missing values keep the card's own title. Drawn [12, 0, 33] over titles
        // 1 to 5 gives 12, 2, 33, 4, 5.
        bool keep = entry.isNullish() || (entry.isNumber() && entry.toNumber() == 0) || entry.toString() == "0";
        texts.push(keep ? platform::Value(i < title.size() ? title[i] : std::string())
                        : platform::Value(entry.toString()));
    }
    auto sprite = iconSprite(1);
    sprite->setScaleX(2.5);
    sprite->setScaleY(2.5);
    addChild(sprite);
    auto target = getRelativePos(*card, pos(3), pos(4));
    platform::Value vars = platform::Value::object();
    vars.set("x", target.x);
    vars.set("y", target.y);
    vars.set("scaleX", 0.7);
    vars.set("scaleY", 0.7);
    fly(sprite, 0.5, vars, [this, card, texts] {
        // A card cleaned during the flight gets no booster but is still reported.
        if (!card->isCleaned()) card->placePowerup(nsViewSetterKey(), PowerupTypes::BSTR_DFIVE, texts);
        cardFinished(card);
    });
}

}  // namespace bingo
