/*
 * Fills the shop's record, then carries purchases and resets between the popup and the back end.
 * initView builds the record from the player's collection, hooks the popup's two events and hands
 * the record over. A purchase or reset sends a server call; its answer first updates the player's
 * collection, then the popup is redrawn or reopened. _shop is shared with the popup, so a change
 * made here is what the popup reads next. _buying and _resetting each let one request of their
 * kind through at a time.
 */
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCollectionMediator.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/player/collection/CollectionModel.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCollection.h"
#include "core/events/GameEvent.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/utils/Log.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"
#include "rules/special/XmasRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014XmasCollectionMediator,
                     "com.torvik.bingo.roomextensions.special.xmas_2014::SplRoom2014XmasCollectionMediator")

namespace bingo {

using platform::Value;
using R = XmasRoomRules;

namespace {

constexpr const char* CHIPS_REWARD = "1";
constexpr double CLAIM_DELAY = 1;

// Deriving from Open gives access to the model setter key, which addItem takes in applyCounts.
struct Keys : core::nsModelSetter::Open {
    static core::nsModelSetter model() { return nsModelSetterKey(); }
};

}  // namespace

std::shared_ptr<SplRoom2014XmasCollection> SplRoom2014XmasCollectionMediator::shopPopup() const {
    return std::dynamic_pointer_cast<SplRoom2014XmasCollection>(_popup);
}

void SplRoom2014XmasCollectionMediator::initView() {
    auto popup = shopPopup();
    auto opened = popup ? popup->data() : nullptr;
    if (!opened) return;
    // The popup's incoming data supplies just the room id and the close callback; the rest of the
    // record is filled in below.
    const auto key = nsVOSetterKey();
    _shop = std::make_shared<SplRoom2014XmasCollectionVO>(opened->roomSfsId());
    _shop->setCloseCallback(key, opened->closeCallback());
    _shop->setLevel(key, 1);
    const auto settings = getInjectedInstance<BingoSettingsXML>();
    const auto player = getInjectedInstance<BingoPlayer>();
    const Value room =
        settings && opened->roomSfsId() ? settings->getRoomBySFSId(*opened->roomSfsId()) : Value(nullptr);
    _shop->setRoomId(key, room.get("id").toString());
    auto collection =
        player && player->collections() ? player->collections()->getRoomCollection(_shop->roomId()) : nullptr;
    auto level = collection ? collection->getLevel(1) : nullptr;
    // Without a collection or its first level the three gift lists stay empty, and the popup still
    // opens.
    if (collection && level) {
        _shop->moneyLeft = collection->getItemCount(R::MONEY_ITEM);
        const Value storeInfo = level->getData("store_info");
        // The three lists grow together, so one index means the same gift in all of them; buy and
        // bought rely on that.
        for (const auto& id : R::giftIds()) {
            _shop->itemIds.push_back(id);
            _shop->itemCosts.push_back(R::price(storeInfo, id));
            _shop->itemBoughtFlags.push_back(collection->getItemCount(id) > 0);
        }
        const Value rewards = level->rewards();
        // A level whose rewards are not an object shows 0 chips.
        _shop->chipsReward = rewards.isObject() ? rewards.get(CHIPS_REWARD).toInt() : 0;
        _shop->setClaimed(key, level->claimed());
        _shop->setCompleted(key, level->completed());
        _shop->setMaxLevel(key, collection->maxLevel());
        popup->resetData(collection->mastLevel(), collection->resetLevel(), collection->isReset());
    } else {
        core::Log::log("[SplRoom2014XmasCollectionMediator] - the room " + _shop->roomId() +
                       " has no gift collection: the shop is empty");
    }
    _buyListener = popup->addEventListener(SplRoom2014XmasCollection::BUY_CLICK, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<core::GameEvent*>(&e);
        if (event && event->eventData()) buy(event->eventData()->data().toString());
    });
    _resetListener =
        popup->addEventListener(SplRoom2014XmasCollection::RESET_CLICK, [this](platform::events::Event&) { reset(); });
    // The room model goes in before init, because the popup reads its showResetPopup flag when it
    // builds the reset button.
    popup->settRoomModel(getInjectedInstance<RoomModel>());
    popup->init(_shop);
}

void SplRoom2014XmasCollectionMediator::buy(const std::string& itemId) {
    // A second press while a purchase is waiting is dropped here, even if its button was still
    // enabled.
    if (!_shop || _buying) return;
    const int at = _shop->indexOf(itemId);
    // The index is tested first, as -1 would be no valid position in the lists. An owned gift, or
    // one of 50 with 40 left, sends nothing.
    if (at < 0 || _shop->itemBoughtFlags[static_cast<std::size_t>(at)] ||
        _shop->moneyLeft < _shop->itemCosts[static_cast<std::size_t>(at)])
        return;
    _buying = true;
    // All slots are disabled until the answer, since any purchase changes the balance the others
    // are measured against.
    if (auto popup = shopPopup())
        for (const auto& slot : popup->slots())
            slot->btnEnabled(false);
    Value params = Value::object();
    params.set("itm_id", itemId);
    params.set("room_id", _shop->roomId());
    // The answer can come after cleanUp; both callbacks check this token before using the
    // mediator.
    std::weak_ptr<bool> alive = _alive;
    auto answered = [this, alive](const Value& answer) {
        if (alive.lock()) bought(answer);
    };
    auto refused = [this, alive](const Value& error) {
        if (!alive.lock()) return;
        core::Log::log("[SplRoom2014XmasCollectionMediator] - the back end refused the gift: " + error.toString());
        _buying = false;
        // The record was not touched, so redrawing from it gives back the buttons as they were
        // before the press.
        if (auto popup = shopPopup()) popup->updateItemsState();
    };
    dispatch(std::make_shared<core::AMFServerCallEvent>(SHOP_CALL, params, platform::Callback(answered),
                                                        platform::Callback(refused)));
}

