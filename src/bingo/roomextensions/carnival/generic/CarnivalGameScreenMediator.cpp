/*
 * Registers the screen as the standard mediator does, then sends one HUDEvent::HIDE_ICON that
 * carries HUD_SHOP_ICON, so the hiding follows the base set-up.
 */
#include "bingo/roomextensions/carnival/generic/CarnivalGameScreenMediator.h"

#include "bingo/events/HUDEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CarnivalGameScreenMediator,
                     "com.torvik.bingo.roomextensions.carnival.generic::CarnivalGameScreenMediator")

namespace bingo {

void CarnivalGameScreenMediator::onRegister() {
    GameScreenMediator::onRegister();
    dispatch(std::make_shared<HUDEvent>(HUDEvent::HIDE_ICON, platform::Value(HUD_SHOP_ICON)));
}

}  // namespace bingo
