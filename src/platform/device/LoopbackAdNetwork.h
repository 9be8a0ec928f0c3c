#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/device/AdNetworkExtension.h"
#include "platform/net/HttpClient.h"
#include "platform/tween/Tween.h"

namespace platform::display {
class DisplayObject;
class Sprite;
}  // namespace platform::display

namespace platform::device {

// The ad network extension of the desktop: it speaks HTTP to the loopback back end's ad network,
// caches one advert per location, and shows it full-screen over the root as the creative the
// network named (a symbol of the network's art library) with a countdown and a close button.
// A rewarded video closed before its countdown ends is never reported as watched; at the end the
// network is told, and the completion carries the amount the publisher paid.
class LoopbackAdNetwork : public AdNetworkExtension {
public:
    // networkUrl: the network's address, such as http://127.0.0.1:8080/adnetwork; its pictures
    // come from the same origin.
    LoopbackAdNetwork(net::HttpClient& http, std::string networkUrl);
    ~LoopbackAdNetwork() override;

    void start(std::shared_ptr<display::DisplayObjectContainer> root, const std::string& appId,
               const std::string& appSignature) override;
    void setAutoCacheAds(bool on) override;
    bool hasRewardedVideo(const std::string& location) const override;
    void cacheRewardedVideo(const std::string& location) override;
    void showInterstitial(const std::string& location) override;
    void showRewardedVideo(const std::string& location) override;
    void setCustomId(const std::string& customId) override { customId_ = customId; }
    std::string customId() const override { return customId_; }
    void addHandler(Notice kind, Handler handler) override { handlers_[kind] = std::move(handler); }
    void removeHandler(Notice kind) override { handlers_.erase(kind); }

    bool hasInterstitial(const std::string& location) const { return interstitials_.count(location) > 0; }
    // The advert on screen, if any.
    std::shared_ptr<display::Sprite> showing() const { return panel_; }

private:
    struct Ad {
        std::string id;
        std::string library;
        std::string symbol;
        int seconds = 0;
    };

    void cache(const std::string& kind, const std::string& location);
    void show(const std::string& kind, const std::string& location, const Ad& ad);
    void open(const std::string& kind, const std::string& location, const Ad& ad, const std::string& impression,
              int seconds);
    void tick();
    void finish(bool watched);
    void reportCompleted(int attempt);
    void closePanel();
    void notify(Notice kind, const std::string& location, const std::string& error = "", int amount = 0);
    void withLibrary(const std::string& path, std::function<void(bool)> done);
    net::HttpRequest post(const std::string& route, net::HttpFields form) const;
    std::string origin() const;

    net::HttpClient& http_;
    std::string networkUrl_;
    std::weak_ptr<display::DisplayObjectContainer> root_;
    std::string appId_;
    std::string customId_;
    bool autoCache_ = false;
    std::map<Notice, Handler> handlers_;
    std::map<std::string, Ad> rewarded_;
    std::map<std::string, Ad> interstitials_;
    std::set<std::string> libraries_;
    // The advert on screen.
    std::shared_ptr<display::Sprite> panel_;
    std::string panelKind_, panelLocation_, impression_;
    int secondsLeft_ = 0;
    tween::TweenPtr ticker_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::device
