#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bingo/device/services/BingoANEServices.h"
#include "platform/device/AdNetworkExtension.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The one service over the ad network extension. From the end of loading it starts the network,
// keeps a rewarded video cached per location (one cache attempt at a time, the latest request
// first), shows interstitials and rewarded videos, and maps "chartboostVideoNA_<location>" in the
// injector once a location's attempt has ended. The back end issues each rewarded view's custom
// id and pays the view when the network reports it watched to the end; the request's callback
// then gets true. A request that shows nothing gets false.
class ANEServiceChartboost : public BingoANEServices {
public:
    using Extension = platform::device::AdNetworkExtension;
    static constexpr const char* FLAG_VIDEO_NA = "chartboostVideoNA_";
    // Asks the back end for the custom id of the next rewarded view at a location.
    static constexpr const char* API_CUSTOM_ID = "Ads.rwdVideoId";
    static constexpr double CACHE_WAIT_SECONDS = 120;

    // The process's extension, kept across reloads; none where the device has no ad network.
    static inline std::shared_ptr<Extension> extension;
    // The build's app id and signature per platform ("android", "ios", "kindle"); a platform
    // without a pair starts with the application parameters' ones.
    static inline std::map<std::string, std::pair<std::string, std::string>> platformKeys;

    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    bool isSupported() const override { return extension != nullptr; }
    void cleanUp() override;

    const std::string& appId() const { return _appId; }
    const std::string& appSignature() const { return _appSig; }
    bool isCaching() const { return _caching; }
    std::size_t queued() const { return _cacheQueue.size(); }
    bool notAvailable(const std::string& location) const { return _flagsRewardedVideoNA.count(location) > 0; }

protected:
    void preloaderCompleteListener() override;

private:
    using FollowUp = std::function<void()>;
    struct Pending {
        platform::Value callback;
    };

    void registerLogHandlers();
    void rewardedVideoRequest(const platform::Value& request);
    void checkAndPlay(const std::string& location);
    void play(const std::string& location, const std::string& customId);
    void rewardedVideoCompleted(const Extension::Notification& notice);
    void rewardedVideoEnded(const Extension::Notification& notice);
    void answer(const platform::Value& callback, bool watched);
    void pushToCacheQueue(const std::string& location, FollowUp followUp = nullptr);
    void cacheNext();
    void cacheRequest();
    void cacheSucceeded();
    void cacheFailed(const std::string& location, const std::string& error);
    void finishCaching();
    void publishFlag(const std::string& location, bool notAvailable);
    void showNoVideoNotice();
    Extension::Handler handler(std::function<void(const Extension::Notification&)> body);

    std::string _appId;
    std::string _appSig;
    bool _started = false;
    bool _caching = false;
    std::vector<std::pair<std::string, FollowUp>> _cacheQueue;
    std::pair<std::string, FollowUp> _current;
    int _cacheRequests = 0;
    platform::tween::TweenPtr _cacheWait;
    std::set<std::string> _flagsRewardedVideoNA;
    std::map<std::string, Pending> _pending;
    std::vector<platform::events::ListenerId> _requestListeners;
    // Handlers given to the extension outlive a reload; they check this first.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo
