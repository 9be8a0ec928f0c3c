/*
 * Works in three stages: execute() raises the loading overlay and waits, showLobby() changes the
 * screen, and a second delayed call lifts the overlay and names the advert moment. The command
 * stays detained through the first two; the third runs after release() and relies only on what its
 * lambda captured. What must outlast the command sits in AppMemory (whether a lobby was asked for
 * or shown, and whether the launch advert is used up) and in the injector (the current lobby view
 * and the return count).
 */
#include "bingo/commands/app/CmdUIShowLobby.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/lobby/LobbyView.h"
#include "bingo/vo/popups/VOHUDCreate.h"
#include "bingo/vo/purcahse/AdsEventVO.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/mvc/Injector.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::CmdUIShowLobby, bingo::StartupClassNames::CmdUIShowLobby)

namespace bingo {

void CmdUIShowLobby::execute() {
    AppMemory::of(injector())->lobby.asked = true;
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    setDetainCounter(1);
    // The timer outlives this call, so it watches the command through a weak pointer; if the
    // command is destroyed within the 0.4 seconds, the raw this is not touched.
    std::weak_ptr<platform::mvc::Command> self = shared_from_this();
    platform::tween::TweenEngine::shared().delayedCall(START_DELAY_SECONDS, [this, self] {
        if (!self.expired()) showLobby();
    });
}

void CmdUIShowLobby::showLobby() {
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::REMOVE_HUD));
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::CLEAN_ROOM));
    AppMemory::of(injector())->lobby.asked = false;
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::ADD_HUD, std::make_shared<VOHUDCreate>()));
    dispatch(std::make_shared<core::SoundPlayEvent>(LOBBY_SOUND_ID));
    auto viewport = getInjectedInstance<BingoViewPort>();
    if (viewport) viewport->addLobbyBg();
    if (auto connector = getInjectedInstance<core::SmartFoxConnector>()) connector->enterLobby();
    auto lobby = std::make_shared<LobbyView>();
    auto injector = this->injector();
    if (injector) {
        // An earlier lobby's mapping goes first, so that LobbyView resolves to the view created
        // here.
        if (injector->hasMapping<LobbyView>()) injector->unmap<LobbyView>();
        injector->mapValue<LobbyView>(lobby);
    }
    if (viewport) viewport->gameContainer()->addChild(lobby);

    std::weak_ptr<platform::events::EventDispatcher> bus = eventDispatcher();
    std::weak_ptr<BingoPlayer> weakPlayer = getInjectedInstance<BingoPlayer>();
    const auto memory = AppMemory::of(injector);
    // The flag is read here but set only when the delay ends: a lobby entered again within the
    // first 4 seconds also waits 4, a later one waits 1.
    const double delay = memory->lobby.shown ? LATER_ENTRY_DELAY_SECONDS : FIRST_ENTRY_DELAY_SECONDS;
    platform::tween::TweenEngine::shared().delayedCall(delay, [bus, weakPlayer, memory] {
        memory->lobby.shown = true;
        auto live = bus.lock();
        if (!live) return;
        live->dispatchEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
        live->dispatchEvent(std::make_shared<BingoUIEvent>(BingoUIEvent::ACTION_COMPLETE_LOBBY_ENTER));
        // The advert service decides whether anything shows; the lobby only names its moment.
        auto player = weakPlayer.lock();
        if (player && player->timeLeftForDailyBonus() > 0) {
            // The launch moment is named at most once. The else branch uses it up too, so a first
            // lobby without remaining daily bonus time makes the next one count as a lobby return.
            const bool launch = !memory->ads.appLaunchAdShown;
            memory->ads.appLaunchAdShown = true;
            live->dispatchEvent(std::make_shared<AdsEvent>(
                AdsEvent::TRIGGER_AD, std::make_shared<AdsEventVO>(launch ? AdsEventVO::TRIGGER_APP_LAUNCH
                                                                          : AdsEventVO::TRIGGER_ENTER_LOBBY)));
        } else {
            memory->ads.appLaunchAdShown = true;
        }
    });
    countLobbyReturn();
    release();
}

void CmdUIShowLobby::countLobbyReturn() {
    auto injector = this->injector();
    if (!injector) return;
    auto stored =
        injector->hasMapping<int>(BACK_TO_LOBBY_COUNT) ? injector->getInstance<int>(BACK_TO_LOBBY_COUNT) : nullptr;
    // Counting starts from -1, so the first lobby stores 0 and the second stores 1.
    const int count = (stored ? *stored : -1) + 1;
    if (stored) injector->unmap<int>(BACK_TO_LOBBY_COUNT);
    injector->mapValue<int>(std::make_shared<int>(count), BACK_TO_LOBBY_COUNT);
}

}  // namespace bingo
