#include "core/services/assetsloader/DisplayObjectAssetLoader.h"

#include "core/utils/Log.h"
#include "platform/art/ArtLoader.h"
#include "platform/art/DisplayHandle.h"

namespace core {

std::map<std::string, platform::display::DisplayObjectPtr>& DisplayObjectAssetLoader::displayCache() {
    static std::map<std::string, platform::display::DisplayObjectPtr> cache;
    return cache;
}

void DisplayObjectAssetLoader::startLoad() {
    auto it = displayCache().find(url());
    if (it == displayCache().end()) {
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
    if (u.size() < 3 || u.compare(u.size() - 3, 3, "swf") != 0) displayCache()[u] = content;
    callComplete(platform::art::DisplayHandle::wrap(content));
}

}  // namespace core
