/*
 * Copies the player's gift count to the icon once on registration and again on each gifts event.
 */
#include "bingo/view/hud/HUDIconGiftMediator.h"

#include "bingo/events/PlayerEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/hud/HUDIconGift.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::HUDIconGiftMediator, "com.torvik.bingo.view.hud::HUDIconGiftMediator")

namespace bingo {

void HUDIconGiftMediator::onRegister() {
    BingoMediator::onRegister();
    // The first update runs before any event, so the badge doesn't wait for a change.
    update();
    _giftsListener = addEventListener(PlayerEvent::GIFTS_UPDATE, [this](platform::events::Event&) { update(); });
}

void HUDIconGiftMediator::update() {
    auto icon = std::dynamic_pointer_cast<HUDIconGift>(_view);
    auto player = getInjectedInstance<BingoPlayer>();
    if (icon && player) icon->setCounter(player->getGiftsCount());
}

void HUDIconGiftMediator::cleanUp() {
    // The listener captures this, so it is removed before the base cleans up.
    removeEventListener(_giftsListener);
    _giftsListener = 0;
    BingoMediator::cleanUp();
}

}  // namespace bingo
