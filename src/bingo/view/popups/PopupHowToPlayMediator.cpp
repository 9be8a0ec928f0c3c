/*
 * Turns the popup's request into an asset id, starts the load and passes the art to the popup. The
 * loading animation goes up before the choice is made, so both ways out take it down: the early
 * return when there is no art, and the load callback.
 */
#include "bingo/view/popups/PopupHowToPlayMediator.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/view/popups/PopupAssetLoad.h"
#include "bingo/view/popups/PopupHowToPlay.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupHowToPlayMediator, "com.torvik.bingo.view.popups::PopupHowToPlayMediator")

namespace bingo {

using platform::Value;

// A string or number is the id itself, so "11" gives "11"; an object needs a non-null "roomId",
// and anything else gives no id.
std::optional<std::string> PopupHowToPlayMediator::roomIdOf(const Value& data) {
    if (data.isString() || data.isNumber()) return data.toString();
    if (data.isObject() && !data.get("roomId").isNullish()) return data.get("roomId").toString();
    return std::nullopt;
}

void PopupHowToPlayMediator::onRegister() {
    BingoPopupMediator::onRegister();
    auto popup = std::dynamic_pointer_cast<PopupHowToPlay>(_popup);
    if (!popup) return;
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    const auto roomId = popup->vo() ? roomIdOf(popup->vo()->data()) : std::nullopt;
    std::optional<std::string> assetId;
    if (roomId) {
        auto settings = getInjectedInstance<BingoSettingsXML>();
        const Value room = settings ? settings->getRoomBySFSId(*roomId) : Value();
        const Value art = room.isObject() ? room.get("how_to_play") : Value();
        // An unknown room, or one with missing or empty art, leaves assetId unset: no screen event
        // is sent and the popup is dropped below.
        if (!art.isNullish() && !art.toString().empty()) {
            assetId = art.toString();
            dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::SCREEN_HOW_TO_PLAY, *roomId));
        }
    } else {
        dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::SCREEN_TURORIAL));
        assetId = PopupHowToPlay::TUTORIAL_ASSET;
    }
    auto bus = eventDispatcher();
    if (!assetId) {
        dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
        popup->dropUnshown();
        return;
    }
    // The callback holds the popup weakly and the bus strongly, so the animation is removed even
    // if the popup has gone before the art arrives.
    std::weak_ptr<PopupHowToPlay> weak = popup;
    PopupAssetLoad::byId(bus, *assetId, [weak, bus](platform::display::DisplayObjectPtr display) {
        bus->dispatchEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
        if (auto live = weak.lock()) live->showArt(std::move(display));
    });
}

}  // namespace bingo
