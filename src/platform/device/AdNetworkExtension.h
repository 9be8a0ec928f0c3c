#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObjectContainer;
}

namespace platform::device {

// The device's ad network extension: start-up, automatic caching, rewarded videos cached and
// shown per location, interstitials, the custom id of the next rewarded view, and one
// notification handler per kind (registering a kind again replaces its handler).
class AdNetworkExtension {
public:
    static constexpr const char* DEFAULT_LOCATION = "Default";

    enum class Notice {
        RewardedVideoCached,
        RewardedVideoFailedToLoad,
        RewardedVideoCompleted,
        RewardedVideoClicked,
        RewardedVideoClosed,
        RewardedVideoDismissed,
        RewardedVideoShown,
        InterstitialFailedToLoad,
        InterstitialClicked,
        InterstitialClosed,
        InterstitialDismissed,
        InterstitialCached,
        InterstitialShown,
        MoreAppsFailedToLoad,
        MoreAppsClicked,
        MoreAppsClosed,
        MoreAppsDismissed,
        MoreAppsCached,
        MoreAppsShown,
        ClickRecordFailed,
        StoreSheetFinished,
        VideoWillShow,
        InPlayCached,
        InPlayFailedToLoad,
        Initialized,
    };

    // What a notification carries; each kind fills its own fields.
    struct Notification {
        std::string location;
        std::string error;
        int amount = 0;
        bool status = false;
    };
    using Handler = std::function<void(const Notification&)>;

    virtual ~AdNetworkExtension() = default;

    // Adverts show full-screen over root.
    virtual void start(std::shared_ptr<display::DisplayObjectContainer> root, const std::string& appId,
                       const std::string& appSignature) = 0;
    virtual void setAutoCacheAds(bool on) = 0;
    virtual bool hasRewardedVideo(const std::string& location) const = 0;
    virtual void cacheRewardedVideo(const std::string& location) = 0;
    virtual void showInterstitial(const std::string& location) = 0;
    virtual void showRewardedVideo(const std::string& location) = 0;
    virtual void setCustomId(const std::string& customId) = 0;
    virtual std::string customId() const = 0;
    virtual void addHandler(Notice kind, Handler handler) = 0;
    virtual void removeHandler(Notice kind) = 0;
};

}  // namespace platform::device
