/*
 * Waits a short while after each lobby load, then sends the next sale offer and arms a listener
 * for one rating request. The position in the sales list and the number of rating asks live in
 * members, so they carry on from one lobby visit to the next. Accepting the rating popup switches
 * further asks off through a callback handed to the popup.
 */
#include "bingo/services/RecosManager.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/events/LobbyEvent.h"
#include "bingo/events/RecoEvent.h"
#include "bingo/events/SalesEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/PopupByName.h"
#include "core/vo/popup/PopupDataVO.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::RecosManager, bingo::StartupClassNames::RecosManager)

namespace bingo {

using platform::Value;

void RecosManager::initService(const Value&) {
    // A repeated init replaces the listener; two of them would advance the sale twice per lobby
    // load.
    if (_lobbyListener) removeEventListener(_lobbyListener);
    _lobbyListener = addEventListener(LobbyEvent::LOAD_COMPLETE, [this](platform::events::Event&) {
        // Not cancelled when the player leaves the lobby: the offer then comes in the room.
        std::weak_ptr<bool> alive = _alive;
        platform::tween::TweenEngine::shared().delayedCall(LOBBY_DELAY_SECONDS, [this, alive] {
            if (alive.lock()) lobbyLoaded();
        });
    });
}

void RecosManager::lobbyLoaded() {
    offerSale();
    // An ask left unused from an earlier visit stays armed and is not doubled, so several visits
    // without a request still lead to one popup.
    if (_ratingAsksShown < MAX_RATING_ASKS && _ratingAsksEnabled) {
        if (!_askListener)
            _askListener = addEventListener(RecoEvent::ASK_RATING, [this](platform::events::Event&) { askRating(); });
    } else {
        log("Ask rating not dispatched");
    }
}

void RecosManager::offerSale() {
    auto player = getInjectedInstance<BingoPlayer>();
    const Value sales = player ? player->getData("popup_data") : Value();
    if (!sales.isArray() || sales.length() == 0) return;
    // A brand-new player's lobby belongs to the tutorial's hint; the offer waits for a later visit.
    if (player->xp() == 1) return;
    // Past the end of the list the event carries no record, and no sale opens.
    const auto index = static_cast<std::size_t>(_saleIndex);
    const Value record = index < sales.length() ? sales.at(index) : Value(nullptr);
    // Moves on only when an event is sent, so a visit with no list or with a brand-new player does
    // not use up a sale.
    ++_saleIndex;
    dispatch(std::make_shared<SalesEvent>(SalesEvent::OPEN_SALES_POPUP, std::make_shared<core::EventDataVO>(record)));
}

// Disarms itself before asking, so a second request in the same visit does nothing; the next lobby
// load arms it again until two asks were shown.
void RecosManager::askRating() {
    if (!_ratingAsksEnabled) return;
    removeEventListener(_askListener);
    _askListener = 0;
    ++_ratingAsksShown;
    std::weak_ptr<bool> alive = _alive;
    Value data = Value::object();
    data.set("counter", _ratingAsksShown);
    // Runs when the popup calls back, possibly after the manager is gone, hence the check before
    // any member is touched.
    data.set("callBack", Value::function(platform::Callback([this, alive] {
                 if (!alive.lock()) return;
                 _ratingAsksEnabled = false;
                 log("askRating Popup : ", _ratingAsksEnabled);
             })));
    if (auto request = PopupByName::request(POPUP_ASK_TO_RATE, std::make_shared<core::PopupDataVO>(data)))
        dispatch(request);
    log("Rating popup Listener");
}

void RecosManager::cleanUp() {
    // Lets go of the token first, so a lobby delay still running finds it expired and offers
    // nothing.
    _alive.reset();
    BingoService::cleanUp();
}

}  // namespace bingo
