/*
 * Turns ad requests heard as events into calls on the shared extension and reports the outcome to
 * the request's callback. A rewarded request is entered in _pending, waits for its turn in the
 * cache queue, gets a custom id from the back end in checkAndPlay, is shown by play and is settled
 * by a completed, closed or dismissed notice. Whichever step erases the _pending entry also
 * answers, so a later step that finds no entry has nobody left to tell. Caching handles one
 * location at a time under _caching, and finishCaching starts the next. Requests are refused until
 * preloaderCompleteListener has started the extension.
 */
#include "bingo/device/services/ane/chartboost/ANEServiceChartboost.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/GameEnvironment.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/models/AppParams.h"
#include "platform/display/Stage.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::ANEServiceChartboost, bingo::StartupClassNames::ANEServiceChartboost)

namespace bingo {

using platform::Value;
using Notice = platform::device::AdNetworkExtension::Notice;
using Notification = platform::device::AdNetworkExtension::Notification;

namespace {

// Null and undefined become empty text, so callers need only one test for a missing value.
std::string textOf(const Value& value) {
    return value.isNullish() ? std::string() : value.toString();
}

}  // namespace

void ANEServiceChartboost::initService(const Value& params) {
    BingoANEServices::initService(params);
    // A second call would register the listeners twice and handle one request two times.
    if (!_requestListeners.empty()) return;
    // Listened to from the start, so that a request made before the network runs, or where
    // there is none, still hears that nothing was shown.
    _requestListeners.push_back(
        addEventListener(AdsEvent::CHARTBOOST_REWARDED_VIDEO, [this](platform::events::Event& e) {
            if (auto* event = dynamic_cast<AdsEvent*>(&e)) rewardedVideoRequest(event->eventData()->data());
        }));
    _requestListeners.push_back(addEventListener(AdsEvent::CHARTBOOST_STATIC, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<AdsEvent*>(&e);
        const Value request = event ? event->eventData()->data() : Value();
        if (!_started) {
            answer(request.get("callback"), false);
            return;
        }
        log("show interstitial");
        extension->showInterstitial(Extension::DEFAULT_LOCATION);
        // True here means only that the show call was made; the interstitial's own notices are
        // logged and don't reach the caller.
        answer(request.get("callback"), true);
    }));
    for (const char* kind : {AdsEvent::CHARTBOOST_VIDEO, AdsEvent::CHARTBOOST_MORE_APPS}) {
        // The network shows neither kind here.
        _requestListeners.push_back(addEventListener(kind, [this](platform::events::Event& e) {
            if (auto* event = dynamic_cast<AdsEvent*>(&e)) answer(event->eventData()->data().get("callback"), false);
        }));
    }
}

void ANEServiceChartboost::preloaderCompleteListener() {
    BingoANEServices::preloaderCompleteListener();
    _cacheQueue.clear();
    if (!isSupported()) {
        log("ad network not supported");
        return;
    }
    auto params = getInjectedInstance<core::AppParams>();
    _appId = params ? textOf(params->getString("chartboost_id")) : "";
    _appSig = params ? textOf(params->getString("chartboost_sig")) : "";
    auto env = core::GameEnvironment::current();
    const std::string platformName = env ? textOf(env->getString(core::GameEnvironment::KEY_PLATFORM)) : "";
    // A build pair replaces both values together, even if the parameters supplied them, so an id
    // is not mixed with another source's signature.
    if (auto keys = platformKeys.find(platformName); keys != platformKeys.end()) {
        _appId = keys->second.first;
        _appSig = keys->second.second;
    }
    auto stage = env ? env->getNative<platform::display::Stage>(core::GameEnvironment::KEY_STAGE) : nullptr;
    extension->start(stage, _appId, _appSig);
    registerLogHandlers();
    // Requests are accepted from here on, once the extension is started and its handlers are in
    // place.
    _started = true;
    extension->setAutoCacheAds(true);
    // Loads the default location ahead of any request; with no follow-up, nothing is shown when it
    // is ready.
    pushToCacheQueue(Extension::DEFAULT_LOCATION);
}

