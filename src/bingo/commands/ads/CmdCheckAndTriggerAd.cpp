/*
 * Takes an event that names a trigger point and chooses between nothing, an offer popup and a
 * request for an advert. execute() makes the opening checks and loads the card-buy allowance,
 * which triggerStatic() then reads without a check of its own. Five fixed points go to
 * triggerStatic(); the others go to processEntry(), which follows the type in their entry.
 * Refusals and popups are answered here, while for an advert the callback is handed on inside the
 * event. Each path through execute() ends with the base class's execute().
 */
#include "bingo/commands/ads/CmdCheckAndTriggerAd.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/core/models/reward/RewardData.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/ads/PopupAdType1.h"
#include "bingo/view/popups/ads/PopupAdType2.h"
#include "bingo/vo/purcahse/AdsEventVO.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/models/AppParams.h"
#include "core/utils/JsonHelpers.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdCheckAndTriggerAd, bingo::StartupClassNames::CmdCheckAndTriggerAd)

namespace bingo {

using platform::Value;

namespace {

// A reward object, or the JSON text of one; anything else is an empty reward.
Value rewardObject(const Value& reward) {
    if (reward.isObject()) return reward;
    if (!reward.isString()) return Value::object();
    Value parsed = core::JsonHelpers::jsonObject(reward.stringValue());
    return parsed.isObject() ? parsed : Value::object();
}

// A level limit is met when the entry names none or the player has reached it.
bool levelReached(const Value& entry, int level) {
    // With a limit of 5, level 4 is refused and level 5 passes.
    const Value limit = entry.get("data").get("level");
    return limit.isNullish() || level >= limit.toNumber();
}

}  // namespace

bool CmdCheckAndTriggerAd::adsOnFor(const BingoPlayerCore& player) {
    // The back end's number and text forms both count; a boolean true leaves adverts off.
    const Value showAds = player.getData("show_ads");
    if (showAds.isNumber()) return showAds.toNumber() == 1;
    return showAds.isString() && showAds.stringValue() == "1";
}

void CmdCheckAndTriggerAd::execute() {
    auto event = eventAs<AdsEvent>();
    const Value data = event ? event->eventData()->data() : Value();
    _callback = data.get("callback");
    const std::string name = data.get("triggerPoint").isString() ? data.get("triggerPoint").stringValue() : "";

    auto params = getInjectedInstance<core::AppParams>();
    const Value ads = params ? params->getParam(PARAM_ADS) : Value();
    auto player = getInjectedInstance<BingoPlayer>();
    // The parameter must be an object, since its events and allowance are read below. The caller
    // is still answered, so it can go on without an advert.
    if (!ads.isObject() || !player || !adsOnFor(*player)) {
        answer(false);
        BingoCommand::execute();
        return;
    }
    // The card-buy allowance of the app's run, read at the first trigger point that passes the
    // opening checks.
    _memory = AppMemory::of(injector());
    // The allowance is an optional held in AppMemory, so it outlives this command. One used down
    // to 0 still has a value and is not filled again. With a maximum of 2, two card-buy requests
    // take it to 1 and then 0, and the third is answered with false.
    auto& allowance = _memory->ads.cardBuyAllowance;
    if (!allowance) allowance = ads.get("buy_card_max_count").toInt();
    const Value events = ads.get("events");
    log("trigger point", name);

    // These fixed points ask for a static advert whatever type their entry names; only the
    // card-buy point spends the allowance.
    if (name == AdsEventVO::TRIGGER_CARD_BUY) {
        triggerStatic(name, events, true);
    } else if (name == AdsEventVO::TRIGGER_APP_LAUNCH || name == AdsEventVO::TRIGGER_ENTER_LOBBY ||
               name == AdsEventVO::TRIGGER_COLLECTION_COMPLETE || name == AdsEventVO::TRIGGER_LEVEL_UP) {
        triggerStatic(name, events, false);
    } else if (videoAvailable(name) && events.get(name).isObject()) {
        // Reached only when video is not flagged as unavailable for this point, and that holds for
        // popup entries as well as direct ones.
        processEntry(name, events.get(name));
    } else {
        answer(false);
    }
    BingoCommand::execute();
}

void CmdCheckAndTriggerAd::triggerStatic(const std::string& name, const Value& events, bool cardBuy) {
    const Value entry = events.get(name);
    auto& allowance = _memory->ads.cardBuyAllowance;
    // Needs _memory and the allowance to be set, which execute() does before calling. The
    // allowance is tested for card buys alone; the entry and the level are tested for each fixed
    // point.
    if ((cardBuy && *allowance < 1) || !entry.isObject() || !levelReached(entry, playerLevel())) {
        answer(false);
        return;
    }
    // The count drops when the advert is requested, after the checks, so a refused request costs
    // nothing.
    if (cardBuy) --*allowance;
    showAd(name, AdsEventVO::AD_STATIC, entry);
}

void CmdCheckAndTriggerAd::processEntry(const std::string& name, const Value& entry) {
    const Value type = entry.get("type");
    Value data = entry.get("data");
    // The entry's type picks the route, and its data must be an object because the trigger point
    // is written into it next.
    if (type.isNullish() || !data.isObject()) {
        answer(false);
        return;
    }
    data.set("triggerPoint", name);
    const std::string kind = type.toString();
    if (kind == "popup") {
        // This is the type inside data, not the entry's own type. An entry of type "popup" whose
        // data has type 2 queues PopupAdType2, and a number other than 1 or 2 is answered with
        // false.
        const int popupType = data.get("type").toInt();
        std::shared_ptr<core::PopupCreateEventVO> request;
        auto vo = std::make_shared<core::PopupDataVO>(data);
        if (popupType == 1) {
            auto reward = getInjectedInstance<RewardData>();
            // A fresh reward is used when the injector supplies none, so init() has an object to
            // fill.
            if (!reward) reward = std::make_shared<RewardData>();
            reward->init(nsModelSetterKey(), rewardObject(data.get("reward")));
            data.set("reward_data", Value::native(reward));
            request = std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupAdType1>(), vo);
        } else if (popupType == 2) {
            request = std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupAdType2>(), vo);
        } else {
            answer(false);
            return;
        }
        dispatch(std::make_shared<core::PopupCreateEvent>(request));
        // The offer stands in for what the caller would have shown.
        answer(true);
    } else if (kind == "direct") {
        const Value adType = data.get("ad_type");
        // A missing ad_type goes on as empty text, a kind that CmdShowAd::requestType() does not
        // know and CmdShowAd answers with false.
        showAd(name, adType.isNullish() ? "" : adType.toString(), data);
    } else {
        answer(false);
    }
}

