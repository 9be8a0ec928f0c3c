/*
 * Turns an advert request into the event for its kind and deals with the result after the command
 * itself has ended. execute() copies what the result needs into a PendingAd, which the callback
 * carries by value. When a rewarded video is watched, claim() asks the back end what it paid and
 * showReward() puts that in a popup. The reward is added to the counters when that popup closes.
 * The caller's callback gets the watched result, or false at once for an unknown kind.
 */
#include "bingo/commands/ads/CmdShowAd.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/core/models/reward/RewardData.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/purcahse/AdsEventVO.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/mvc/Injector.h"

BINGO_REGISTER_CLASS(bingo::CmdShowAd, bingo::StartupClassNames::CmdShowAd)

namespace bingo {

using platform::Value;

namespace {

// What the answer needs after the command has ended: the bus, the injector and the request.
struct PendingAd : core::nsModelSetter::Open {
    // Weak pointers, so a pending advert does not keep the bus or the injector alive. Each use
    // locks them again and stops quietly if they are gone.
    std::weak_ptr<platform::events::EventDispatcher> bus;
    std::weak_ptr<platform::mvc::Injector> injector;
    std::string location;
    Value callerCallback;
    // Only a rewarded video is paid; an interstitial or a plain video seen to its end is not.
    bool rewarded = false;

    // Whether the advert was shown in place of whatever the caller would do otherwise.
    void answerCaller(bool shown) const {
        // Only a function with exactly one parameter is called; a missing callback is simply
        // skipped.
        auto callback = callerCallback.isFunction() ? callerCallback.callback() : nullptr;
        if (callback && callback->arity() == 1) callback->call({Value(shown)});
    }

    // The back end's record of the view: the reward it paid.
    void claim() {
        auto live = bus.lock();
        if (!live) return;
        Value params = Value::object();
        params.set("location", location);
        // The reply may come after this object is gone, so the callback owns a copy of it.
        auto self = *this;
        platform::Callback paid([self](const Value& answer) mutable { self.showReward(answer.get("reward")); });
        live->dispatchEvent(std::make_shared<core::AMFServerCallEvent>(CmdShowAd::API_REWARD_PAID, params, paid));
    }

    void showReward(const Value& paid) {
        auto in = injector.lock();
        auto live = bus.lock();
        // An answer without a reward object shows no popup and adds nothing.
        if (!in || !live || !paid.isObject()) return;
        auto reward = in->getInstance<RewardData>();
        if (!reward) reward = std::make_shared<RewardData>();
        reward->init(nsModelSetterKey(), paid);
        std::string list;
        for (const auto& r : reward->rewards())
            list += r->desc() + ", ";
        // Each description was followed by a comma and a space, so "A, B, " becomes "A, B". The
        // empty test keeps size() - 2 from wrapping round when there are no rewards.
        if (!list.empty()) list.resize(list.size() - 2);
        auto locale = in->getInstance<core::LocaleXML>();
        auto text = [&locale](const char* id) { return locale ? locale->msg(id) : std::string(); };
        std::string body = text("238");
        // Only the first %n% is replaced, and the 3 is the length of that mark. A text without it
        // is shown unchanged.
        if (const auto at = body.find("%n%"); at != std::string::npos) body.replace(at, 3, list);
        auto vo = std::make_shared<PopupVOGeneric>();
        vo->title = text("237");
        vo->body = body;
        vo->buttonTexts = {text("259")};
        vo->bgScale = 0.7;
        vo->textShiftPercent = 0.47;
        // The back end has paid already: closing the popup, either way, shows it on the counters.
        vo->callback = platform::Callback([reward] { reward->add(); });
        live->dispatchEvent(std::make_shared<core::PopupCreateEvent>(
            std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
    }
};

}  // namespace

// The kinds listed here are the ones that can be requested. A new kind needs a line here, or
// execute() answers its caller with false.
std::string CmdShowAd::requestType(const std::string& adType) {
    if (adType == AdsEventVO::AD_VIDEO) return AdsEvent::CHARTBOOST_VIDEO;
    if (adType == AdsEventVO::AD_REWARDED_VIDEO) return AdsEvent::CHARTBOOST_REWARDED_VIDEO;
    if (adType == AdsEventVO::AD_STATIC) return AdsEvent::CHARTBOOST_STATIC;
    if (adType == AdsEventVO::AD_MORE_APPS) return AdsEvent::CHARTBOOST_MORE_APPS;
    return {};
}

void CmdShowAd::execute() {
    auto event = eventAs<AdsEvent>();
    const Value data = event ? event->eventData()->data() : Value();
    const std::string adType = data.get("adType").isString() ? data.get("adType").stringValue() : "";
    const Value adData = data.get("adData");
    log("show ad", adType);

    PendingAd pending;
    // Everything the result needs is gathered before the dispatch, because the callback below
    // takes its copy of pending when it is created.
    pending.bus = eventDispatcher();
    pending.injector = injector();
    // A missing location is sent to the back end as empty text.
    pending.location = adData.get("location").isNullish() ? "" : adData.get("location").toString();
    pending.callerCallback = data.get("callback");
    pending.rewarded = adType == AdsEventVO::AD_REWARDED_VIDEO;

    const std::string type = requestType(adType);
    // No request event goes out for an unknown kind, so no later result could answer the caller;
    // it is answered here.
    if (type.empty()) {
        pending.answerCaller(false);
        BingoCommand::execute();
        return;
    }
    Value request = Value::object();
    request.set("adData", adData);
    // For a rewarded video watched to the end, the claim is sent first and then the caller gets
    // true. Watched false skips the claim and gives the caller false. A watched video of another
    // kind gives true without a claim.
    request.set("callback", Value::function(platform::Callback([pending](const Value& watched) mutable {
                    if (watched.toBool() && pending.rewarded) pending.claim();
                    pending.answerCaller(watched.toBool());
                })));
    dispatch(std::make_shared<AdsEvent>(type, std::make_shared<core::EventDataVO>(request)));
    BingoCommand::execute();
}

}  // namespace bingo
