/*
 * Answers the back key by asking whether to leave, and stays detained until the popup is answered.
 * The screen that is mapped in the injector decides the wording, or that nothing is asked at all.
 * The application memory holds a weak reference to the command whose popup is open, through which
 * a second key press finds it and cancels it instead of opening another. Popup buttons and the
 * second press both end in the same callback, which leaves or stays and then releases the command.
 */
#include "bingo/commands/app/CmdBackKeyHandler.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/models/AppMemory.h"
#include "bingo/view/lobby/LobbyView.h"
#include "bingo/view/room/RoomView.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/GameEnvironment.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/services/popup/PopupController.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "core/view/ViewPort.h"
#include "platform/host/Host.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdBackKeyHandler, bingo::StartupClassNames::CmdBackKeyHandler)

namespace bingo {

void CmdBackKeyHandler::execute() {
    setDetainCounter(1);
    // A second press answers the open exit popup as its close button would.
    if (auto open = AppMemory::of(injector())->exitGuard.lock(); open && open->eventDispatcher() == eventDispatcher()) {
        if (auto popup = open->_popup.lock()) popup->close();
        open->callback(-1);
        release();
        return;
    }
    auto injector = this->injector();
    if (injector && injector->hasMapping<LobbyView>()) {
        showRegularWarning();
    } else if (injector && injector->hasMapping<RoomView>()) {
        auto facade = getInjectedInstance<core::SmartFoxConnector>();
        // Being in a round or waiting for the next one gets the warning about losing cards;
        // without a connector the plain question is used.
        if (facade && (facade->isUserPlayingGame() || facade->isUserWaitingForNextGame()))
            showActiveGameWarning();
        else
            showRegularWarning();
    } else {
        // With neither lobby nor room mapped there is nothing to ask, so the detained command has
        // to be let go here.
        release();
    }
}

void CmdBackKeyHandler::showRegularWarning() {
    show("Are you sure you want to exit the game?");
}

void CmdBackKeyHandler::showActiveGameWarning() {
    show("Are you sure you want to exit the game? You will lose all your cards if you do.");
}

void CmdBackKeyHandler::show(const std::string& body) {
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = "Exit Game";
    vo->body = body;
    vo->buttonTexts = {std::string("EXIT")};
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    vo->picture = PopupVOGeneric::PICTURE_EXIT;
    vo->firstButtonLeaves = true;
    auto self = std::static_pointer_cast<CmdBackKeyHandler>(shared_from_this());
    // The popup data holds the command weakly, so it does not keep it alive. While a button is
    // handled, the locked pointer keeps it valid through its own release().
    std::weak_ptr<CmdBackKeyHandler> weak = self;
    vo->callback = platform::Callback([weak](const platform::Value& button) {
        if (auto live = weak.lock()) live->callback(button.toInt());
    });
    // Above the loading overlay: the player can always answer it.
    if (auto viewport = getInjectedInstance<core::ViewPort>()) vo->customContainer = viewport->topMostContainer();
    // Set before the create event, so that a back press from then on finds this command.
    AppMemory::of(injector())->exitGuard = self;
    auto controller = getInjectedInstance<core::PopupController>();
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
    // Read after the create event, when the new popup can be in the controller's list; the last
    // active one is what a second press closes.
    if (controller && !controller->activePopups().empty()) _popup = controller->activePopups().back();
}

void CmdBackKeyHandler::callback(int button) {
    // Button 1 is the leaving answer; any other value, such as the -1 of a second press, changes
    // nothing and falls through to the release.
    if (button == 1) {
        auto env = core::GameEnvironment::current();
        auto* host = platform::host::Host::current();
        // An AIR build with a host asks that host to exit; in all other cases leaving means a
        // reload.
        if (env && env->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD) && host)
            host->requestExit(0);
        else
            dispatch(std::make_shared<core::GameEvent>(core::GameEvent::RELOAD));
    }
    const auto memory = AppMemory::of(injector());
    // The guard is cleared only while it still points to this command, so a newer command's entry
    // survives.
    if (memory->exitGuard.lock().get() == this) memory->exitGuard.reset();
    release();
}

}  // namespace bingo
