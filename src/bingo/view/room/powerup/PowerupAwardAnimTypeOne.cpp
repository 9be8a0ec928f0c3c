/*
 * Flies the icon with the award art on top to each card and reports the card on arrival, without
 * placing anything on it.
 */
#include "bingo/view/room/powerup/PowerupAwardAnimTypeOne.h"

#include "bingo/view/room/card/PowerupEmbeddedAssets.h"

namespace bingo {

// Builds a new sprite on each call, as the one in the middle and those in flight are on screen
// separately. Without the art it holds just the icon.
std::shared_ptr<platform::display::Sprite> PowerupAwardAnimTypeOne::awardSprite() const {
    auto sprite = iconSprite(1.25);
    if (auto cls = PowerupEmbeddedAssets::getAsset(PowerupEmbeddedAssets::KEY_AWARD_ANIM_TYPE_1))
        sprite->addChild(cls->create());
    return sprite;
}

void PowerupAwardAnimTypeOne::createMainIcon() {
    _iconMain = std::make_shared<core::FlashSprite>();
    _iconMain->addChild(awardSprite());
    addChild(_iconMain);
}

void PowerupAwardAnimTypeOne::applyForCard(const std::shared_ptr<CardView>& card) {
    auto sprite = awardSprite();
    sprite->setScaleX(2);
    sprite->setScaleY(2);
    addChild(sprite);
    auto target = getRelativePos(*card, pos(3), pos(4));
    platform::Value vars = platform::Value::object();
    vars.set("x", target.x);
    vars.set("y", target.y);
    vars.set("alpha", 0.2);
    vars.set("scaleX", 0.4);
    vars.set("scaleY", 0.4);
    // Arrival is the only step that counts the card as done.
    fly(sprite, 0.7, vars, [this, card] { cardFinished(card); });
}

}  // namespace bingo
