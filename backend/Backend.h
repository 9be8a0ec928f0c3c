#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "backend/AnalyticsCollector.h"
#include "backend/BackendOptions.h"
#include "backend/BillingKey.h"
#include "backend/BillingStandIn.h"
#include "backend/BonusService.h"
#include "backend/CarnivalService.h"
#include "backend/CollectionService.h"
#include "backend/CompressedFiles.h"
#include "backend/Database.h"
#include "backend/DeviceRewards.h"
#include "backend/HttpFrontDoor.h"
#include "backend/HttpRouter.h"
#include "backend/LogStore.h"
#include "backend/LoginService.h"
#include "backend/PlayerStore.h"
#include "backend/RatingStandIn.h"
#include "backend/RemotingGateway.h"
#include "backend/SessionSigner.h"
#include "backend/StoreCatalog.h"
#include "backend/StoreService.h"
#include "backend/TournamentService.h"
#include "backend/adnetwork/AdNetwork.h"
#include "backend/ads/AdRewards.h"
#include "backend/social/GiftRequests.h"
#include "backend/social/SocialNetwork.h"

namespace backend {

// The loopback back end's HTTP side on its own threads: the boot-up parameters, login and
// consent, the log endpoints, the served files and the remoting gateway.
//   GET  /bootup              application parameters (JSON), every endpoint pointing here
//   POST /login, /login/consent
//   POST /log/register, /log/full
//   POST /gateway             AMF remoting
//   POST /collect             analytics hits (JSON)
//   GET  /files/PATH          files of the data folder
//   GET  /sfs/config.xml      the game-server client configuration
//   POST /billing/ACTION      the store billing stand-in (see BillingStandIn)
//   /social/...               the social network stand-in (SocialNetwork.h)
class Backend {
public:
    using Clock = std::function<std::int64_t()>;  // seconds since 1970

    explicit Backend(BackendOptions options, Clock clock = systemClock);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    bool start(std::string* error = nullptr);
    void stop();

    int httpPort() const { return httpPort_.load(); }
    // The game server's port, shown in the client configuration.
    void setGamePort(int port) { gamePort_ = port; }
    int gamePort() const { return gamePort_; }
    std::string url(const std::string& path) const;

    Database& database() { return db_; }
    PlayerStore& players() { return players_; }
    LogStore& logs() { return logs_; }
    BonusService& bonuses() { return bonuses_; }
    CollectionService& collections() { return collections_; }
    CarnivalService& carnival() { return carnival_; }
    TournamentService& tournament() { return tournament_; }
    RemotingGateway& gateway() { return gateway_; }
    AnalyticsCollector& collector() { return collector_; }
    DeviceRewards& deviceRewards() { return deviceRewards_; }
    RatingStandIn& ratings() { return ratings_; }
    const SessionSigner& signer() const { return signer_; }
    BillingStandIn& billing() { return billing_; }
    SocialNetwork& social() { return social_; }
    GiftRequests& gifts() { return gifts_; }
    AdRewards& adRewards() { return adRewards_; }
    AdNetwork& adNetwork() { return adNetwork_; }
    // The ad network's clock (ms), for tests that run on a virtual one.
    void setAdNetworkClock(AdNetwork::Clock clock) { adNetworkClock_ = std::move(clock); }

    static std::int64_t systemClock();

private:
    void routes();
    std::string bootup() const;
    std::string clientConfig() const;
    // The file under the data folder, or empty when the path leaves it or names no file.
    std::filesystem::path servedFile(const std::string& relative) const;

    BackendOptions options_;
    Clock clock_;
    Database db_;
    PlayerStore players_;
    LogStore logs_;
    BonusService bonuses_;
    CollectionService collections_;
    CarnivalService carnival_;
    TournamentService tournament_;
    SessionSigner signer_;
    SocialNetwork social_;
    GiftRequests gifts_;
    LoginService login_;
    platform::Value adsConfig_;
    AdRewards adRewards_;
    AdNetwork::Clock adNetworkClock_ = AdNetwork::steadyMs;
    AdNetwork adNetwork_;
    RemotingGateway gateway_;
    AnalyticsCollector collector_;
    DeviceRewards deviceRewards_;
    RatingStandIn ratings_;
    StoreCatalog catalog_;
    BillingKey billingKey_;
    BillingStandIn billing_;
    StoreService store_;
    HttpRouter router_;
    CompressedFiles compressedFiles_;
    std::unique_ptr<HttpFrontDoor> frontDoor_;
    // Known once the front door listens, when its workers may already be building addresses.
    std::atomic<int> httpPort_ = 0;
    int gamePort_ = 0;
};

}  // namespace backend
