/*
 * Builds display content from fetched bytes and completes with it wrapped in a DisplayHandle,
 * whether it was just built or found in the cache. A hit in startLoad() returns before the base
 * class's load begins.
 */
#include "core/services/assetsloader/DisplayObjectAssetLoader.h"

#include "core/services/assetsloader/AssetCaches.h"
#include "core/utils/Log.h"
#include "platform/art/ArtLoader.h"
#include "platform/art/DisplayHandle.h"

namespace core {

void DisplayObjectAssetLoader::startLoad() {
    auto it = caches_.displays.find(url());
    if (it == caches_.displays.end()) {
        AssetLoaderBase::startLoad();
        return;
    }
    Log::log("Loading From Cache ======= " + url());
    callComplete(platform::art::DisplayHandle::wrap(it->second));
}

void DisplayObjectAssetLoader::received(std::vector<std::uint8_t>& body) {
    std::string error;
    auto content = platform::art::ArtLoader::loadBytes(body, platform::art::ArtLoader::folderOf(url()), &error);
    if (!content) {
        failConversion(error);
        return;
    }
    const std::string& u = url();
    // The size check keeps size() - 3 from wrapping round on a very short URL. The match is
    // case-sensitive: "a/b.swf" is not stored, "a/b.png" is.
    if (u.size() < 3 || u.compare(u.size() - 3, 3, "swf") != 0) caches_.displays[u] = content;
    callComplete(platform::art::DisplayHandle::wrap(content));
}

}  // namespace core
