/*
 * Finishes a successful purchase: fills a log record, shows the rewards in a popup and clears the
 * sale data if the pack was a combo pack. Nothing is added to the player until the popup's
 * callback runs, which then also sends the log event, so the rewards and the record are completed
 * before showReward. A failed or missing result just completes the command.
 */
#include "bingo/commands/store/CmdStorePurchaseCallback.h"

#include <cmath>
#include <random>

#include "bingo/commands/store/CmdStoreMakePurchase.h"
#include "bingo/core/models/reward/RewardData.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/SalesEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/vo/logger/LoggerTypePurchaseVO.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/purcahse/PopupVOSalesComboPack.h"
#include "bingo/vo/purcahse/PurchaseCallbackEventVO.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/utils/Formatting.h"
#include "core/utils/JsonHelpers.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdStorePurchaseCallback, "com.torvik.bingo.commands.store::CmdStorePurchaseCallback")

namespace bingo {

using platform::Value;

namespace {

constexpr const char* TEXT_TITLE = "186";
constexpr const char* TEXT_BODY = "187";
constexpr const char* TEXT_OK = "259";

// The engine is seeded once, on first use; the result is at least 0 and below 1.
double randomFraction() {
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace

std::string CmdStorePurchaseCallback::transactionIdOf(double fraction) {
    // The fraction must lie between 0 and 1, as a negative value would not fit the unsigned type.
    // 0.5 gives 500000000000000, and 0.000001 gives 1000000000, which is padded to
    // 000001000000000; 1 gives fifteen nines, so the length stays 15.
    const auto value = static_cast<std::uint64_t>(std::ceil(fraction * 999999999999999.0));
    std::string digits = std::to_string(value);
    if (digits.size() < 15) digits.insert(0, 15 - digits.size(), '0');
    return digits;
}

void CmdStorePurchaseCallback::execute() {
    auto event = eventAs<BingoGameEvent>();
    auto result = event ? event->eventDataAs<PurchaseCallbackEventVO>() : nullptr;
    if (result && result->success()) {
        auto pack = result->pack();
        // A result without a pack uses the one CmdStoreMakePurchase recorded. That may be missing
        // too, so the code below has to cope with a null pack.
        if (!pack) pack = getInjectedInstance<PopupVOStorePack>(CmdStoreMakePurchase::CURRENT_PURCHASE_PACK);
        auto purchase = record(pack, result->orderId());
        auto rewards = getInjectedInstance<RewardData>();
        if (rewards) {
            const Value parsed = core::JsonHelpers::jsonObject(result->rewardJson());
            // Reward text that does not parse becomes an empty object, and the popup still opens.
            rewards->init(nsModelSetterKey(), parsed.isObject() ? parsed : Value::object());
            if (!rewards->rewards().empty()) {
                const auto& first = rewards->rewards().front();
                static const char* const kItemTypes[] = {"Credits", "Coins", "Boosters", "Keys"};
                // Reward types are digits from "1": "1" gives 0 and "Credits", "4" gives 3 and
                // "Keys". A longer type gives -1 and "9" gives 8; both miss the table, so the raw
                // type is logged and no gained field is set.
                const int kind = first->type().size() == 1 ? first->type()[0] - '1' : -1;
                purchase->itemType = kind >= 0 && kind < 4 ? std::string(kItemTypes[kind]) : first->type();
                // Only the first reward is logged, and the pack's item count takes precedence over
                // the reward's own quantity.
                const int gained = pack ? pack->itemCount : first->qty();
                if (kind == 0) purchase->chipsGained = gained;
                if (kind == 1) purchase->coinsGained = gained;
                if (kind == 2) purchase->boosterGained = gained;
                if (kind == 3) purchase->keysGained = gained;
            }
            showReward(rewards, purchase);
        }
        // The cast of a null pack is null as well, so this is skipped when no pack is known.
        if (std::dynamic_pointer_cast<PopupVOSalesComboPack>(pack)) {
            // The sale data is cleared before SALE_BOUGHT goes out, so its listeners run after the
            // clearing.
            if (auto player = getInjectedInstance<BingoPlayer>()) player->clearSalesData(nsModelSetterKey());
            dispatch(std::make_shared<SalesEvent>(SalesEvent::SALE_BOUGHT));
        }
    }
    BingoCommand::execute();
}

std::shared_ptr<LoggerTypePurchaseVO> CmdStorePurchaseCallback::record(const std::shared_ptr<PopupVOStorePack>& pack,
                                                                       const std::string& orderId) const {
    auto purchase = std::make_shared<LoggerTypePurchaseVO>();
    if (!pack) {
        // A left-over purchase of an earlier run whose pack this session does not know.
        if (!orderId.empty()) {
            purchase->currency = std::string("dollars");
            purchase->transactionId = orderId;
        }
        return purchase;
    }
    // A price that is not finite counts as 0, since it cannot be cast to int; 49.9 is logged as
    // 49.
    const int spent = std::isfinite(pack->price) ? static_cast<int>(std::trunc(pack->price)) : 0;
    switch (pack->currency) {
        case PopupVOStorePack::CURRENCY_CASH:
            purchase->currency = std::string("dollars");
            // The cents become a double before the division, so 499 gives 4.99 and not 4.
            purchase->dollarSpent = std::isfinite(pack->price) ? static_cast<double>(pack->priceInCents()) / 100 : 0;
            // A cash purchase without an order id gets a random one, so the log entry still
            // carries a transaction id.
            purchase->transactionId = orderId.empty() ? transactionIdOf(randomFraction()) : orderId;
            break;
        case PopupVOStorePack::CURRENCY_CHIPS:
            purchase->currency = std::string("chips");
            purchase->chipsSpent = spent;
            break;
        case PopupVOStorePack::CURRENCY_COINS:
            purchase->currency = std::string("coins");
            purchase->coinsSpent = spent;
            break;
        default:
            break;
    }
    // The count is read as a discount for this sale type alone. A fraction is cut off, 25.5 to 25,
    // and a value that is not finite leaves the field as it was.
    if (pack->saleType == PopupVOStorePack::SALE_TYPE_DISCOUNT && std::isfinite(pack->saleRelatedCount))
        purchase->discount = static_cast<int>(std::trunc(pack->saleRelatedCount));
    purchase->storeItemId = pack->id;
    switch (pack->saleType) {
        case PopupVOStorePack::SALE_TYPE_DEFAULT:
            purchase->storeType = std::string("regular");
            break;
        case PopupVOStorePack::SALE_TYPE_MORE:
            purchase->storeType = std::string("more");
            break;
        case PopupVOStorePack::SALE_TYPE_DISCOUNT:
            purchase->storeType = std::string("discount");
            break;
        default:
            break;
    }
    return purchase;
}

void CmdStorePurchaseCallback::showReward(const std::shared_ptr<RewardData>& rewards,
                                          const std::shared_ptr<LoggerTypePurchaseVO>& purchase) {
    const auto locale = getInjectedInstance<core::LocaleXML>();
    // Without a locale the texts are empty, but the popup still opens, and the rewards depend on
    // its callback.
    auto msg = [&](const char* id) { return locale ? locale->msg(id) : std::string(); };
    std::string list;
    // The separator goes before each description but the first: "A" and "B" give "A, B".
    for (const auto& reward : rewards->rewards())
        list += (list.empty() ? "" : ", ") + reward->desc();
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = msg(TEXT_TITLE);
    vo->body = core::Formatting::replacedOnce(msg(TEXT_BODY), "%n%", list);
    vo->totalButtons = 1;
    vo->buttonTexts = {msg(TEXT_OK)};
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    auto bus = eventDispatcher();
    std::weak_ptr<platform::events::EventDispatcher> weakBus = bus;
    // The callback owns the rewards and the record, as the command may be gone by then. The
    // dispatcher is held weakly: if it no longer exists, the rewards are still added and just the
    // log event is dropped.
    vo->callback = platform::Callback([rewards, purchase, weakBus] {
        rewards->add();
        if (auto live = weakBus.lock())
            live->dispatchEvent(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_STORE_PURCHASE, purchase));
    });
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
}

}  // namespace bingo
