#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/sound/Sound.h"

namespace platform::mvc {
class Injector;
}

namespace core {

// What the asset loaders keep of what they loaded: art and pictures by URL, sounds by the MD5
// digest of theirs. The game root holds one for the app's whole life and maps it into every
// context it starts, so a reload loads nothing twice; a context started without a root (a test's)
// gets one of its own, so two games in one process share none of it.
class AssetCaches {
public:
    // The context's caches, mapped into it first when it has none; without a context, new ones.
    static std::shared_ptr<AssetCaches> of(const std::shared_ptr<platform::mvc::Injector>& injector);

    std::map<std::string, platform::display::DisplayObjectPtr> displays;
    std::map<std::string, platform::sound::SoundPtr> sounds;
};

}  // namespace core
