#pragma once

#include <map>

#include "core/services/assetsloader/AssetLoaderBase.h"
#include "platform/display/DisplayObject.h"

namespace core {

// Loads a picture or an art library as display content; a library's symbols join the
// application's class space. Content is cached by URL for the life of the process, except
// libraries whose URL ends in "swf".
class DisplayObjectAssetLoader : public AssetLoaderBase {
public:
    using AssetLoaderBase::AssetLoaderBase;

    static std::map<std::string, platform::display::DisplayObjectPtr>& displayCache();

protected:
    void startLoad() override;
    void received(std::vector<std::uint8_t>& body) override;
};

}  // namespace core
