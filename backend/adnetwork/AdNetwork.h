#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "backend/FormFields.h"

namespace backend {

class HttpRouter;

// The ad network stand-in, on its own routes of the HTTP side. It fills cache requests per
// location with a creative (a symbol of the art library it names), starts an impression when the
// device shows a cached advert, and decides by its own clock whether a rewarded video was watched
// to the end; only then does it report the view, with its custom id, to the publisher, and tell
// the device what the publisher paid. Every impression ends once. A device's app starts a session
// first; each session holds a bounded number of cached adverts and open impressions (the oldest
// go) and makes a bounded number of requests a second, and the sessions kept are bounded too.
//   POST /adnetwork/start     app_id, app_sig
//   POST /adnetwork/cache     app_id, kind (rewarded | interstitial), location -> ad_id, creative
//   POST /adnetwork/show      app_id, ad_id, custom_id                        -> impression, seconds
//   POST /adnetwork/complete  impression -> completed, amount
//   POST /adnetwork/close     impression
class AdNetwork {
public:
    using Clock = std::function<std::int64_t()>;  // ms
    using Publisher = std::function<int(const std::string& customId, const std::string& location)>;

    static constexpr const char* LIBRARY_PATH = "/files/art/ad_network.json";
    static constexpr int REWARDED_SECONDS = 15;
    static constexpr int INTERSTITIAL_SECONDS = 5;
    static constexpr std::size_t MAX_HELD_PER_APP = 32;
    static constexpr std::size_t MAX_APPS = 10000;
    // Requests a second of one app, and the burst it may use at once.
    static constexpr int REQUESTS_PER_SECOND = 20;
    static constexpr int REQUEST_BURST = 40;

    explicit AdNetwork(Publisher publisher, Clock clock = steadyMs);

    void addRoutes(HttpRouter& router);
    // A location the network has no advert for: cache requests there fail.
    void setNoFill(const std::string& location);
    // Cache requests go unanswered (a network that hangs).
    void setSilent(bool silent);
    int reportedViews() const;

    // The answer of one route to one form, as JSON text; status 400 for a bad request.
    std::string handle(const std::string& route, const FormFields& form, int* status);

    static std::int64_t steadyMs();

private:
    struct Ad {
        std::string app;
        std::string location;
        std::string kind;
        std::string symbol;
    };
    struct Impression {
        Ad ad;
        std::string customId;
        std::int64_t startMs = 0;
        int seconds = 0;
    };

    std::string cache(const FormFields& form, int* status);
    std::string show(const FormFields& form, int* status);
    std::string complete(const FormFields& form, int* status);
    std::string close(const FormFields& form, int* status);
    // With mutex_ held: opens the app's session, letting the oldest go past MAX_APPS.
    void open(const std::string& app);
    // With mutex_ held: whether the app has a session and may make one more request now.
    bool admit(const std::string& app, int* status, std::string* refusal);
    // With mutex_ held: keeps an advert or an impression id of the app, dropping its oldest.
    void hold(const std::string& app, const std::string& id);

    struct Session {
        double tokens = REQUEST_BURST;
        std::int64_t refilledMs = 0;
        std::deque<std::string> held;
    };

    Publisher publisher_;
    Clock clock_;
    mutable std::mutex mutex_;
    std::map<std::string, Session> apps_;
    std::deque<std::string> appOrder_;
    std::set<std::string> noFill_;
    bool silent_ = false;
    std::map<std::string, Ad> cached_;
    std::map<std::string, Impression> impressions_;
    std::uint64_t nextId_ = 1;
    int reported_ = 0;
};

}  // namespace backend
