/*
 * Fetches adverts over HTTP, keeps them by location and plays them as a scaled panel over the
 * root. An advert passes through cache, withLibrary, show and open; tick then counts down to
 * finish, and a watched rewarded video goes on through reportCompleted. One panel at most is open,
 * and panel_ being set is what marks the network as busy. start comes first, since it supplies the
 * root and the app id that post adds to its forms. Replies and timers hold a weak copy of alive_
 * and do nothing once the object is gone.
 */
#include "platform/device/LoopbackAdNetwork.h"

#include <algorithm>

#include "platform/art/ArtClass.h"
#include "platform/art/ArtLoader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/tween/TweenEngine.h"
#include "platform/value/Json.h"

namespace platform::device {

namespace {

// These words are both the form value sent to the network and what later code compares to choose
// between the two kinds.
constexpr const char* kRewarded = "rewarded";
constexpr const char* kInterstitial = "interstitial";
// The creatives are drawn for the 2048 x 1536 stage.
constexpr double kArtWidth = 2048, kArtHeight = 1536;

// A body that does not parse gives an empty object, so callers read fields without checking first;
// a missing field then falls back through textOf, toInt or toBool.
Value answerOf(const net::HttpResponse& response) {
    return Json::parseOr(response.text(), Value::object());
}

std::string textOf(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

}  // namespace

LoopbackAdNetwork::LoopbackAdNetwork(net::HttpClient& http, std::string networkUrl)
    : http_(http),
      networkUrl_(std::move(networkUrl)) {}

LoopbackAdNetwork::~LoopbackAdNetwork() {
    if (ticker_) ticker_->kill();
}

// The slash search starts three characters past the scheme's colon, so the two slashes of "://"
// are not taken for the path: with the colon at index 4 it starts at 7. An address without a path
// is returned whole.
std::string LoopbackAdNetwork::origin() const {
    const auto scheme = networkUrl_.find("://");
    const auto path = networkUrl_.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return path == std::string::npos ? networkUrl_ : networkUrl_.substr(0, path);
}

net::HttpRequest LoopbackAdNetwork::post(const std::string& route, net::HttpFields form) const {
    form.emplace_back("app_id", appId_);
    auto request = net::HttpRequest::postForm(networkUrl_ + "/" + route, std::move(form));
    request.timeoutMs = 10000;
    return request;
}

void LoopbackAdNetwork::notify(Notice kind, const std::string& location, const std::string& error, int amount) {
    auto it = handlers_.find(kind);
    // An empty handler counts as none, because calling an empty std::function throws.
    if (it == handlers_.end() || !it->second) return;
    // A handler may replace itself while it runs.
    Handler handler = it->second;
    Notification notice;
    notice.location = location;
    notice.error = error;
    notice.amount = amount;
    notice.status = error.empty();
    handler(notice);
}

void LoopbackAdNetwork::start(std::shared_ptr<display::DisplayObjectContainer> root, const std::string& appId,
                              const std::string& appSignature) {
    root_ = root;
    appId_ = appId.empty() ? "loopback" : appId;
    // Expires with this object, so a reply that comes after destruction never touches the captured
    // this.
    std::weak_ptr<int> alive = alive_;
    http_.send(post("start", {{"app_sig", appSignature}}), [this, alive](const net::HttpResponse& response) {
        // Initialized is sent on failure too; the handler tells the cases apart by status, which
        // is true just when the error text is empty.
        if (!alive.expired()) notify(Notice::Initialized, "", response.ok() ? "" : response.error);
    });
}

void LoopbackAdNetwork::setAutoCacheAds(bool on) {
    autoCache_ = on;
    // Only an empty store is filled here; later refills come from finish. Switching off keeps the
    // adverts already held.
    if (on && interstitials_.empty()) cache(kInterstitial, DEFAULT_LOCATION);
}

bool LoopbackAdNetwork::hasRewardedVideo(const std::string& location) const {
    return rewarded_.count(location) > 0;
}

void LoopbackAdNetwork::cacheRewardedVideo(const std::string& location) {
    cache(kRewarded, location);
}

// Asks the network for an advert and stores it once its art library has loaded, so a location
// found in either map has art ready to show. A newer advert replaces the one held for the same
// location.
void LoopbackAdNetwork::cache(const std::string& kind, const std::string& location) {
    std::weak_ptr<int> alive = alive_;
    http_.send(post("cache", {{"kind", kind}, {"location", location}}),
               [this, alive, kind, location](const net::HttpResponse& response) {
                   if (alive.expired()) return;
                   const bool rewarded = kind == kRewarded;
                   // A refusal is tested before the general failure check, which returns silently
                   // and would swallow it.
                   if (response.status == 404 || response.status == 403) {
                       const std::string why = textOf(answerOf(response).get("error"));
                       notify(rewarded ? Notice::RewardedVideoFailedToLoad : Notice::InterstitialFailedToLoad, location,
                              why.empty() ? "no fill" : why);
                       return;
                   }
                   // No answer from the network: nothing is reported, as with a lost request.
                   if (!response.ok()) return;
                   const Value answer = answerOf(response);
                   Ad ad{textOf(answer.get("ad_id")), textOf(answer.get("library")), textOf(answer.get("symbol")),
                         answer.get("seconds").toInt()};
                   withLibrary(ad.library, [this, alive, rewarded, location, ad](bool loaded) {
                       if (alive.expired()) return;
                       if (!loaded) {
                           notify(rewarded ? Notice::RewardedVideoFailedToLoad : Notice::InterstitialFailedToLoad,
                                  location, "the creative did not load");
                           return;
                       }
                       (rewarded ? rewarded_ : interstitials_)[location] = ad;
                       notify(rewarded ? Notice::RewardedVideoCached : Notice::InterstitialCached, location);
                   });
               });
}

void LoopbackAdNetwork::withLibrary(const std::string& path, std::function<void(bool)> done) {
    // A library that is already loaded answers within this call, so done may run before
    // withLibrary returns.
    if (libraries_.count(path)) {
        done(true);
        return;
    }
    const std::string url = origin() + path;
    std::weak_ptr<int> alive = alive_;
    http_.send(net::HttpRequest::get(url), [this, alive, path, url, done](const net::HttpResponse& response) {
        if (alive.expired()) return;
        std::string error;
        if (response.ok()) art::ArtLoader::loadBytes(response.body, art::ArtLoader::folderOf(url), &error);
        const bool loaded = response.ok() && error.empty();
        // Only a successful load is remembered; after a failure the next advert naming this
        // library fetches it again.
        if (loaded) libraries_.insert(path);
        done(loaded);
    });
}

void LoopbackAdNetwork::showInterstitial(const std::string& location) {
    auto it = interstitials_.find(location);
    if (it == interstitials_.end() || panel_) {
        notify(Notice::InterstitialFailedToLoad, location, panel_ ? "an advert is showing" : "nothing cached");
        // An empty location is refilled for the next try, but not while another advert is on
        // screen.
        if (!panel_) cache(kInterstitial, location);
        return;
    }
    // Copied out first, since erasing the entry destroys what the iterator points to. The advert
    // leaves the store before the network replies, so each one is shown at most once.
    const Ad ad = it->second;
    interstitials_.erase(it);
    show(kInterstitial, location, ad);
}

void LoopbackAdNetwork::showRewardedVideo(const std::string& location) {
    auto it = rewarded_.find(location);
    if (it == rewarded_.end() || panel_) {
        notify(Notice::RewardedVideoFailedToLoad, location, panel_ ? "an advert is showing" : "nothing cached");
        return;
    }
    const Ad ad = it->second;
    rewarded_.erase(it);
    show(kRewarded, location, ad);
}

// Asks the network for an impression before anything is drawn; the later close or complete request
// names that impression.
void LoopbackAdNetwork::show(const std::string& kind, const std::string& location, const Ad& ad) {
    std::weak_ptr<int> alive = alive_;
    const bool rewarded = kind == kRewarded;
    net::HttpFields form{{"ad_id", ad.id}};
    if (rewarded) form.emplace_back("custom_id", customId_);
    http_.send(
        post("show", std::move(form)), [this, alive, kind, location, ad, rewarded](const net::HttpResponse& response) {
            if (alive.expired()) return;
            const Value answer = answerOf(response);
            // panel_ is tested again because another advert may have opened while this request was
            // under way.
            if (!response.ok() || panel_) {
                notify(rewarded ? Notice::RewardedVideoFailedToLoad : Notice::InterstitialFailedToLoad, location,
                       response.ok() ? "an advert is showing" : textOf(answer.get("error")));
                return;
            }
            // A missing, zero or negative length becomes 1, so the countdown has at least one
            // step.
            open(kind, location, ad, textOf(answer.get("impression")), std::max(1, answer.get("seconds").toInt()));
        });
}

void LoopbackAdNetwork::open(const std::string& kind, const std::string& location, const Ad& ad,
                             const std::string& impression, int seconds) {
    // The root is held weakly and may be gone by now; without it, or without a creative that is a
    // container, the advert ends as a failed load and panel_ stays unset.
    auto root = root_.lock();
    auto cls = art::ClassSpace::application().getDefinition(ad.symbol);
    auto made = cls ? std::dynamic_pointer_cast<display::DisplayObjectContainer>(cls->create()) : nullptr;
    if (!root || !made) {
        notify(kind == kRewarded ? Notice::RewardedVideoFailedToLoad : Notice::InterstitialFailedToLoad, location,
               "nothing to show on");
        return;
    }
    panel_ = std::make_shared<display::Sprite>();
    panel_->setName("adNetworkPanel");
    panel_->addChild(made);
    auto stage = std::dynamic_pointer_cast<display::Stage>(root);
    const double w = stage ? stage->stageWidth() : kArtWidth, h = stage ? stage->stageHeight() : kArtHeight;
    // The smaller ratio fits the whole creative and the rest is split into equal margins. A 1024 x
    // 1024 stage gives min(0.5, 0.67) = 0.5, so x is 0 and y is (1024 - 768) / 2 = 128. A root
    // that is not a Stage gives scale 1.
    const double scale = std::min(w / kArtWidth, h / kArtHeight);
    panel_->setScaleX(scale);
    panel_->setScaleY(scale);
    panel_->setX((w - kArtWidth * scale) / 2);
    panel_->setY((h - kArtHeight * scale) / 2);
    root->addChild(panel_);
    panelKind_ = kind;
    panelLocation_ = location;
    impression_ = impression;
    secondsLeft_ = seconds;
    // The button is optional; without it the panel stays until the countdown ends.
    if (auto close = std::dynamic_pointer_cast<display::SimpleButton>(made->getChildByName("closeBtn"))) {
        std::weak_ptr<int> alive = alive_;
        close->addEventListener(display::MouseEvent::CLICK, [this, alive](events::Event&) {
            if (!alive.expired()) finish(false);
        });
    }
    notify(kind == kRewarded ? Notice::RewardedVideoShown : Notice::InterstitialShown, location);
    if (kind == kRewarded) notify(Notice::VideoWillShow, location);
    tick();
}

// Writes the count, then books the next step: 3 seconds show 3, 2, 1 and 0, and the advert ends on
// the step that shows 0.
void LoopbackAdNetwork::tick() {
    if (!panel_) return;
    // Child 0 is the creative, the first thing open adds to the panel.
    auto art = std::dynamic_pointer_cast<display::DisplayObjectContainer>(panel_->getChildAt(0));
    if (auto count = art ? std::dynamic_pointer_cast<display::TextField>(art->getChildByName("countdownTxt")) : nullptr)
        count->setText(std::to_string(secondsLeft_));
    if (secondsLeft_ <= 0) {
        if (panelKind_ == kRewarded)
            finish(true);
        else
            finish(false);
        return;
    }
    --secondsLeft_;
    std::weak_ptr<int> alive = alive_;
    ticker_ = tween::TweenEngine::shared().delayedCall(1, [this, alive] {
        if (!alive.expired()) tick();
    });
}

// Ends the countdown by one of two ways: a watched video keeps its panel until the network has
// answered, anything else closes at once.
void LoopbackAdNetwork::finish(bool watched) {
    if (!panel_) return;
    if (ticker_) ticker_->kill();
    ticker_ = nullptr;
    if (watched) {
        reportCompleted(0);
        return;
    }
    // Sent before closePanel, which clears impression_.
    http_.send(post("close", {{"impression", impression_}}), [](const net::HttpResponse&) {});
    // Copied because the handler called below may change these members, and kind is read again
    // after it.
    const std::string kind = panelKind_, location = panelLocation_;
    // The panel goes before the notice, so a handler that shows the next advert is not turned away
    // as busy.
    closePanel();
    notify(kind == kRewarded ? Notice::RewardedVideoClosed : Notice::InterstitialClosed, location);
    if (kind == kInterstitial && autoCache_) cache(kInterstitial, DEFAULT_LOCATION);
}

void LoopbackAdNetwork::reportCompleted(int attempt) {
    std::weak_ptr<int> alive = alive_;
    http_.send(post("complete", {{"impression", impression_}}),
               [this, alive, attempt](const net::HttpResponse& response) {
                   // With no panel left, the close button ended the advert during the request and
                   // finish has already reported it.
                   if (alive.expired() || !panel_) return;
                   // The network's clock may be a little behind the countdown: ask again shortly.
                   if (response.status == 409 && attempt < 5) {
                       // Attempts run from 0 to 5, so at most six requests are made; a sixth 409
                       // falls through and closes without a completion.
                       ticker_ = tween::TweenEngine::shared().delayedCall(0.5, [this, alive, attempt] {
                           if (!alive.expired()) reportCompleted(attempt + 1);
                       });
                       return;
                   }
                   const Value answer = answerOf(response);
                   const std::string location = panelLocation_;
                   closePanel();
                   // Completed comes before Closed, and only when the network confirms it; every
                   // other answer brings Closed alone.
                   if (response.ok() && answer.get("completed").toBool())
                       notify(Notice::RewardedVideoCompleted, location, "", answer.get("amount").toInt());
                   notify(Notice::RewardedVideoClosed, location);
               });
}

void LoopbackAdNetwork::closePanel() {
    // The parent is checked because the panel may already have been taken off the display list.
    if (panel_ && panel_->parent()) panel_->parent()->removeChild(panel_);
    panel_ = nullptr;
    impression_.clear();
}

}  // namespace platform::device
