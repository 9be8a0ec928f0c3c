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
#include "core/utils/Utilities.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupGiftTabAcceptingMediator,
                     "com.torvik.bingo.view.popups.gifts::PopupGiftTabAcceptingMediator")

namespace bingo {

using platform::Value;

void PopupGiftTabAcceptingMediator::onRegister() {
    BingoMediator::onRegister();
    _tab = std::dynamic_pointer_cast<PopupGiftTabAccepting>(_view);
    if (!_tab) return;
    _acceptListener = _tab->addEventListener(PopupGiftTabAccepting::ACCEPT_ALL, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<BingoEvent*>(&e);
        if (auto group = event ? event->eventDataAs<PopupVOGiftsAccept>() : nullptr) acceptAll(*group);
    });
}

void PopupGiftTabAcceptingMediator::acceptAll(const PopupVOGiftsAccept& group) {
    // Requests are counted against the allowance; what they grant is their quantities' sum.
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(0, group.allowedToAccept())), group.ids().size());
    if (n == 0) return;
    std::string accepted;
    Value friends = Value::array();
    int granted = 0;
    for (std::size_t i = 0; i < n; ++i) {
        accepted += (i ? "," : "") + group.ids()[i];
        if (i < group.senderFbIds().size()) friends.push(group.senderFbIds()[i]);
        granted += group.qtys()[i];
    }
    Value params = Value::object();
    params.set("req_id", accepted);
    params.set("action", "accept");
    dispatch(std::make_shared<core::AMFServerCallEvent>("Request.acceptReq", params));

    const std::string& kind = group.rewardId();
    if (auto player = getInjectedInstance<BingoPlayer>()) player->clearGifts(nsModelSetterKey(), kind);

    auto record = std::make_shared<LoggerTypeStatChange>();
    int stat = PlayerStatChangeEvent::TYPE_CHIPS;
    if (kind == "1") {
        record->chipsGained = granted;
    } else if (kind == "3") {
        record->boosterGained = granted;
        stat = PlayerStatChangeEvent::TYPE_BOOSTERS;
    } else if (kind == "4") {
        record->keysGained = granted;
        stat = PlayerStatChangeEvent::TYPE_KEYS;
    }
    dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_GIFT_COLLECT, record));

    Value js = Value::object();
    js.set("gift_id", kind);
    js.set("friends", friends);
    core::Utilities::callJS("QN.Friends.sendGft", js);

    dispatch(std::make_shared<PlayerStatChangeEvent>(stat, granted));
    if (_tab) _tab->updateSlot(group);
}

void PopupGiftTabAcceptingMediator::cleanUp() {
    if (_tab && _acceptListener) _tab->removeEventListener(_acceptListener);
    _acceptListener = 0;
    _tab.reset();
    BingoMediator::cleanUp();
}

}  // namespace bingo