void SplRoom2014XmasCollectionMediator::applyCounts(const Value& items) {
    const auto player = getInjectedInstance<BingoPlayer>();
    auto collection =
        player && player->collections() && _shop ? player->collections()->getRoomCollection(_shop->roomId()) : nullptr;
    if (!collection || !items.isObject()) return;
    for (const auto& id : items.keys()) {
        const Value count = items.get(id);
        if (!count.isNumber()) continue;
        // addItem takes a difference, not a total: with 120 held and 70 in the answer, it adds
        // -50. Items the answer does not name keep their counts.
        collection->addItem(Keys::model(), id, count.toInt() - collection->getItemCount(id));
    }
}

void SplRoom2014XmasCollectionMediator::bought(const Value& answer) {
    _buying = false;
    auto popup = shopPopup();
    const Value items = answer.get("items");
    // An answer without items changes no counts; the buttons are just enabled again from the old
    // record.
    if (!_shop || !items.isObject()) {
        core::Log::log("[SplRoom2014XmasCollectionMediator] - the gift's answer holds no items");
        if (popup) popup->updateItemsState();
        return;
    }
    applyCounts(items);
    // The balance and the flags are set before the popup is called, because both of its update
    // methods read them from this record.
    _shop->moneyLeft = items.get(R::MONEY_ITEM).toInt();
    for (std::size_t i = 0; i < _shop->itemIds.size(); ++i)
        _shop->itemBoughtFlags[i] = items.get(_shop->itemIds[i]).toInt() > 0;
    if (!popup) return;
    popup->udpateMoneyLeft();
    popup->updateItemsState();
    const auto player = getInjectedInstance<BingoPlayer>();
    auto collection =
        player && player->collections() ? player->collections()->getRoomCollection(_shop->roomId()) : nullptr;
    auto current = collection ? collection->currentLevel() : nullptr;
    // Goes on only when the level is completed and its reward is still unclaimed, so later
    // purchases do not start a second claim once it is marked claimed.
    if (!current || !current->completed() || current->claimed()) return;
    _shop->setCompleted(nsVOSetterKey(), true);
    std::weak_ptr<SplRoom2014XmasCollection> weak = popup;
    // The claim waits for CLAIM_DELAY, longer than the half-second money count. The callback holds
    // the popup weakly and checks its status, so a popup that is gone or closing in the meantime
    // is left alone.
    platform::tween::TweenEngine::shared().delayedCall(CLAIM_DELAY, [weak] {
        if (auto shop = weak.lock(); shop && shop->status() < core::Popup::STATUS_CLOSING)
            shop->claimCompletionReward();
    });
}

void SplRoom2014XmasCollectionMediator::reset() {
    // The shop's button and its prompt can both ask for a reset; while one is waiting the other is
    // dropped.
    if (!_shop || _resetting) return;
    _resetting = true;
    Value params = Value::object();
    params.set("room_id", _shop->roomId());
    std::weak_ptr<bool> alive = _alive;
    auto answered = [this, alive](const Value& answer) {
        if (alive.lock()) resetDone(answer);
    };
    auto refused = [this, alive](const Value& error) {
        if (!alive.lock()) return;
        core::Log::log("[SplRoom2014XmasCollectionMediator] - the back end refused the reset: " + error.toString());
        // Clearing the flag lets a later request through; the collection and the record stay as
        // they were.
        _resetting = false;
    };
    dispatch(std::make_shared<core::AMFServerCallEvent>(RESET_CALL, params, platform::Callback(answered),
                                                        platform::Callback(refused)));
}

void SplRoom2014XmasCollectionMediator::resetDone(const Value& answer) {
    _resetting = false;
    const auto player = getInjectedInstance<BingoPlayer>();
    auto collection =
        player && player->collections() && _shop ? player->collections()->getRoomCollection(_shop->roomId()) : nullptr;
    auto popup = shopPopup();
    if (!collection || !popup) return;
    // The order matters: the level is reset first, then the answer's counts are applied on top,
    // and the popup reopens last so that it starts from the finished state.
    collection->resetToLevel(answer.get("mst_count").toInt());
    // The unspent money stays with the player.
    applyCounts(answer.get("items"));
    popup->reopen();
}

void SplRoom2014XmasCollectionMediator::cleanUp() {
    // Dropped first, so a server answer that arrives later finds no token and does nothing.
    _alive.reset();
    if (auto popup = shopPopup()) {
        // An id of 0 means initView returned before it added the listener.
        if (_buyListener) popup->removeEventListener(_buyListener);
        if (_resetListener) popup->removeEventListener(_resetListener);
    }
    _buyListener = _resetListener = 0;
    PopupCollectionMediator::cleanUp();
}

}  // namespace bingo