void CmdCheckAndTriggerAd::showAd(const std::string& name, const std::string& kind, const Value& adData) {
    // The caller's callback goes along so that an advert that cannot be shown still answers.
    dispatch(
        std::make_shared<AdsEvent>(AdsEvent::SHOW_AD, std::make_shared<AdsEventVO>(name, kind, adData, _callback)));
}

void CmdCheckAndTriggerAd::answer(bool offered) {
    // A callback with any other number of parameters is left uncalled, so callers that want the
    // outcome must take exactly one.
    auto callback = _callback.isFunction() ? _callback.callback() : nullptr;
    if (callback && callback->arity() == 1) callback->call({Value(offered)});
}

bool CmdCheckAndTriggerAd::videoAvailable(const std::string& name) const {
    // These three points ignore the flag below and always count as available.
    if (name == AdsEventVO::TRIGGER_LOGIN || name == AdsEventVO::TRIGGER_HUD_ICON_CREDITS ||
        name == AdsEventVO::TRIGGER_HUD_ICON_COINS)
        return true;
    // The flag is an injected bool named by the prefix plus the trigger point. A missing flag
    // means available; only one set to true blocks the point.
    auto flag = getInjectedInstance<bool>(FLAG_VIDEO_NA + name);
    return !(flag && *flag);
}

int CmdCheckAndTriggerAd::playerLevel() const {
    auto player = getInjectedInstance<BingoPlayer>();
    // Without a player the level is 0, which fails any limit above 0.
    return player ? player->level() : 0;
}

}  // namespace bingo
