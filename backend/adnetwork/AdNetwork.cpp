/*
 * Plays the ad network over HTTP. The routes parse a form and pass it to handle(), which charges
 * the app one request and picks the step. An advert moves from cache() to show(), which turns it
 * into an impression, and then to complete() or close(), which removes it. One mutex guards the
 * sessions, adverts, impressions and counters. It is not recursive, so open(), admit() and hold()
 * rely on their caller's lock, and the publisher is called without it.
 */
#include "backend/adnetwork/AdNetwork.h"

#include "backend/HttpRouter.h"

#include <chrono>

#include "platform/net/UrlForm.h"
#include "platform/value/Json.h"

namespace backend {

namespace {

using platform::Value;

// Sets the status and returns the body together, so a handler can refuse a request in a single
// return statement.
std::string error(const std::string& message, int* status, int code = 400) {
    *status = code;
    Value answer = Value::object();
    answer.set("error", message);
    return platform::Json::stringify(answer);
}

// The creatives, one per kind, taken in turn.
const char* const kRewarded[] = {"AdNet_RewardedSunny_2x", "AdNet_RewardedCandy_2x"};
const char* const kInterstitial[] = {"AdNet_InterstitialFruit_2x", "AdNet_InterstitialSpace_2x"};

}  // namespace

AdNetwork::AdNetwork(Publisher publisher, Clock clock) : publisher_(std::move(publisher)), clock_(std::move(clock)) {}

// The default clock is monotonic, so a change of the system time can't shorten or lengthen a view.
// Its values mean something only as differences.
std::int64_t AdNetwork::steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void AdNetwork::setNoFill(const std::string& location) {
    std::lock_guard lock(mutex_);
    noFill_.insert(location);
}

// Only cache() looks at this flag; show, complete and close go on answering for adverts already
// cached.
void AdNetwork::setSilent(bool silent) {
    std::lock_guard lock(mutex_);
    silent_ = silent;
}

int AdNetwork::reportedViews() const {
    std::lock_guard lock(mutex_);
    return reported_;
}

void AdNetwork::addRoutes(HttpRouter& router) {
    for (const char* route : {"start", "cache", "show", "complete", "close"}) {
        std::string name = route;
        // The handler runs after this loop has ended, so it holds its own copy of the route name.
        // It keeps a plain pointer to this object, which must outlive the router's use of it.
        router.post("/adnetwork/" + name, [this, name](const HttpRequest& req, HttpResponse& res) {
            int status = 200;
            const std::string body = handle(name, platform::net::UrlForm::parse(req.body), &status);
            // Zero is not an HTTP status: cache() sets it to mean that no answer is to be given.
            if (status == 0) {
                // A network that hangs: the device's request times out.
                res.status = 504;
                return;
            }
            res.status = status;
            res.set(body, "application/json");
        });
    }
}

// "start" is answered before admit() and costs no token; every other name, even an unknown one, is
// charged first.
std::string AdNetwork::handle(const std::string& route, const FormFields& form, int* status) {
    *status = 200;
    if (route == "start") {
        const std::string app = formField(form, "app_id");
        if (app.empty()) return error("app_id is missing", status);
        std::lock_guard lock(mutex_);
        // A repeated start leaves the session as it is, so it neither refills the tokens nor drops
        // held adverts.
        if (!apps_.count(app)) open(app);
        return R"({"ok":true})";
    }
    {
        // The lock ends with this block because the handlers below take the same mutex themselves.
        std::lock_guard lock(mutex_);
        std::string refusal;
        // Passing *status back as the code keeps the 403 or 429 that admit() chose; the default
        // would turn it into 400.
        if (!admit(formField(form, "app_id"), status, &refusal)) return error(refusal, status, *status);
    }
    if (route == "cache") return cache(form, status);
    if (route == "show") return show(form, status);
    if (route == "complete") return complete(form, status);
    if (route == "close") return close(form, status);
    return error("unknown route", status, 404);
}

// Call it only for an app without a session, or the app would stand twice in appOrder_. Sessions
// leave in the order they were opened, not by last use: opening number 10001 drops the first,
// along with its adverts and impressions.
void AdNetwork::open(const std::string& app) {
    apps_[app].refilledMs = clock_();
    appOrder_.push_back(app);
    while (apps_.size() > MAX_APPS) {
        for (const auto& id : apps_[appOrder_.front()].held) {
            cached_.erase(id);
            impressions_.erase(id);
        }
        apps_.erase(appOrder_.front());
        appOrder_.pop_front();
    }
}

// A token bucket. A new session starts with 40 tokens and gains 20 a second up to 40 again, so 250
// ms bring 5. Fractions are kept: with 0.4 left a request is refused, and 30 ms later the count
// reaches 1 and one passes.
bool AdNetwork::admit(const std::string& app, int* status, std::string* refusal) {
    if (app.empty()) {
        *status = 403;
        *refusal = "no session: app_id is missing";
        return false;
    }
    // The device caches while its start is still on the way: the first request opens the session.
    if (!apps_.count(app)) open(app);
    const auto session = apps_.find(app);
    const std::int64_t now = clock_();
    auto& s = session->second;
    s.tokens = std::min<double>(REQUEST_BURST, s.tokens + (now - s.refilledMs) * REQUESTS_PER_SECOND / 1000.0);
    s.refilledMs = now;
    if (s.tokens < 1) {
        *status = 429;
        *refusal = "too many requests";
        return false;
    }
    s.tokens -= 1;
    return true;
}

// Advert and impression ids share one list of 32, oldest first. An id already used up stays listed
// until it is pushed out, and erasing it then does nothing. The "ad-" and "imp-" prefixes keep the
// two kinds apart, so erasing from both maps is harmless.
void AdNetwork::hold(const std::string& app, const std::string& id) {
    auto& held = apps_[app].held;
    held.push_back(id);
    while (held.size() > MAX_HELD_PER_APP) {
        cached_.erase(held.front());
        impressions_.erase(held.front());
        held.pop_front();
    }
}

std::string AdNetwork::cache(const FormFields& form, int* status) {
    const std::string location = formField(form, "location");
    const std::string kind = formField(form, "kind");
    if (location.empty() || (kind != "rewarded" && kind != "interstitial")) return error("bad cache request", status);
    std::lock_guard lock(mutex_);
    // Silence is tested before the no-fill list, so it hides that answer too.
    if (silent_) {
        *status = 0;
        return {};
    }
    if (noFill_.count(location)) return error("no fill for " + location, status, 404);
    // Adverts and impressions draw from the same counter, and its parity picks the creative: n = 5
    // gives the second one of the kind.
    const std::uint64_t n = nextId_++;
    const std::string app = formField(form, "app_id");
    Ad ad{app, location, kind, kind == "rewarded" ? kRewarded[n % 2] : kInterstitial[n % 2]};
    const std::string id = "ad-" + std::to_string(n);
    cached_[id] = ad;
    hold(app, id);
    Value answer = Value::object();
    answer.set("ad_id", id);
    answer.set("library", LIBRARY_PATH);
    answer.set("symbol", ad.symbol);
    answer.set("seconds", kind == "rewarded" ? REWARDED_SECONDS : INTERSTITIAL_SECONDS);
    return platform::Json::stringify(answer);
}

std::string AdNetwork::show(const FormFields& form, int* status) {
    std::lock_guard lock(mutex_);
    auto it = cached_.find(formField(form, "ad_id"));
    // An advert cached by another app gets the same 404 as one that doesn't exist.
    if (it == cached_.end() || it->second.app != formField(form, "app_id"))
        return error("no such cached advert", status, 404);
    // The advert is copied before its cached entry is erased, which would leave the iterator
    // dangling. The view's start time is this moment on the network's clock.
    Impression impression{it->second, formField(form, "custom_id"), clock_(),
                          it->second.kind == "rewarded" ? REWARDED_SECONDS : INTERSTITIAL_SECONDS};
    // A cached advert can be shown once; another show needs a new cache request.
    cached_.erase(it);
    const std::string id = "imp-" + std::to_string(nextId_++);
    impressions_[id] = impression;
    hold(impression.ad.app, id);
    Value answer = Value::object();
    answer.set("impression", id);
    answer.set("seconds", impression.seconds);
    return platform::Json::stringify(answer);
}

std::string AdNetwork::complete(const FormFields& form, int* status) {
    Impression impression;
    {
        std::lock_guard lock(mutex_);
        auto it = impressions_.find(formField(form, "impression"));
        if (it == impressions_.end() || it->second.ad.app != formField(form, "app_id"))
            return error("no such impression", status, 404);
        // An interstitial has nothing to report and ends through close().
        if (it->second.ad.kind != "rewarded") return error("not a rewarded video", status);
        // Watched to the end by this network's clock, not by the device's word.
        if (clock_() - it->second.startMs < static_cast<std::int64_t>(it->second.seconds) * 1000)
            return error("the video has not been watched to the end", status, 409);
        // Removing the impression under the lock lets only one of two simultaneous reports go on;
        // the other finds nothing. A report that comes too early returns before this and leaves
        // the impression in place, so it can be sent again: a 15 second video started at 1000 ms
        // is accepted from 16000 ms.
        impression = it->second;
        impressions_.erase(it);
    }
    // Called without the mutex, so a slow publisher doesn't hold up other requests and may call
    // back into this object. With no publisher set the amount is 0.
    const int amount = publisher_ ? publisher_(impression.customId, impression.ad.location) : 0;
    {
        std::lock_guard lock(mutex_);
        // Counts the view even when the publisher paid 0.
        ++reported_;
    }
    Value answer = Value::object();
    answer.set("completed", true);
    answer.set("location", impression.ad.location);
    answer.set("amount", amount);
    return platform::Json::stringify(answer);
}

// Ends an impression without telling the publisher, so a rewarded video closed early pays nothing.
std::string AdNetwork::close(const FormFields& form, int* status) {
    std::lock_guard lock(mutex_);
    auto it = impressions_.find(formField(form, "impression"));
    if (it == impressions_.end()) return error("no such impression", status, 404);
    impressions_.erase(it);
    return R"({"ok":true})";
}

}  // namespace backend
