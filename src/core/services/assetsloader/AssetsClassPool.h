#pragma once

#include <map>
#include <string>

#include "core/mvc/BaseService.h"
#include "platform/art/ArtClass.h"

namespace core {

// Loaded library classes by string key, so that views and popups can make their art.
class AssetsClassPool : public BaseService {
public:
    void setAsset(const std::string& key, platform::art::ArtClassPtr cls);
    // Null when the key is absent.
    platform::art::ArtClassPtr getAsset(const std::string& key) const;
    void deleteAsset(const std::string& key);
    void cleanUp() override;

private:
    std::map<std::string, platform::art::ArtClassPtr> assets_;
};

}  // namespace core
