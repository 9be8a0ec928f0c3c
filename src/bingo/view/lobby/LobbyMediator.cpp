/*
 * Builds the lobby from injected parts and decides where a chosen room leads. Selections from the
 * carousels meet in roomSelected, which tries a link to another tab first, then the build check,
 * then room entry. Entry alone takes the carousel's listener away, so after the other two outcomes
 * the carousel can still be used. The update prompt is static and reaches the event bus through a
 * weak pointer, since it may open after this mediator has gone.
 */
#include "bingo/view/lobby/LobbyMediator.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/BingoConstants.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/LobbyEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/lobby/LobbyView.h"
#include "bingo/view/popups/PopupByName.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/utils/Log.h"
#include "platform/mvc/Context.h"

namespace bingo {

using platform::Value;

void LobbyMediator::onRegister() {
    BingoMediator::onRegister();
    _lobby = std::dynamic_pointer_cast<LobbyView>(_view);
    if (!_lobby) return;
    LobbyBuildArgs args{getInjectedInstance<BingoSettingsXML>(),
                        getInjectedInstance<core::LocaleXML>(),
                        getInjectedInstance<core::AssetsClassPool>(),
                        eventDispatcher(),
                        getInjectedInstance<BingoPlayer>(),
                        getInjectedInstance<BingoViewPort>(),
                        AppMemory::of(injector())};
    _lobby->init(args);
    for (const auto& carousel : _lobby->subTypes()) {
        if (!carousel) continue;
        // The listener is stored on the carousel itself, so a strong pointer in it would make the
        // carousel keep itself alive.
        std::weak_ptr<LobbySubMenuView> weak = carousel;
        auto id = carousel->addEventListener(LobbySubMenuView::ROOM_SELECT, [this, weak](platform::events::Event& e) {
            auto* event = dynamic_cast<core::GameEvent*>(&e);
            if (auto live = weak.lock(); live && event && event->eventData())
                roomSelected(live, event->eventData()->data().toString());
        });
        _selectListeners.emplace_back(carousel, id);
    }
    _navigateListener = addEventListener(LobbyEvent::NAVIGATE_TO_LOBBY_TYPE, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<core::GameEvent*>(&e);
        if (_lobby && event && event->eventData())
            _lobby->nativigateTo(nsViewSetterKey(), event->eventData()->data().toString());
    });
    // Sent last, so whoever reacts to it finds the lobby built and its listeners attached.
    dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOAD_COMPLETE));
}

void LobbyMediator::roomSelected(const std::shared_ptr<LobbySubMenuView>& carousel, const std::string& roomId) {
    if (!_lobby) return;
    // A link is settled before the build check, so a linked entry leads neither to the prompt nor
    // to ENTER_ROOM.
    if (auto tab = carousel->getHyperLinkForRoom(roomId)) {
        _lobby->nativigateTo(nsViewSetterKey(), *tab);
        return;
    }
    auto settings = getInjectedInstance<BingoSettingsXML>();
    const Value room = settings ? settings->getRoomBySFSId(roomId) : Value();
    // A room marked with exactly this build's number still opens; a higher one is held back.
    if (room.get("build_version").toInt() > BingoConstants::BUILD_VERSION_FOR_ROOMS) {
        showHowToPlayThenUpdatePrompt(roomId);
        return;
    }
    // The listener goes before the entry is dispatched, so a second tap on this carousel cannot
    // ask for another entry. Erasing invalidates the iterator, so the loop has to end right there.
    for (auto it = _selectListeners.begin(); it != _selectListeners.end(); ++it) {
        if (it->first == carousel) {
            carousel->removeEventListener(it->second);
            _selectListeners.erase(it);
            break;
        }
    }
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::ENTER_ROOM, std::make_shared<EnterRoomEventVO>(roomId)));
}

void LobbyMediator::showHowToPlayThenUpdatePrompt(const std::string& roomId) {
    // The close callback captures this shared pointer, which keeps the locale alive until
    // showUpdatePrompt reads it through a raw pointer.
    auto locale = getInjectedInstance<core::LocaleXML>();
    std::weak_ptr<platform::events::EventDispatcher> bus = eventDispatcher();
    auto howToPlay = std::make_shared<core::PopupDataVO>(Value(roomId));
    // The prompt opens once the how-to-play has gone, even when the lobby has been left since.
    howToPlay->setCloseCallback(nsVOSetterKey(), [bus, locale] { showUpdatePrompt(bus, locale.get()); });
    // When no request can be made for the how-to-play, its close callback would not run, so the
    // prompt is opened directly.
    if (auto request = PopupByName::request("com.torvik.bingo.view.popups::PopupHowToPlay", howToPlay, true))
        dispatch(request);
    else
        showUpdatePrompt(bus, locale.get());
}

void LobbyMediator::showUpdatePrompt(const std::weak_ptr<platform::events::EventDispatcher>& bus,
                                     const core::LocaleXML* locale) {
    auto context = bus.lock();
    if (!context) return;
    auto vo = std::make_shared<PopupVOGeneric>();
    // Without a locale the texts are empty, but the popup still opens.
    vo->title = locale ? locale->msg("232") : std::string();
    vo->body = locale ? locale->msg("233") : std::string();
    vo->buttonTexts = {locale ? locale->msg("234") : std::string()};
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    // Button value 1 alone starts the update. The bus is locked again here because it may have
    // gone while the popup was open.
    vo->callback = platform::Callback([bus](const Value& button) {
        if (button.toInt() != 1) return;
        core::Log::log("[LobbyMediator] - Updating App");
        if (auto live = bus.lock()) live->dispatchEvent(std::make_shared<BingoEvent>(BingoEvent::UPDATE_APP));
    });
    context->dispatchEvent(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
}

void LobbyMediator::cleanUp() {
    // Carousels whose room was entered have already left this list, so their listeners are not
    // removed twice. The remaining ones capture this mediator and must go before it does.
    for (auto& [carousel, id] : _selectListeners)
        carousel->removeEventListener(id);
    _selectListeners.clear();
    if (_navigateListener) removeEventListener(_navigateListener);
    _navigateListener = 0;
    _lobby.reset();
    BingoMediator::cleanUp();
}

}  // namespace bingo
