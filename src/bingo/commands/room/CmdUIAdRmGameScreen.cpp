/*
 * Switches the room between its game screen and the plain HUD, depending on the type of the event
 * that started the command. Adding asks for the HUD's removal even when no view or model is there
 * to take a screen. Removing goes through the same keyed setter, called without a view. An event
 * of another type, or no event, changes nothing.
 */
#include "bingo/commands/room/CmdUIAdRmGameScreen.h"

#include "bingo/core/view/BingoViewPort.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/vo/popups/VOHUDCreate.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdUIAdRmGameScreen, "com.torvik.bingo.commands.room::CmdUIAdRmGameScreen")

namespace bingo {

void CmdUIAdRmGameScreen::run() {
    if (!event) return;
    if (event->type() == BingoRoomEvent::ADD_GAMESCREEN)
        add();
    else if (event->type() == BingoRoomEvent::REMOVE_GAMESCREEN)
        remove();
}

void CmdUIAdRmGameScreen::add() {
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::REMOVE_HUD));
    if (!_view || !_model) return;
    auto view = makeView(RoomModel::CLASS_GAME_SCREEN_VIEW);
    if (!view) return;
    // A view that is no IGameScreen is still installed, just without init().
    if (auto* screen = dynamic_cast<IGameScreen*>(view.get())) {
        screen->init(getInjectedInstance<core::AssetsClassPool>(), static_cast<int>(_model->cards().size()),
                     getInjectedInstance<core::LocaleXML>(), getInjectedInstance<BingoViewPort>(),
                     getInjectedInstance<BingoPlayer>());
    }
    _view->setGameScreen(nsViewSetterKey(), view);
}

void CmdUIAdRmGameScreen::remove() {
    // With no screen shown this returns before the HUD request, so a second removal adds no second
    // HUD.
    if (!_view || !_view->gameScreenView()) return;
    _view->setGameScreen(nsViewSetterKey());
    auto hud = std::make_shared<VOHUDCreate>();
    hud->justHomeButtonMode = true;
    const auto player = getInjectedInstance<BingoPlayer>();
    hud->hideHomeButton = player && player->xp() == 1;
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::ADD_HUD, hud));
}

}  // namespace bingo
