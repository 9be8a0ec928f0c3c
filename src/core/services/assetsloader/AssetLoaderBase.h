#pragma once

#include <functional>
#include <string>

#include "core/interfaces/ICleanable.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/ResourceFetcher.h"
#include "platform/value/Value.h"

namespace core {

// One fetch of one URL, answering with the kind of object its loader makes of the data. Each
// callback takes exactly one argument: the result, or the failure report.
class AssetLoaderBase : public ICleanable {
public:
    using Handler = std::function<void(const platform::Value&)>;

    AssetLoaderBase(platform::net::ResourceFetcher& fetcher, std::string url, bool justLoad)
        : fetcher_(fetcher),
          url_(std::move(url)),
          justLoad_(justLoad) {}
    ~AssetLoaderBase() override;

    // Starts once, and only for a non-empty URL.
    void load();
    void onComplete(Handler handler) { complete_ = std::move(handler); }
    void onFail(Handler handler) { fail_ = std::move(handler); }
    void cleanUp() override;

    const std::string& url() const { return url_; }
    bool justLoad() const { return justLoad_; }
    bool started() const { return started_; }

    // A failure report: {type: "ioError" or "securityError", text, url}; its text is what gets
    // reported.
    static platform::Value failureReport(const std::string& type, const std::string& text, const std::string& url);

protected:
    // Opens the fetch, or answers from a cache.
    virtual void startLoad();
    // Turns the fetched bytes into the answer (callComplete or callFail).
    virtual void received(std::vector<std::uint8_t>& body) = 0;

    void callComplete(const platform::Value& result);
    void callFail(const platform::Value& reason);
    // Reports that the fetched data could not be made into an answer.
    void failConversion(const std::string& text);

private:
    platform::net::ResourceFetcher& fetcher_;
    std::string url_;
    bool justLoad_;
    bool started_ = false;
    platform::net::ResourceFetcher::FetchId fetch_ = 0;
    Handler complete_;
    Handler fail_;
};

}  // namespace core
