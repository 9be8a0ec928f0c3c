/*
 * Prepares the packs once the art has arrived and routes store purchases onward. assetCallback
 * joins each pack with its reward, and a store pack also with the player's matching store item,
 * before pushing it to the popup. A purchase click comes back as the popup's BUY_CLICK and leaves
 * as a PURCHASE event.
 */
#include "bingo/view/popups/ads/PopupAdType2Mediator.h"

#include <map>

#include "bingo/core/models/reward/RewardData.h"
#include "bingo/events/PurchaseEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/ads/PopupAdType2.h"
#include "bingo/vo/purcahse/PurchaseEventVO.h"
#include "core/events/GameEvent.h"
#include "core/utils/JsonHelpers.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/value/Json.h"

BINGO_REGISTER_CLASS(bingo::PopupAdType2Mediator, "com.torvik.bingo.view.popups::PopupAdType2Mediator")

namespace bingo {

using platform::Value;

namespace {

// A reward may be an object or the JSON text of one; any other value, null included, becomes an
// empty object.
Value rewardObject(const Value& reward) {
    if (reward.isObject()) return reward;
    return reward.isString() ? core::JsonHelpers::jsonObject(reward.stringValue()) : Value::object();
}

}  // namespace

void PopupAdType2Mediator::assetCallback(const platform::display::DisplayObjectPtr& display) {
    // Runs first because pushPack needs the art in place; without its piece a pack is dropped.
    PopupAdMediator::assetCallback(display);
    auto popup = std::dynamic_pointer_cast<PopupAdType2>(_popup);
    if (!popup) return;
    const Value data = requestData();
    log("offer", platform::Json::stringify(data));
    std::map<std::string, Value> items;
    auto player = getInjectedInstance<BingoPlayer>();
    const Value list = player ? player->getData("store_data").get(data.get("reward_type").toString()) : Value();
    // Ids are compared as text on both sides, and of items that share an id the last one wins.
    for (const auto& item : list.elements())
        items[item.get("id").toString()] = item;

    const Value packs = data.get("packs");
    for (std::size_t i = 0; i < packs.length(); ++i) {
        Value pack = packs.at(i);
        auto reward = getInjectedInstance<RewardData>();
        if (!reward) reward = std::make_shared<RewardData>();
        if (pack.get("pack_type").toString() == "store") {
            auto item = items.find(pack.get("pack_id").toString());
            if (item == items.end()) {
                log("store pack not in the player's store data", pack.get("pack_id"));
                // i still advances: when the second of three packs is skipped, the third fills
                // pack_2 and pack_1 stays hidden.
                continue;
            }
            auto vo = std::make_shared<PopupVOStorePack>(item->second);
            pack.set("pack_data", Value::native(vo));
            // A store pack's reward is read from the store item, not from the pack's own "reward".
            reward->init(nsModelSetterKey(), rewardObject(Value(vo->rewardJson.value_or(""))));
        } else {
            reward->init(nsModelSetterKey(), rewardObject(pack.get("reward")));
        }
        // Has to be set before pushPack, which reads "pack_reward" and "pack_data" straight away.
        pack.set("pack_reward", Value::native(reward));
        popup->pushPack(i, pack);
    }
    std::weak_ptr<PopupAdType2> weak = popup;
    _buyListener = popup->addEventListener(PopupAdType2::BUY_CLICK, [this, weak](platform::events::Event& e) {
        auto* click = dynamic_cast<core::GameEvent*>(&e);
        auto pack = click ? click->eventData()->data().native<PopupVOStorePack>() : nullptr;
        if (!pack) return;
        // The popup closes right after the dispatch and takes no part in the outcome, so both
        // callbacks are empty.
        auto nothing = Value::function(platform::Callback([] {}));
        dispatch(std::make_shared<PurchaseEvent>(PurchaseEvent::PURCHASE,
                                                 std::make_shared<PurchaseEventVO>(pack, nothing, nothing)));
        if (auto shown = weak.lock()) shown->close();
    });
}

void PopupAdType2Mediator::cleanUp() {
    // Zeroing the id afterwards makes a repeated cleanUp skip the removal.
    if (_buyListener && _popup) _popup->removeEventListener(_buyListener);
    _buyListener = 0;
    PopupAdMediator::cleanUp();
}

}  // namespace bingo
