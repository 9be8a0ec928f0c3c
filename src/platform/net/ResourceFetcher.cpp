#include "platform/net/ResourceFetcher.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform::net {

namespace fs = std::filesystem;

namespace {

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

std::string localPath(const std::string& url) {
    std::string path = startsWith(url, "file://") ? url.substr(7) : url;
    std::size_t query = path.find('?');
    return query == std::string::npos ? path : path.substr(0, query);
}

bool isUnder(const fs::path& path, const fs::path& root) {
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

HttpResponse failure(HttpFailure kind, std::string error) {
    HttpResponse response;
    response.failure = kind;
    response.error = std::move(error);
    return response;
}

}  // namespace

ResourceFetcher::ResourceFetcher(HttpClient& http) : http_(http) {
    std::error_code ec;
    roots_.push_back(fs::weakly_canonical(fs::current_path(ec), ec));
}

bool ResourceFetcher::isRemote(const std::string& url) {
    return startsWith(url, "http://") || startsWith(url, "https://");
}

void ResourceFetcher::setLocalRoots(std::vector<fs::path> roots) {
    roots_.clear();
    for (const auto& root : roots) {
        std::error_code ec;
        fs::path canonical = fs::weakly_canonical(fs::absolute(root, ec), ec);
        if (!ec) roots_.push_back(canonical);
    }
}

ResourceFetcher::FetchId ResourceFetcher::fetch(const std::string& url, Handler handler) {
    FetchId id = nextId_++;
    if (isRemote(url)) {
        remote_[id] = http_.send(HttpRequest::get(url), [this, id, handler](const HttpResponse& r) {
            remote_.erase(id);
            handler(r);
        });
    } else {
        local_.push_back({id, url, std::move(handler)});
    }
    return id;
}

bool ResourceFetcher::cancel(FetchId id) {
    if (auto it = remote_.find(id); it != remote_.end()) {
        http_.cancel(it->second);
        remote_.erase(it);
        return true;
    }
    auto it = std::find_if(local_.begin(), local_.end(), [id](const Local& l) { return l.id == id; });
    if (it == local_.end()) return false;
    local_.erase(it);
    return true;
}

HttpResponse ResourceFetcher::readLocal(const std::string& url) const {
    std::string path = localPath(url);
    if (path.empty()) return failure(HttpFailure::Io, "Error #2032: Stream Error. URL: " + url);
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(fs::absolute(path, ec), ec);
    bool allowed = !ec && std::any_of(roots_.begin(), roots_.end(),
                                      [&](const fs::path& root) { return isUnder(canonical, root); });
    if (!allowed) {
        return failure(HttpFailure::Security, "Error #2048: Security sandbox violation. URL: " + url);
    }
    std::ifstream in(canonical, std::ios::binary);
    if (!in || fs::is_directory(canonical, ec)) {
        return failure(HttpFailure::Io, "Error #2032: Stream Error. URL: " + url);
    }
    HttpResponse response;
    response.status = 200;
    response.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return response;
}

void ResourceFetcher::poll() {
    // Reads queued by the handlers run here wait for the next poll.
    FetchId before = nextId_;
    while (!local_.empty() && local_.front().id < before) {
        Local item = std::move(local_.front());
        local_.pop_front();
        item.handler(readLocal(item.url));
    }
    http_.poll();
}

}  // namespace platform::net
