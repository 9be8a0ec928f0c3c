/*
 * Fetches display content and text over HTTP through one shared client. Both loads return once the
 * request is handed over, and the result reaches the caller only through callbacks. loadDisplay
 * reports failures to its fail callback, while loadFile drops them.
 */
#include "core/utils/HttpLoads.h"

#include "platform/art/ArtLoader.h"
#include "platform/art/DisplayHandle.h"
#include "platform/net/HttpClient.h"

namespace core::HttpLoads {

using platform::Value;
using platform::net::HttpRequest;
using platform::net::HttpResponse;

void loadDisplay(const std::string& url, const Value& callback, const Value& data, const Value& failCallback) {
    auto fail = [failCallback](const std::string& reason) {
        if (failCallback.isFunction()) failCallback.callback()->call({Value(reason)});
    };
    // The lambda holds copies of its values because the response may arrive after this function
    // has returned.
    httpClient().send(HttpRequest::get(url), [url, callback, data, fail](const HttpResponse& response) {
        if (!response.ok() || response.status != 200) {
            // A failed request has its own error text; a completed one is refused for its status.
            fail(response.ok() ? "HTTP status " + std::to_string(response.status) : response.error);
            return;
        }
        std::string error;
        auto content =
            platform::art::ArtLoader::loadBytes(response.body, platform::art::ArtLoader::folderOf(url), &error);
        if (!content) {
            fail("unreadable display file " + url + (error.empty() ? "" : ": " + error));
            return;
        }
        if (callback.isFunction()) callback.callback()->call({platform::art::DisplayHandle::wrap(content), data});
    });
}

void loadFile(const std::string& url, const Value& callback, const Value& data) {
    httpClient().send(HttpRequest::get(url), [callback, data](const HttpResponse& response) {
        if (!response.ok() || !callback.isFunction()) return;
        callback.callback()->call({Value(response.text()), data});
    });
}

platform::net::HttpClient& httpClient() {
    // Created on first use and kept for the program's run, so requests share one client.
    static platform::net::HttpClient client;
    return client;
}

}  // namespace core::HttpLoads
