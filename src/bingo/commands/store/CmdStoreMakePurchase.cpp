/*
 * Routes the pack of a purchase event by its currency. A cash pack is handed on as an in-app
 * purchase event and the command ends there. Chips and coins packs go through buyWithCurrency,
 * which takes the price first, then asks the server and detains the command until bought or
 * refused releases it. _request, _statType and _paid carry the state across that wait.
 */
#include "bingo/commands/store/CmdStoreMakePurchase.h"

#include <cmath>

#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/events/PurchaseEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/vo/purcahse/PopupVOStore.h"
#include "bingo/vo/purcahse/PurchaseCallbackEventVO.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"
#include "core/events/InAppPurchaseEvent.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdStoreMakePurchase, "com.torvik.bingo.commands.store::CmdStoreMakePurchase")

namespace bingo {

using platform::Value;

namespace {

// The callbacks of a request are optional; a value that holds none is skipped.
void callIfGiven(const Value& callback, const std::vector<Value>& args = {}) {
    if (auto call = callback.callback()) call->call(args);
}

}  // namespace

void CmdStoreMakePurchase::execute() {
    auto event = eventAs<PurchaseEvent>();
    _request = event ? event->eventDataAs<PurchaseEventVO>() : nullptr;
    auto pack = _request ? _request->pack() : nullptr;
    auto player = getInjectedInstance<BingoPlayer>();
    if (pack && player) {
        switch (pack->currency) {
            case PopupVOStorePack::CURRENCY_CASH: {
                Value data = Value::object();
                data.set("item_id", pack->id.value_or(""));
                data.set("pack", Value::native(pack));
                dispatch(std::make_shared<core::InAppPurchaseEvent>(core::InAppPurchaseEvent::PURCHASE,
                                                                    std::make_shared<core::EventDataVO>(data)));
                recordCurrentPack(pack);
                break;
            }
            case PopupVOStorePack::CURRENCY_CHIPS:
                buyWithCurrency(pack, player->chips(), PlayerStatChangeEvent::TYPE_CHIPS, PopupVOStore::TAB_CHIPS);
                break;
            case PopupVOStorePack::CURRENCY_COINS:
                buyWithCurrency(pack, player->coins(), PlayerStatChangeEvent::TYPE_COINS, PopupVOStore::TAB_COINS);
                break;
            default:
                break;
        }
    }
    BingoCommand::execute();
}

void CmdStoreMakePurchase::buyWithCurrency(const std::shared_ptr<PopupVOStorePack>& pack, int balance, int statType,
                                           int tab) {
    // Written as a negated >= so that a NaN price counts as too expensive; a plain balance < price
    // would be false for NaN and let the purchase through.
    if (!(balance >= pack->price)) {
        dispatch(std::make_shared<PlayerEvent>(PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
                                               std::make_shared<VONotEnoughFunds>(tab, Value(nullptr), true)));
        return;
    }
    recordCurrentPack(pack);
    callIfGiven(_request->callbackBeforePurchase());
    // Both values are kept for refused, which has to return the same amount to the same stat. A
    // price of 49.9 is taken, and given back, as 49.
    _statType = statType;
    _paid = static_cast<int>(std::trunc(pack->price));
    dispatch(std::make_shared<PlayerStatChangeEvent>(statType, -_paid));
    Value params = Value::object();
    params.set("item_id", pack->id.value_or(""));
    auto self = std::static_pointer_cast<CmdStoreMakePurchase>(shared_from_this());
    // The count goes up before the call is sent, so a reply that arrives during the dispatch finds
    // it raised. Both callbacks hold self, which keeps the command and _request alive until the
    // answer.
    setDetainCounter(detainCounter() + 1);
    dispatch(std::make_shared<core::AMFServerCallEvent>(
        API_BUY, params, platform::Callback([self](const Value& reply) { self->bought(reply); }),
        platform::Callback([self](const Value& reply) { self->refused(reply); })));
}

// One pack is stored under this name, so the old mapping is removed before the new one is set.
// CmdStorePurchaseCallback reads it when a purchase result brings no pack of its own.
void CmdStoreMakePurchase::recordCurrentPack(const std::shared_ptr<PopupVOStorePack>& pack) {
    auto injector = this->injector();
    if (!injector) return;
    injector->unmap<PopupVOStorePack>(CURRENT_PURCHASE_PACK);
    injector->mapValue<PopupVOStorePack>(pack, CURRENT_PURCHASE_PACK);
}

void CmdStoreMakePurchase::bought(const Value& reply) {
    // The caller hears the reply before the purchase result goes out to the rest of the game.
    callIfGiven(_request->callback(), {reply});
    auto pack = _request->pack();
    // The server says what the pack gave; its own table is the authority.
    const Value granted = reply.get("rwd");
    // The pack's own reward text stands in only when the reply has no rwd.
    const std::string rewards = granted.isNullish() ? pack->rewardJson.value_or("") : granted.toString();
    dispatch(std::make_shared<BingoGameEvent>(BingoGameEvent::PURCHASE_CALLBACK,
                                              std::make_shared<PurchaseCallbackEventVO>(1, rewards, pack)));
    release();
}

// The server did not sell: what was taken for it goes back, and the store takes input again.
void CmdStoreMakePurchase::refused(const Value& reply) {
    log("StoreData.buy refused", reply);
    // Sent as a positive amount, this cancels the -_paid of buyWithCurrency: -30 then, 30 now.
    dispatch(std::make_shared<PlayerStatChangeEvent>(_statType, _paid));
    callIfGiven(_request->callback(), {reply});
    release();
}

}  // namespace bingo
