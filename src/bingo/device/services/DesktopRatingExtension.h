#pragma once

#include <memory>
#include <string>

#include "bingo/device/services/RateAppService.h"

namespace platform::net {
class HttpClient;
}

namespace bingo {

// The rating extension of the desktop: counts the launches and opens the store's ratings page of
// the loopback back end, the Amazon one once switched to it.
class DesktopRatingExtension : public RateAppService::Extension {
public:
    // pageUrl: the ratings page, such as http://127.0.0.1:8080/store/ratings.
    DesktopRatingExtension(platform::net::HttpClient& http, std::string pageUrl, std::string appId);

    void useAmazonStore() override { _store = "amazon"; }
    void countLaunch() override { ++_launches; }
    void openRatingsPage() override;

    int launches() const { return _launches; }
    const std::string& store() const { return _store; }
    // Pages opened whose answer came back.
    int pagesShown() const { return *_pagesShown; }

private:
    platform::net::HttpClient& _http;
    std::string _pageUrl;
    std::string _appId;
    std::string _store = "google";
    int _launches = 0;
    // Shared with the requests under way, which may end after the extension.
    std::shared_ptr<int> _pagesShown = std::make_shared<int>(0);
};

}  // namespace bingo
