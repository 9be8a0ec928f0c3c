#pragma once

#include "core/services/assetsloader/AssetLoaderBase.h"

namespace core {

class AssetCaches;

// Loads a file as bytes; JSON files become their parsed object and sounds are decoded (and kept
// in the caches, by the MD5 digest of the URL).
class BinaryAssetLoader : public AssetLoaderBase {
public:
    BinaryAssetLoader(platform::net::ResourceFetcher& fetcher, std::string url, bool justLoad, AssetCaches& caches)
        : AssetLoaderBase(fetcher, std::move(url), justLoad),
          caches_(caches) {}

protected:
    void startLoad() override;
    void received(std::vector<std::uint8_t>& body) override;

private:
    AssetCaches& caches_;
};

}  // namespace core
