/*
 * Carries the claim of a finished collection level from the animation to the server and books the
 * outcome. The claim event marks the call as under way on the player, moves the local collection
 * on and sends the request; rewards and the analytics record wait for the answer. A collection
 * reset clicked in the meantime is held on the player and sent after that answer, whether it pays
 * or refuses. The continue event only closes the animation, which may happen before the server has
 * replied.
 */
#include "bingo/view/anim/AnimCollectionCompleteMediator.h"

#include <cmath>
#include <cstdlib>

#include "bingo/core/models/reward/RewardData.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/player/collection/CollectionModel.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/anim/AnimCollectionComplete.h"
#include "bingo/vo/logger/LoggerTypeCollectionCompleteVO.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/utils/Log.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::AnimCollectionCompleteMediator,
                     "com.torvik.bingo.view.anim::AnimCollectionCompleteMediator")

namespace bingo {

using platform::Value;

namespace {

// The room whose collection pays the chips kept in its extra data.
constexpr const char* kExtraChipsRoom = "26";

}  // namespace

void AnimCollectionCompleteMediator::onRegister() {
    AnimBaseMediator::onRegister();
    _anim = std::dynamic_pointer_cast<AnimCollectionComplete>(_view);
    if (!_anim) return;
    _claimListener =
        _anim->addEventListener(AnimCollectionComplete::CLAIM_CLICK, [this](platform::events::Event&) { claim(); });
    _continueListener = _anim->addEventListener(AnimCollectionComplete::CONTINUE_CLICK,
                                                [this](platform::events::Event&) { continueClicked(); });
}

void AnimCollectionCompleteMediator::claim() {
    if (!_anim) return;
    // One claim for each animation.
    _anim->removeEventListener(_claimListener);
    _claimListener = 0;
    const std::string roomId = _anim->roomId();
    const int levelNumber = _anim->level();
    auto player = getInjectedInstance<BingoPlayer>();
    if (!player) return;
    // Set before the request goes out and cleared by either answer, so that other code can tell a
    // claim is pending.
    player->collCallSent = true;
    // A reset already held keeps its own room.
    if (!player->resetBtnClicked) player->currentRoomToReset = roomId;

    Value params = Value::object();
    params.set("room_id", roomId);
    params.set("level", levelNumber);
    // The answer may come after this mediator is cleaned up, so the callbacks capture what they
    // need and not this. Player and dispatcher are held weakly, and a lost one is skipped.
    std::weak_ptr<BingoPlayer> weakPlayer = player;
    std::weak_ptr<platform::events::EventDispatcher> bus = eventDispatcher();
    auto answered = [weakPlayer, bus] {
        auto p = weakPlayer.lock();
        if (!p) return;
        p->collCallSent = false;
        // A reset held during the claim is sent now and its flag cleared, so it goes out once.
        // Without one there is nothing more to do.
        if (!p->resetBtnClicked) return;
        Value reset = Value::object();
        reset.set("room_id", p->currentRoomToReset);
        if (auto context = bus.lock())
            context->dispatchEvent(std::make_shared<core::AMFServerCallEvent>("Collections.rstColl", reset));
        p->resetBtnClicked = false;
        core::Log::log("Collection Resetted From CollCompletion CallBack - Room ID is " + p->currentRoomToReset);
    };

    auto collection = player->collections() ? player->collections()->getRoomCollection(roomId) : nullptr;
    // Fetched before the collection moves on, so that the record below describes the level just
    // finished.
    const auto claimed = collection ? collection->getLevel(levelNumber) : nullptr;
    // The chips the carnival collection pays are the ones its extra data held when it was claimed.
    Value carnivalChips(nullptr);
    if (collection && roomId == kExtraChipsRoom) {
        const auto extra = collection->extraUserData();
        const double chips = extra ? std::strtod(extra->c_str(), nullptr) : 0.0;
        carnivalChips = Value::object();
        // Fractions round up and unusable values count as none: "12.3" gives 13, while missing,
        // negative, non-finite or non-numeric data gives 0. The amount is read before the next
        // line sets the stored reward to "0".
        carnivalChips.set("1", static_cast<int>(std::ceil(std::isfinite(chips) && chips > 0 ? chips : 0.0)));
        collection->setsoloBingoReward(nsModelSetterKey(), "0", true);
    }
    // The local collection advances before the request is sent, without waiting for the answer.
    if (collection) collection->moveToNextLevel(nsModelSetterKey());

    auto rewards = getInjectedInstance<RewardData>();
    if (!rewards) rewards = std::make_shared<RewardData>();
    auto record = std::make_shared<LoggerTypeCollectionCompleteVO>();
    record->roomId = roomId;
    // The injected room, when there is one, takes precedence over the animation's room in the
    // record.
    if (auto room = getInjectedInstance<RoomModel>()) record->roomId = room->id();
    record->level = claimed ? claimed->level() : levelNumber;
    if (claimed) {
        record->totalCollItem = static_cast<int>(claimed->items().size());
        record->uniqCollCount = claimed->uniqItemsCollected();
    }
    // The level's rewards are credited as the back end pays them, once it has answered.
    const auto key = nsModelSetterKey();
    auto paid = [answered, rewards, record, bus, key, levelNumber, carnivalChips](const Value& answer) {
        // Runs ahead of the level check, so even a mismatched answer ends the pending state and
        // releases a held reset.
        answered();
        // An answer for another level credits nothing and logs no record. One that names no level
        // is accepted.
        if (answer.has("level") && answer.get("level").toInt() != levelNumber) {
            core::Log::log("[AnimCollectionCompleteMediator] - ERROR - the claim's answer is for another level: " +
                           answer.toString());
            return;
        }
        // The server's reward list wins; the chips read at claim time serve only when it sends
        // none, and otherwise nothing is credited.
        const Value paidOut = answer.get("rwd_info").isObject() ? answer.get("rwd_info")
                              : carnivalChips.isObject()        ? carnivalChips
                                                                : Value::object();
        rewards->init(key, paidOut);
        rewards->add();
        // The record takes its amounts from the parsed rewards, so it can be dispatched only after
        // they are read.
        for (const auto& reward : rewards->rewards()) {
            if (!reward) continue;
            if (reward->type() == Reward::TYPE_CHIPS)
                record->chipsGained = reward->qty();
            else if (reward->type() == Reward::TYPE_COINS)
                record->coinsGained = reward->qty();
            else if (reward->type() == Reward::TYPE_COLLECTION_BONUS)
                record->collectionBonusGained = reward->qty();
        }
        if (auto context = bus.lock())
            context->dispatchEvent(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_COLLECTION_COMPLETE, record));
    };
    // A refusal still ends the pending state and releases a held reset, but leaves the rewards and
    // the analytics record alone.
    auto refused = [answered](const Value& reason) {
        answered();
        core::Log::log("[AnimCollectionCompleteMediator] - ERROR - the claim was refused, nothing is credited: " +
                       reason.toString());
    };
    dispatch(std::make_shared<core::AMFServerCallEvent>("Collections.comColl", params, platform::Callback(paid),
                                                        platform::Callback(refused)));
}

void AnimCollectionCompleteMediator::continueClicked() {
    if (!_anim) return;
    _anim->removeEventListener(_continueListener);
    _continueListener = 0;
    // The member is emptied before the animation is cleaned up, so if that leads back into this
    // mediator's cleanUp it finds no animation to work on. The local pointer keeps the view alive
    // until the call returns.
    auto anim = std::move(_anim);
    _anim = nullptr;
    anim->cleanUp();
}

void AnimCollectionCompleteMediator::cleanUp() {
    if (_anim) {
        // Both listeners capture this, so any still attached must come off before the mediator
        // goes away. An id of 0 means that one was already removed.
        if (_claimListener) _anim->removeEventListener(_claimListener);
        if (_continueListener) _anim->removeEventListener(_continueListener);
    }
    _claimListener = _continueListener = 0;
    _anim = nullptr;
    AnimBaseMediator::cleanUp();
}

}  // namespace bingo