// The body usually holds a raw this, while the static extension can outlive the service. The weak
// copy of _alive doesn't prolong its life, so once cleanUp drops _alive the wrapped handler does
// nothing.
ANEServiceChartboost::Extension::Handler ANEServiceChartboost::handler(std::function<void(const Notification&)> body) {
    std::weak_ptr<int> alive = _alive;
    return [alive, body = std::move(body)](const Notification& notice) {
        if (!alive.expired()) body(notice);
    };
}

void ANEServiceChartboost::registerLogHandlers() {
    // These notices are only logged. Those that change state get handlers of their own, below and
    // in cacheNext and play.
    static const std::vector<std::pair<Notice, const char*>> kLogged = {
        {Notice::InterstitialFailedToLoad, "interstitial failed to load"},
        {Notice::InterstitialClicked, "interstitial clicked"},
        {Notice::InterstitialClosed, "interstitial closed"},
        {Notice::InterstitialDismissed, "interstitial dismissed"},
        {Notice::InterstitialCached, "interstitial cached"},
        {Notice::InterstitialShown, "interstitial shown"},
        {Notice::MoreAppsFailedToLoad, "more apps failed to load"},
        {Notice::MoreAppsClicked, "more apps clicked"},
        {Notice::MoreAppsClosed, "more apps closed"},
        {Notice::MoreAppsDismissed, "more apps dismissed"},
        {Notice::MoreAppsCached, "more apps cached"},
        {Notice::MoreAppsShown, "more apps shown"},
        {Notice::ClickRecordFailed, "click not recorded"},
        {Notice::RewardedVideoClicked, "rewarded video clicked"},
        {Notice::RewardedVideoShown, "rewarded video shown"},
        {Notice::StoreSheetFinished, "store sheet finished"},
        {Notice::VideoWillShow, "video will show"},
        {Notice::InPlayCached, "in-play cached"},
        {Notice::InPlayFailedToLoad, "in-play failed to load"},
        {Notice::Initialized, "network initialised"},
    };
    for (const auto& [kind, text] : kLogged) {
        std::string line = text;
        extension->addHandler(
            kind, handler([this, line](const Notification& notice) { log(line, notice.location, notice.error); }));
    }
    // A view that ends without completing frees its location for the next request.
    for (Notice kind : {Notice::RewardedVideoClosed, Notice::RewardedVideoDismissed}) {
        extension->addHandler(kind, handler([this](const Notification& notice) { rewardedVideoEnded(notice); }));
    }
}

void ANEServiceChartboost::rewardedVideoRequest(const Value& request) {
    const Value callback = request.get("callback");
    const std::string location = textOf(request.get("adData").get("location"));
    if (!_started || location.empty()) {
        answer(callback, false);
        return;
    }
    // Notices identify a view by location alone, so two open requests at one location could not be
    // told apart. The second gets false and the first goes on.
    if (_pending.count(location)) {
        log("a rewarded video is already under way at", location);
        answer(callback, false);
        return;
    }
    // Entered before queuing, because a video that is already loaded makes pushToCacheQueue run
    // checkAndPlay at once, and that path needs the entry.
    _pending[location] = {callback};
    pushToCacheQueue(location, [this, location] { checkAndPlay(location); });
}

