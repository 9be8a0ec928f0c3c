#pragma once

#include "core/services/assetsloader/AssetLoaderBase.h"

namespace core {

class AssetCaches;

// Loads a picture or an art library as display content; a library's symbols join the
// application's class space. Content is kept in the caches by URL, except libraries whose URL
// ends in "swf".
class DisplayObjectAssetLoader : public AssetLoaderBase {
public:
    DisplayObjectAssetLoader(platform::net::ResourceFetcher& fetcher, std::string url, bool justLoad,
                             AssetCaches& caches)
        : AssetLoaderBase(fetcher, std::move(url), justLoad),
          caches_(caches) {}

protected:
    void startLoad() override;
    void received(std::vector<std::uint8_t>& body) override;

private:
    AssetCaches& caches_;
};

}  // namespace core
