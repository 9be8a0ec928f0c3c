#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/mvc/BaseService.h"
#include "core/services/assetsloader/AssetLoaderParamVO.h"
#include "core/services/assetsloader/AssetsBatchLoader.h"
#include "platform/net/ResourceFetcher.h"
#include "platform/value/Callback.h"

namespace core {

class AssetCaches;

// Fetches files by URL for the whole application: one shared download per URL, at most three
// at once in order of first request, two retries 2 s apart; each finished URL is announced on the
// bus with an AssetLoaderEvent.
class AssetLoader : public BaseService {
public:
    static constexpr std::size_t MAX_ACTIVE_LOADERS = 3;
    static constexpr const char* LOAD_TYPE_BINARY = "AssetLoader.loadTypeBinary";
    static constexpr const char* LOAD_TYPE_AUTO = "AssetLoader.loadTypeAuto";

    ~AssetLoader() override;

    void load(const std::string& url, const platform::Callback& success, std::shared_ptr<AssetLoaderParamVO> param,
              const platform::Callback& fail = {});
    void initService(const platform::Value& data = platform::Value(nullptr)) override { (void)data; }
    void cleanUp() override;

    std::size_t activeCount() const { return active_.size(); }
    std::size_t waitingCount() const { return waiting_.size(); }

    // Where files come from; by default the process's HTTP client and the working folder, polled
    // from the host loop.
    platform::net::ResourceFetcher& fetcher();
    void setFetcher(std::shared_ptr<platform::net::ResourceFetcher> fetcher);

private:
    std::shared_ptr<AssetsBatchLoader> find(const std::string& key) const;
    void startNext();
    void batchEnded(const std::shared_ptr<AssetsBatchLoader>& batch, platform::events::Event& report);
    void retire(const std::shared_ptr<AssetsBatchLoader>& batch);

    // Declared before the batches, whose loaders use them, so that they are destroyed after them.
    std::shared_ptr<platform::net::ResourceFetcher> fetcher_;
    // The context's, found at the first load.
    std::shared_ptr<AssetCaches> caches_;
    std::vector<std::shared_ptr<AssetsBatchLoader>> waiting_;
    std::vector<std::shared_ptr<AssetsBatchLoader>> active_;
    std::vector<std::shared_ptr<AssetsBatchLoader>> retired_;
    platform::host::Host* pollHost_ = nullptr;
    platform::host::Host::Id poller_ = 0;
};

}  // namespace core
