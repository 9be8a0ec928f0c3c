#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/HttpResponse.h"

namespace platform::net {

// Fetches a file by URL: http and https through the HTTP client, anything else ("file://" URLs
// and plain paths) from the local disk. Local reads are limited to the allowed folders, so that
// a URL from a downloaded document cannot read elsewhere. Results always arrive from poll(),
// never inside fetch().
class ResourceFetcher {
public:
    using FetchId = std::uint64_t;
    using Handler = std::function<void(const HttpResponse&)>;

    explicit ResourceFetcher(HttpClient& http);

    FetchId fetch(const std::string& url, Handler handler);
    bool cancel(FetchId id);
    void poll();
    std::size_t pending() const { return remote_.size() + local_.size(); }

    // Folders local files may be read from; by default the working folder.
    void setLocalRoots(std::vector<std::filesystem::path> roots);
    static bool isRemote(const std::string& url);

private:
    struct Local {
        FetchId id;
        std::string url;
        Handler handler;
    };

    HttpResponse readLocal(const std::string& url) const;

    HttpClient& http_;
    FetchId nextId_ = 1;
    std::map<FetchId, HttpClient::RequestId> remote_;
    std::deque<Local> local_;
    std::vector<std::filesystem::path> roots_;
};

}  // namespace platform::net
