#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/ICleanable.h"
#include "core/services/assetsloader/AssetLoaderBase.h"
#include "core/services/assetsloader/AssetLoaderParamVO.h"
#include "platform/events/EventDispatcher.h"
#include "platform/host/Host.h"
#include "platform/value/Callback.h"

namespace core {

class AssetCaches;

// The shared download of one URL for every request that asks for it while it waits or loads.
// It reports to the asset loader with LOAD_COMPLETE (no payload) or LOAD_FAIL
// {reason, reloadOnFail} of AssetLoaderEvent.
class AssetsBatchLoader : public platform::events::EventDispatcher,
                          public ICleanable,
                          public std::enable_shared_from_this<AssetsBatchLoader> {
public:
    static constexpr int MAX_RETRIES = 2;
    static constexpr std::int64_t RETRY_DELAY_MS = 2000;

    AssetsBatchLoader(std::string url, std::shared_ptr<AssetLoaderParamVO> firstParam,
                      platform::net::ResourceFetcher& fetcher, AssetCaches& caches);
    ~AssetsBatchLoader() override;

    const std::string& url() const { return url_; }
    const std::string& key() const { return key_; }
    bool loadStarted() const { return loadStarted_; }
    int retryCount() const { return retryCount_; }

    void addRequest(platform::Callback success, platform::Callback fail, std::shared_ptr<AssetLoaderParamVO> param);
    void start();
    void cleanUp() override;

    // The success and failure callbacks by the number of parameters they declare.
    static void callSuccess(const platform::Callback& callback, const platform::Value& result,
                            const std::shared_ptr<AssetLoaderParamVO>& param);
    static void callFailure(const platform::Callback& callback, const platform::Value& reason,
                            const std::shared_ptr<AssetLoaderParamVO>& param);

private:
    struct Request {
        platform::Callback success;
        platform::Callback fail;
        std::shared_ptr<AssetLoaderParamVO> param;
    };

    std::shared_ptr<AssetLoaderBase> makeLoader() const;
    void startLoader();
    void loaderComplete(const platform::Value& result);
    void loaderFail(const platform::Value& reason);
    void failAll(const platform::Value& reason, bool mayReload);

    std::string url_;
    std::string key_;
    std::shared_ptr<AssetLoaderParamVO> firstParam_;
    platform::net::ResourceFetcher& fetcher_;
    AssetCaches& caches_;
    std::shared_ptr<AssetLoaderBase> loader_;
    // Loaders replaced by a retry; kept until the batch goes, as one may still be on the stack.
    std::vector<std::shared_ptr<AssetLoaderBase>> spent_;
    std::vector<Request> requests_;
    bool loadStarted_ = false;
    bool done_ = false;
    int retryCount_ = 0;
    platform::host::Host::Id retryTimer_ = 0;
};

}  // namespace core
