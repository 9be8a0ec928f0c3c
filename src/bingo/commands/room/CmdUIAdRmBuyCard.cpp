#include "bingo/commands/room/CmdUIAdRmBuyCard.h"

#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/hud/HUDView.h"
#include "bingo/vo/popups/VOHUDCreate.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/mvc/Injector.h"

BINGO_REGISTER_CLASS(bingo::CmdUIAdRmBuyCard, "com.torvik.bingo.commands.room::CmdUIAdRmBuyCard")

namespace bingo {

void CmdUIAdRmBuyCard::run() {
    if (!_view || !event) return;
    if (event->type() == BingoRoomEvent::ADD_BUY_CARD) {
        if (auto view = makeView(RoomModel::CLASS_BUY_CARD)) _view->setBuyCardView(nsViewSetterKey(), view);
        showHomeButtonOnceEarned();
    } else if (event->type() == BingoRoomEvent::REMOVE_BUY_CARD) {
        _view->setBuyCardView(nsViewSetterKey());
    }
}

// The room's HUD leaves the home button out while the player has exactly 1 experience point. The
// first round's experience is booked by its summary, after that HUD was made: the next buy-card
// screen brings the button back, so a player who has played the first round can leave the room.
void CmdUIAdRmBuyCard::showHomeButtonOnceEarned() {
    auto injector = this->injector();
    auto hud = injector && injector->hasMapping<HUDView>() ? injector->getInstance<HUDView>() : nullptr;
    auto player = getInjectedInstance<BingoPlayer>();
    if (!hud || !player || player->xp() == 1 || !hud->vo()->justHomeButtonMode || !hud->vo()->hideHomeButton) return;
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::REMOVE_HUD));
    auto vo = std::make_shared<VOHUDCreate>();
    vo->justHomeButtonMode = true;
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::ADD_HUD, vo));
}

}  // namespace bingo
