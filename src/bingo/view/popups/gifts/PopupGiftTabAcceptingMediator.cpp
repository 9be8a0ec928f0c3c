/*
 * Turns an accept press into a server call and applies the answer. acceptAll sends the gift ids,
 * then clears the kind in the player's model and removes its slot without waiting for the reply.
 * The player's stat changes only when the reply arrives, through the log and stat events that
 * grantPaid dispatches.
 */
#include "bingo/view/popups/gifts/PopupGiftTabAcceptingMediator.h"

#include <algorithm>

#include "bingo/events/BingoEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/gifts/PopupGiftTabAccepting.h"
#include "bingo/vo/logger/LoggerTypeStatChange.h"
#include "bingo/vo/popups/PopupVOGiftsAccept.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupGiftTabAcceptingMediator,
                     "com.torvik.bingo.view.popups.gifts::PopupGiftTabAcceptingMediator")

namespace bingo {

using platform::Value;

void PopupGiftTabAcceptingMediator::onRegister() {
    BingoMediator::onRegister();
    _tab = std::dynamic_pointer_cast<PopupGiftTabAccepting>(_view);
    // With another type of view nothing is wired; acceptAll and cleanUp both check for a null
    // _tab.
    if (!_tab) return;
    _acceptListener = _tab->addEventListener(PopupGiftTabAccepting::ACCEPT_ALL, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<BingoEvent*>(&e);
        if (auto group = event ? event->eventDataAs<PopupVOGiftsAccept>() : nullptr) acceptAll(*group);
    });
}

namespace {

// The stat a gift kind grants.
int statOf(const std::string& kind) {
    // Any kind other than "3" and "4" counts as chips.
    if (kind == "3") return PlayerStatChangeEvent::TYPE_BOOSTERS;
    if (kind == "4") return PlayerStatChangeEvent::TYPE_KEYS;
    return PlayerStatChangeEvent::TYPE_CHIPS;
}

// Grants and logs what the back end says it paid for the accept; a kind beyond the day's
// allowance there, or a failed call, grants nothing.
void grantPaid(const std::weak_ptr<platform::events::EventDispatcher>& bus, const std::string& kind,
               const Value& reply) {
    auto live = bus.lock();
    // The reply lists amounts by kind: for kind "3", a "granted" of {"3": 5} logs 5 boosters and
    // raises that stat by 5. A missing or non-numeric amount counts as 0.
    const Value paid = reply.get("granted").get(kind);
    const int granted = paid.isNumber() ? paid.toInt() : 0;
    if (!live || granted <= 0) return;
    auto record = std::make_shared<LoggerTypeStatChange>();
    if (kind == "1") record->chipsGained = granted;
    if (kind == "3") record->boosterGained = granted;
    if (kind == "4") record->keysGained = granted;
    live->dispatchEvent(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_GIFT_COLLECT, record));
    live->dispatchEvent(std::make_shared<PlayerStatChangeEvent>(statOf(kind), granted));
}

}  // namespace

void PopupGiftTabAcceptingMediator::acceptAll(const PopupVOGiftsAccept& group) {
    // Takes the smaller of the allowance and the number of ids: an allowance of 3 with 5 ids sends
    // the first 3, joined by commas. A negative allowance is raised to 0 before the cast, which
    // would otherwise turn it into a huge count.
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(0, group.allowedToAccept())), group.ids().size());
    if (n == 0) return;
    std::string accepted;
    for (std::size_t i = 0; i < n; ++i)
        accepted += (i ? "," : "") + group.ids()[i];
    // The callback below captures this by value and so keeps its own copy of the string, which
    // stays valid however late the reply comes.
    const std::string& kind = group.rewardId();
    Value params = Value::object();
    params.set("req_id", accepted);
    params.set("action", "accept");
    // The answer may come after the popup has gone; the grant still goes to the bus.
    std::weak_ptr<platform::events::EventDispatcher> bus = eventDispatcher();
    dispatch(std::make_shared<core::AMFServerCallEvent>(
        "Request.acceptReq", params,
        platform::Callback([bus, kind](const Value& reply) { grantPaid(bus, kind, reply); })));

    if (auto player = getInjectedInstance<BingoPlayer>()) player->clearGifts(nsModelSetterKey(), kind);

    // The whole slot goes, also when the allowance let only some of its ids be sent.
    if (_tab) _tab->updateSlot(group);
}

void PopupGiftTabAcceptingMediator::cleanUp() {
    // The listener captures this, so it is detached while _tab is still held. With the id and the
    // tab both reset, a second call finds nothing to remove.
    if (_tab && _acceptListener) _tab->removeEventListener(_acceptListener);
    _acceptListener = 0;
    _tab.reset();
    BingoMediator::cleanUp();
}

}  // namespace bingo