// Runs as the follow-up of a cache attempt, so the location's mark already reflects how that
// attempt ended.
void ANEServiceChartboost::checkAndPlay(const std::string& location) {
    if (notAvailable(location)) {
        showNoVideoNotice();
        auto it = _pending.find(location);
        if (it == _pending.end()) return;
        const Value callback = it->second.callback;
        // Erased before the callback runs, so a callback that asks for the same location again is
        // not refused as already under way. The callback is copied first because erasing destroys
        // the entry.
        _pending.erase(it);
        answer(callback, false);
        return;
    }
    Value params = Value::object();
    params.set("location", location);
    std::weak_ptr<int> alive = _alive;
    // The reply may come after cleanUp, hence the check before this is used. A reply without
    // "custom_id" gives empty text and ends like a refused call.
    platform::Callback issued([this, alive, location](const Value& reply) {
        if (!alive.expired()) play(location, textOf(reply.get("custom_id")));
    });
    platform::Callback refused([this, alive, location](const Value&) {
        if (!alive.expired()) play(location, "");
    });
    dispatch(std::make_shared<core::AMFServerCallEvent>(API_CUSTOM_ID, params, issued, refused));
}

void ANEServiceChartboost::play(const std::string& location, const std::string& customId) {
    auto it = _pending.find(location);
    // The request may have been settled while the back end was answering; then nothing is shown.
    if (it == _pending.end()) return;
    if (customId.empty()) {
        // Without an id the back end issued, nothing would pay the view.
        log("no custom id for", location);
        const Value callback = it->second.callback;
        _pending.erase(it);
        answer(callback, false);
        return;
    }
    // Needed only while views are open: the completed and ended handlers remove it once _pending
    // is empty.
    extension->addHandler(Notice::RewardedVideoCompleted,
                          handler([this](const Notification& notice) { rewardedVideoCompleted(notice); }));
    // The id is set on the extension, not passed with the show call, so it has to be in place
    // before showRewardedVideo.
    extension->setCustomId(customId);
    log("custom id", extension->customId());
    extension->showRewardedVideo(location);
    // Queues the location again so that the next request there can find a video ready.
    pushToCacheQueue(location);
}

void ANEServiceChartboost::rewardedVideoCompleted(const Notification& notice) {
    auto it = _pending.find(notice.location);
    if (it == _pending.end()) {
        log("completed view without a request at", notice.location);
        return;
    }
    const Value callback = it->second.callback;
    _pending.erase(it);
    // Another location may still have a view open, so the handler goes only with the last entry.
    if (_pending.empty()) extension->removeHandler(Notice::RewardedVideoCompleted);
    // A completed view with amount 0 counts as unpaid and answers false. With amount 5 the caller
    // gets true, and a closed notice that follows finds no entry and answers nobody.
    answer(callback, notice.amount > 0);
}

void ANEServiceChartboost::rewardedVideoEnded(const Notification& notice) {
    log("rewarded video ended", notice.location);
    // A view left before its end pays nothing; the caller hears it.
    Value callback;
    if (auto it = _pending.find(notice.location); it != _pending.end()) {
        callback = it->second.callback;
        _pending.erase(it);
    }
    if (_pending.empty()) extension->removeHandler(Notice::RewardedVideoCompleted);
    answer(callback, false);
}

// Only a function taking exactly one argument is called; a missing callback, or one with another
// number of arguments, is passed over silently.
void ANEServiceChartboost::answer(const Value& callback, bool watched) {
    auto call = callback.isFunction() ? callback.callback() : nullptr;
    if (call && call->arity() == 1) call->call({Value(watched)});
}

void ANEServiceChartboost::pushToCacheQueue(const std::string& location, FollowUp followUp) {
    _cacheQueue.emplace_back(location, std::move(followUp));
    cacheNext();
}

