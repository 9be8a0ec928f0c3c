/*
 * Asks for the ratings page with a GET that carries the app id and the store selected at that
 * moment, and counts the page only when the answer arrives, so pagesShown() lags behind
 * openRatingsPage().
 */
#include "bingo/device/services/DesktopRatingExtension.h"

#include "core/utils/Log.h"
#include "platform/net/HttpClient.h"

namespace bingo {

// The client is kept by reference and has to outlive the extension.
DesktopRatingExtension::DesktopRatingExtension(platform::net::HttpClient& http, std::string pageUrl, std::string appId)
    : _http(http),
      _pageUrl(std::move(pageUrl)),
      _appId(std::move(appId)) {}

void DesktopRatingExtension::openRatingsPage() {
    _http.send(platform::net::HttpRequest::get(_pageUrl, {{"app", _appId}, {"store", _store}}),
               [shown = _pagesShown](const platform::net::HttpResponse& response) {
                   // Only status 200 counts as shown; a 204, for instance, goes to the log.
                   if (response.ok() && response.status == 200)
                       ++*shown;
                   else
                       core::Log::log("the ratings page did not open: " + response.error);
               });
}

}  // namespace bingo
