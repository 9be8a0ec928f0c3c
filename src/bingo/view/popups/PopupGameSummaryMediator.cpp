/*
 * Feeds the summary popup: once the cached assets are ready it hands over the art, then asks the
 * server to unlock the round's chests and turns the reply into rewards. A timer runs beside the
 * call, so the popup gets either rewards or a failure even if the server stays silent. Callbacks
 * capture `this` along with a weak `_alive` and do nothing once that has expired. The reply also
 * feeds share events and one log record.
 */
#include "bingo/view/popups/PopupGameSummaryMediator.h"

#include "bingo/core/models/reward/RewardData.h"
#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/popups/PopupGameSummary.h"
#include "bingo/vo/logger/LoggerTypeChestUnlockVO.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/utils/JsonHelpers.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"
#include "platform/value/Json.h"

BINGO_REGISTER_CLASS(bingo::PopupGameSummaryMediator, "com.torvik.bingo.view.popups::PopupGameSummaryMediator")

namespace bingo {

using platform::Value;

std::shared_ptr<PopupGameSummary> PopupGameSummaryMediator::summary() const {
    return std::dynamic_pointer_cast<PopupGameSummary>(_popup);
}

void PopupGameSummaryMediator::onRegister() {
    BingoPopupMediator::onRegister();
    std::weak_ptr<bool> alive = _alive;
    dispatch(std::make_shared<AssetsCacheEvent>(AssetsCacheEvent::TYPE_GAME_SUMMARY, platform::Callback([this, alive] {
                                                    if (alive.lock()) assetLoadCallback();
                                                })));
}

void PopupGameSummaryMediator::assetLoadCallback() {
    auto popup = summary();
    if (!popup) return;
    platform::art::ArtClassPtr art;
    // Art loaded with the room wins over the class pool, which is only the fallback.
    if (auto room = getInjectedInstance<RoomModel>()) {
        auto own = room->loadedClasses().find("popupGameSummary");
        if (own != room->loadedClasses().end()) art = own->second.native<platform::art::ArtClass>();
    }
    if (!art && assetsClassPool) art = assetsClassPool->getAsset("popupGameSummary");
    popup->useArt(art);
    auto vo = std::dynamic_pointer_cast<PopupVOGameSummary>(popup->vo());
    // Joined now for the log record written after the reply: items "a" and "b" give "a,b".
    _collectionItems.clear();
    if (vo) {
        for (const auto& item : vo->collections())
            _collectionItems += (_collectionItems.empty() ? "" : ",") + item;
    }
    unlockChests();
}

void PopupGameSummaryMediator::unlockChests() {
    auto popup = summary();
    // Without chests to open there is no call, no timer and no log record.
    if (!popup || popup->totalChests() <= 0) return;
    auto room = getInjectedInstance<RoomModel>();
    Value params = Value::object();
    params.set("room_id", room ? room->xmlId() : std::string());
    params.set("qty", popup->totalChests());
    std::weak_ptr<bool> alive = _alive;
    platform::Callback success([this, alive](const Value& reply) {
        if (alive.lock()) chestRewardCb(reply);
    });
    platform::Callback failure([this, alive] {
        if (alive.lock()) noReply();
    });
    // Started before the call is dispatched, so that a reply arriving during the dispatch already
    // finds a timer to stop.
    _timeout = platform::tween::TweenEngine::shared().delayedCall(REPLY_TIMEOUT_SECONDS, [this, alive] {
        if (alive.lock()) noReply();
    });
    dispatch(std::make_shared<core::AMFServerCallEvent>(API, params, success, failure));
}

// Reached from both the failure callback and the timer. Should both happen, the popup ignores the
// second report.
void PopupGameSummaryMediator::noReply() {
    if (_timeout) _timeout->kill();
    _timeout = nullptr;
    log("no chest rewards: the round's summary goes on without them");
    if (auto popup = summary()) popup->chestRewardsFailed();
}

void PopupGameSummaryMediator::chestRewardCb(const Value& reply) {
    if (_timeout) _timeout->kill();
    _timeout = nullptr;
    auto popup = summary();
    if (!popup) return;
    // Anything but a list counts as a failure, which gives the continue button back.
    if (!reply.isArray()) {
        log("chest reply is not a list", platform::Json::stringify(reply));
        popup->chestRewardsFailed();
        return;
    }
    auto player = getInjectedInstance<BingoPlayer>();
    auto record = std::make_shared<LoggerTypeChestUnlockVO>();
    std::vector<std::shared_ptr<RewardData>> rewards;
    for (std::size_t i = 0; i < reply.length(); ++i) {
        auto rewardData = getInjectedInstance<RewardData>();
        // The rewards gathered so far are still used; chests beyond them stay shut.
        if (!rewardData) break;
        const Value element = reply.at(i);
        // An element may be an object or the JSON text of one; text is parsed first.
        rewardData->init(nsModelSetterKey(),
                         element.isString() ? core::JsonHelpers::jsonObject(element.toString()) : element);
        if (auto first = rewardData->rewards().empty() ? nullptr : rewardData->rewards().front()) {
            // `atoi` gives 0 for text that is not a number, which falls to the default case:
            // nothing is tallied or shared, but the reward is kept.
            const int type = std::atoi(first->type().c_str());
            switch (type) {
                case 1:
                    record->chipsGained += first->qty();
                    break;
                case 2:
                    record->coinsGained += first->qty();
                    break;
                case 3:
                    record->boosterGained += first->qty();
                    break;
                case 4:
                    record->keysGained += first->qty();
                    break;
                default:
                    break;
            }
            // Types 1 to 4 map to slots 0 to 3, so the range check must come before the slot is
            // read. Type 3 looks at slot 2 and sends a share only if it holds 0.
            if (player && type >= 1 && type <= 4 && player->sendingActionChest()[type - 1] == 0) {
                player->SendingActionChest(type - 1);
                Value share = Value::object();
                share.set("name", first->name());
                share.set("count", first->qty());
                dispatch(std::make_shared<BingoViralEvent>("11", share, "chestUnlock_" + first->type(), 1));
            }
        }
        // Kept even when it has no content, so each element read stands for one chest. The popup
        // takes rewards from the back, so the last element opens first.
        rewards.push_back(std::move(rewardData));
    }
    // The popup gets its rewards before the record is completed; the tallies above were taken
    // first because the list is moved away here.
    popup->updateChestReward(std::move(rewards));
    auto room = getInjectedInstance<RoomModel>();
    record->roomId = room ? room->id() : std::string();
    record->totalCollItem = static_cast<int>(reply.length());
    record->uniqCollCount = static_cast<int>(reply.length());
    record->collItemWon = _collectionItems;
    dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_CHEST_UNLOCK, record));
}

void PopupGameSummaryMediator::cleanUp() {
    // Stops the timer before the base cleans up, so no late `noReply` comes from it.
    if (_timeout) _timeout->kill();
    _timeout = nullptr;
    BingoPopupMediator::cleanUp();
}

}  // namespace bingo
