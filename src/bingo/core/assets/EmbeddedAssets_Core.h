#pragma once

#include <string>

#include "platform/art/ArtClass.h"

namespace bingo {

// The art compiled into the app, there before anything is loaded: every piece at art scale 1
// and 2 (the consent popup at 2 only), looked up by names with the scale in them
// ("GENERIC_POPUP_SMALL_2x", "ICON_1x_WILD", "ANIM_BINGO_2x_MAIN").
class EmbeddedAssets_Core {
public:
    // Null for a name the registry does not hold.
    static platform::art::ArtClassPtr getClass(const std::string& name);
    // "ANIM_BINGO_" + scale + "x_" + name, at the layout's current art scale.
    static platform::art::ArtClassPtr getBingoAnimAsset(const std::string& name);
    // Every registered name.
    static std::vector<std::string> names();
};

}  // namespace bingo
