#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/commands/assets/AssetLoadCommand.h"

namespace core {
class AssetLoadEventVO;
class LoadAssetEventVO;
}  // namespace core

namespace bingo {

class AssetFileCache;

// Serves a load by URL on the device from the first source that has the file: the asset pack
// packed with the app, the files packed under "fnal/fnal_1x2x/", the cache folder, then the
// network. A file name taken from a URL never leads out of the folder it is looked up in.
class CmdAssetLoadAir : public core::AssetLoadCommand {
public:
    static constexpr const char* DYNAMIC_ASSET_BUNDLE_KEY = "bingoDynamicAssetsPack";
    static constexpr const char* PACKED_AST_FOLDER = "fnal/fnal_1x2x/";
    static constexpr const char* CACHE_AST_FOLDER = "/cache/fnal/fnal_1x2x/";
    static constexpr std::size_t MAX_ACTIVE_LOADERS = 4;
    static constexpr bool CACHE_ENABLED = true;

    void execute() override;

    // The text after the last "fnal/" cut at the first "?", else the whole URL.
    static std::string fileNameOf(const std::string& url);
    // The file name for a URL with "fnal/", else the text after the last "reso/" cut at the first
    // "?", else the URL's last path segment without its query.
    static std::string cacheNameOf(const std::string& url);
    // The file under the folder that the name gives; none when the name is empty, absolute, has a
    // ".." part, or leads out of the folder through a link.
    static std::optional<std::filesystem::path> resolveUnder(const std::filesystem::path& folder,
                                                             const std::string& name);

private:
    bool answerFromPack();
    bool loadPacked();
    bool readCached();
    void loadRemote();
    void sendAssetToCallback(const platform::Value& asset);
    platform::Callback resultListener();

    // The context's cache folder and its reads.
    AssetFileCache& cache();

    std::shared_ptr<core::LoadAssetEventVO> _request;
    std::shared_ptr<core::AssetLoadEventVO> _record;
    std::string _originalUrl;
    std::string _fileName;
    std::shared_ptr<AssetFileCache> _cache;
};

}  // namespace bingo