void ANEServiceChartboost::cacheNext() {
    if (_caching || _cacheQueue.empty()) return;
    // Taken from the back: if A and then B are queued while C is loading, B is tried next and A
    // after it.
    _current = std::move(_cacheQueue.back());
    _cacheQueue.pop_back();
    // A location marked as failed is not requested again, but its follow-up still runs, so the
    // waiting request gets its answer.
    if (notAvailable(_current.first)) {
        finishCaching();
        return;
    }
    // Must be set before the check below, since cacheSucceeded ignores calls made while no attempt
    // is running.
    _caching = true;
    if (extension->hasRewardedVideo(_current.first)) {
        cacheSucceeded();
        return;
    }
    // Added before the request goes out, so that an early notice finds its handler.
    extension->addHandler(Notice::RewardedVideoCached, handler([this](const Notification&) { cacheSucceeded(); }));
    extension->addHandler(Notice::RewardedVideoFailedToLoad,
                          handler([this](const Notification& notice) { cacheFailed(notice.location, notice.error); }));
    _cacheRequests = 0;
    cacheRequest();
}

void ANEServiceChartboost::cacheRequest() {
    ++_cacheRequests;
    extension->cacheRewardedVideo(_current.first);
    std::weak_ptr<int> alive = _alive;
    // With a wait of 120 seconds, the first silence leads to a second request and the next one to
    // failure, 240 seconds after the start.
    _cacheWait = platform::tween::TweenEngine::shared().delayedCall(CACHE_WAIT_SECONDS, [this, alive] {
        if (alive.expired() || !_caching) return;
        // One repeat; a repeat that stays unanswered too ends the attempt as a failure.
        if (_cacheRequests < 2)
            cacheRequest();
        else
            cacheFailed(_current.first, "no answer from the network");
    });
}

void ANEServiceChartboost::cacheSucceeded() {
    if (!_caching) return;
    publishFlag(_current.first, false);
    finishCaching();
}

void ANEServiceChartboost::cacheFailed(const std::string& location, const std::string& error) {
    if (!_caching) return;
    log("rewarded video failed to load", location, error);
    // The mark is not removed again by this class, so one failure rules the location out for as
    // long as the service object lives.
    _flagsRewardedVideoNA.insert(location);
    // Published before finishCaching, so the follow-up already finds the flag in the injector.
    publishFlag(location, true);
    finishCaching();
}

// Clears the attempt's state, timer and handlers before running the follow-up, because the
// follow-up may itself queue a location and start a new attempt. Clearing afterwards would wipe
// out that attempt.
void ANEServiceChartboost::finishCaching() {
    _caching = false;
    if (_cacheWait) _cacheWait->kill();
    _cacheWait = nullptr;
    extension->removeHandler(Notice::RewardedVideoCached);
    extension->removeHandler(Notice::RewardedVideoFailedToLoad);
    // Moved out first, since a new attempt overwrites _current while the follow-up is still
    // running.
    auto done = std::move(_current);
    _current = {};
    if (done.second) done.second();
    // Returns at once if the follow-up has already started another attempt.
    cacheNext();
}

void ANEServiceChartboost::publishFlag(const std::string& location, bool notAvailable) {
    auto in = injector();
    if (!in) return;
    const std::string name = FLAG_VIDEO_NA + location;
    // The old mapping is removed first so the name carries the latest outcome; location "lobby" is
    // published as "chartboostVideoNA_lobby".
    if (in->hasMapping<bool>(name)) in->unmap<bool>(name);
    in->mapValue<bool>(std::make_shared<bool>(notAvailable), name);
}

// A load error and an unanswered request show the same text, as only the location's mark is known
// by then.
void ANEServiceChartboost::showNoVideoNotice() {
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = "NO VIDEOS!";
    vo->body = "Currently no Video available in your region.";
    vo->buttonTexts = {std::string("OKAY")};
    vo->hideClose = true;
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    vo->callback = platform::Callback([] {});
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
}

void ANEServiceChartboost::cleanUp() {
    for (auto id : _requestListeners)
        removeEventListener(id);
    _requestListeners.clear();
    if (_cacheWait) _cacheWait->kill();
    _cacheWait = nullptr;
    // The extension stays for later instances; this cuts off the handlers it still holds for this
    // object.
    _alive.reset();
    _started = false;
    BingoANEServices::cleanUp();
}

}  // namespace bingo
