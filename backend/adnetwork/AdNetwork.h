#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "backend/FormFields.h"

namespace httplib {
class Server;
}

namespace backend {

// The ad network stand-in, on its own routes of the HTTP side. It fills cache requests per
// location with a creative (a symbol of the art library it names), starts an impression when the
// device shows a cached advert, and decides by its own clock whether a rewarded video was watched
// to the end; only then does it report the view, with its custom id, to the publisher, and tell
// the device what the publisher paid. Every impression ends once.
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

    explicit AdNetwork(Publisher publisher, Clock clock = steadyMs);

    void addRoutes(httplib::Server& server);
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
        std::string location;
        std::string kind;
        std::string symbol;
    };
    struct Impression {
        Ad ad;
        std::string customId;
        std::int64_t startMs = 0;
        int seconds = 0;
        bool ended = false;
    };

    std::string cache(const FormFields& form, int* status);
    std::string show(const FormFields& form, int* status);
    std::string complete(const FormFields& form, int* status);
    std::string close(const FormFields& form, int* status);

    Publisher publisher_;
    Clock clock_;
    mutable std::mutex mutex_;
    std::set<std::string> apps_;
    std::set<std::string> noFill_;
    bool silent_ = false;
    std::map<std::string, Ad> cached_;
    std::map<std::string, Impression> impressions_;
    std::uint64_t nextId_ = 1;
    int reported_ = 0;
};

}  // namespace backend
