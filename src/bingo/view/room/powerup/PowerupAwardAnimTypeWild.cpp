/*
 * Flies one icon to the card and arms the wild on arrival.
 */
#include "bingo/view/room/powerup/PowerupAwardAnimTypeWild.h"

#include "rules/models/room/powerup/PowerupTypes.h"

namespace bingo {

void PowerupAwardAnimTypeWild::applyForCard(const std::shared_ptr<CardView>& card) {
    auto sprite = iconSprite(1);
    sprite->setScaleX(2.5);
    sprite->setScaleY(2.5);
    addChild(sprite);
    auto target = getRelativePos(*card, pos(7), pos(8));
    platform::Value vars = platform::Value::object();
    vars.set("x", target.x);
    vars.set("y", target.y);
    vars.set("scaleX", 0.7);
    vars.set("scaleY", 0.7);
    fly(sprite, 0.5, vars, [this, card] {
        // A card cleaned during the flight is left alone but still reported, so the award need not
        // wait for the timeout.
        if (!card->isCleaned()) card->placePowerup(nsViewSetterKey(), PowerupTypes::BSTR_WILDD);
        cardFinished(card);
    });
}

}  // namespace bingo
