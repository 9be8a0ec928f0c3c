/*
 * Stores art classes in a map, where setting a key again replaces its class and cleanUp drops this
 * pool's references to them all.
 */
#include "core/services/assetsloader/AssetsClassPool.h"

namespace core {

void AssetsClassPool::setAsset(const std::string& key, platform::art::ArtClassPtr cls) {
    assets_[key] = std::move(cls);
}

platform::art::ArtClassPtr AssetsClassPool::getAsset(const std::string& key) const {
    auto it = assets_.find(key);
    return it == assets_.end() ? nullptr : it->second;
}

void AssetsClassPool::deleteAsset(const std::string& key) {
    auto it = assets_.find(key);
    // An entry that holds null is left in place; getAsset returns null for it either way.
    if (it != assets_.end() && it->second) assets_.erase(it);
}

void AssetsClassPool::cleanUp() {
    assets_.clear();
    BaseService::cleanUp();
}

}  // namespace core
