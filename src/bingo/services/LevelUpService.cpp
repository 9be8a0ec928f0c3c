/*
 * Runs one level-up call at a time, from the request through the server's answer to the reward,
 * the level event and the popup. Each request takes a new call number, and the success, failure
 * and timeout callbacks carry it, so whichever comes first settles the call and the others find it
 * out of date. Both outcomes pass through one closing step that clears the flight, stops the
 * timeout and takes the loading animation away before the result event is sent.
 */
#include "bingo/services/LevelUpService.h"

#include "bingo/core/models/reward/RewardData.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/PopupLevelup.h"
#include "bingo/vo/popups/PopupVOLevelup.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::LevelUpService, "com.torvik.bingo.services::LevelUpService")

namespace bingo {

using platform::Value;

namespace {

// A level record as "level_range" holds it: both ends of the range, the end above the start.
bool isLevelRecord(const Value& record) {
    // The range must not be empty: 100 to 250 passes, while 100 to 100 or a missing end is
    // refused, and the whole answer then counts as failed.
    return record.isObject() && !record.get("min_range").isNullish() && !record.get("max_range").isNullish() &&
           record.get("max_range").toNumber() > record.get("min_range").toNumber();
}

}  // namespace

// Also returns false when no player is mapped. True means only that the call was sent; the outcome
// arrives later as LEVEL_APPLIED or LEVEL_FAILED.
bool LevelUpService::requestLevelUp(const Value& completedReward) {
    auto player = getInjectedInstance<BingoPlayer>();
    if (_inFlight || !player) return false;
    _inFlight = true;
    _pendingLevel = player->level() + 1;
    // The callbacks keep their own copies of the number and the level, since the members may
    // belong to a later call by the time they run.
    const std::uint64_t call = ++_call;
    const int level = _pendingLevel;
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    Value params = Value::object();
    params.set("new_level", level);
    Value reward = completedReward;
    std::weak_ptr<bool> alive = _alive;
    platform::Callback success([this, alive, call, level, reward](const Value& record) {
        if (alive.lock()) answered(call, level, reward, record);
    });
    platform::Callback failure([this, alive, call] {
        if (alive.lock()) failed(call, "no answer");
    });
    // Set before the call is dispatched, so that an answer arriving during the dispatch already
    // finds a timeout to stop.
    _timeout = platform::tween::TweenEngine::shared().delayedCall(ANSWER_TIMEOUT_SECONDS, [this, alive, call] {
        if (alive.lock()) failed(call, "timed out");
    });
    dispatch(std::make_shared<core::AMFServerCallEvent>(API, params, success, failure));
    return true;
}

// Applies an answer only if it belongs to the call still in flight; a late or repeated one is
// dropped without an event.
void LevelUpService::answered(std::uint64_t call, int level, const Value& reward, const Value& record) {
    if (_cleaned || call != _call || !_inFlight) return;
    auto player = getInjectedInstance<BingoPlayer>();
    if (!player || !isLevelRecord(record)) {
        failed(call, "the answer is not a level record");
        return;
    }
    const auto key = nsModelSetterKey();
    // Pays only when the level really rises. A player who has already reached it gets the new
    // level record but no reward, event or popup.
    if (player->level() < level) {
        // Passes the difference, not the target: from level 4 to level 5 it hands over 1.
        player->setLevel(key, level - player->level());
        auto rewardData = getInjectedInstance<RewardData>();
        if (rewardData) {
            rewardData->init(key, reward);
            rewardData->add();
        }
        Value change = Value::object();
        change.set("newLevel", player->level());
        dispatch(std::make_shared<PlayerEvent>(PlayerEvent::LEVEL_CHANGE, change));
        auto vo = std::make_shared<PopupVOLevelup>();
        // The popup's type and quantity show the first reward only; the full reward data goes
        // along separately and may be null.
        if (rewardData && !rewardData->rewards().empty()) {
            vo->rewardType = rewardData->rewards().front()->type();
            vo->reward = rewardData->rewards().front()->qty();
        }
        vo->rewardData = rewardData;
        vo->level = level;
        dispatch(std::make_shared<core::PopupCreateEvent>(
            std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupLevelup>(), vo)));
    }
    player->setLevelData(key, record);
    // The flight ends before the event goes out, so a listener of LEVEL_APPLIED can ask for the
    // next level at once.
    endFlight();
    dispatch(std::make_shared<BingoEvent>(LEVEL_APPLIED, record));
}

// Shared by the failure callback, the timeout and a malformed answer. The level is logged first
// because endFlight sets it back to 0.
void LevelUpService::failed(std::uint64_t call, const char* reason) {
    if (_cleaned || call != _call || !_inFlight) return;
    log("level-up to " + std::to_string(_pendingLevel) + " not applied", reason);
    endFlight();
    dispatch(std::make_shared<BingoEvent>(LEVEL_FAILED));
}

void LevelUpService::endFlight() {
    _inFlight = false;
    _pendingLevel = 0;
    if (_timeout) _timeout->kill();
    _timeout = nullptr;
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
}

// Moving the call number on makes callbacks still under way stale, so they neither change the
// player nor send events.
void LevelUpService::cleanUp() {
    if (_timeout) _timeout->kill();
    _timeout = nullptr;
    ++_call;
    BingoService::cleanUp();
}

}  // namespace bingo
