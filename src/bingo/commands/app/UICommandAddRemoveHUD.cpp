/*
 * Answers the two HUD events, with the injector's HUDView mapping as the link between them: adding
 * maps the new view, and a later remove finds it there, since the command keeps no reference of
 * its own. Other events change nothing.
 */
#include "bingo/commands/app/UICommandAddRemoveHUD.h"

#include "bingo/core/view/BingoViewPort.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/view/hud/HUDView.h"
#include "bingo/vo/popups/VOHUDCreate.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/mvc/Injector.h"

BINGO_REGISTER_CLASS(bingo::UICommandAddRemoveHUD, "com.torvik.bingo.commands.app::UICommandAddRemoveHUD")

namespace bingo {

void UICommandAddRemoveHUD::execute() {
    if (event && event->type() == BingoUIEvent::ADD_HUD)
        addHUD();
    else if (event && event->type() == BingoUIEvent::REMOVE_HUD)
        removeHUD();
    BingoCommand::execute();
}

void UICommandAddRemoveHUD::addHUD() {
    auto request = eventAs<core::GameEvent>();
    // A request with no data, or with data of another type, falls back to default creation
    // options.
    auto options = request ? std::dynamic_pointer_cast<VOHUDCreate>(request->eventData()) : nullptr;
    auto hud = std::make_shared<HUDView>(options ? options : std::make_shared<VOHUDCreate>());
    auto injector = this->injector();
    if (injector) {
        if (injector->hasMapping<HUDView>()) injector->unmap<HUDView>();
        injector->mapValue<HUDView>(hud);
    }
    if (auto viewport = getInjectedInstance<BingoViewPort>()) viewport->hudContainer()->addChild(hud);
}

void UICommandAddRemoveHUD::removeHUD() {
    auto injector = this->injector();
    if (!injector || !injector->hasMapping<HUDView>()) return;
    auto hud = injector->getInstance<HUDView>();
    // Unmapped before cleanUp(), so code that runs during the cleanup no longer finds the
    // departing HUD through the injector.
    injector->unmap<HUDView>();
    if (hud) hud->cleanUp();
}

}  // namespace bingo
