/*
 * Links a counter icon to the player model. Registration hands the icon its art, subscribes to
 * player changes and copies the current figure once; each later change copies it again.
 */
#include "bingo/view/hud/HUDIconWithTextMediator.h"

#include "bingo/events/PlayerEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/hud/HUDIconWithText.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::HUDIconWithTextMediator, "com.torvik.bingo.view.hud::HUDIconWithTextMediator")

namespace bingo {

void HUDIconWithTextMediator::onRegister() {
    BingoMediator::onRegister();
    _icon = std::dynamic_pointer_cast<HUDIconWithText>(_view);
    // With a view of another kind nothing is subscribed, and update would return early too.
    if (!_icon) return;
    // Art has to come before the first update, because the icon ignores values while it has no
    // display.
    if (auto pool = getInjectedInstance<core::AssetsClassPool>())
        _icon->init(pool->getAsset(HUDIconWithText::artKey(_icon->type())));
    _changeListener = addEventListener(PlayerEvent::CHANGE, [this](platform::events::Event&) { update(); });
    update();
}

void HUDIconWithTextMediator::update() {
    auto player = getInjectedInstance<BingoPlayer>();
    if (!_icon || !player) return;
    switch (_icon->type()) {
        case HUDIconWithText::TYPE_CHIPS:
            _icon->setValue(player->chips());
            break;
        case HUDIconWithText::TYPE_COINS:
            _icon->setValue(player->coins());
            break;
        case HUDIconWithText::TYPE_BOOSTERS:
            _icon->setValue(player->boosters());
            break;
        case HUDIconWithText::TYPE_KEYS:
            _icon->setValue(player->keys());
            break;
        default:
            // A counter of an unknown type keeps whatever figure it has.
            break;
    }
}

void HUDIconWithTextMediator::cleanUp() {
    removeEventListener(_changeListener);
    _changeListener = 0;
    // A later update call would find no icon and return.
    _icon = nullptr;
    BingoMediator::cleanUp();
}

}  // namespace bingo
