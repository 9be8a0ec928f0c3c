#pragma once

#include <map>
#include <string>

#include "platform/art/ArtClass.h"

namespace bingo {

// The booster icons by booster id and the booster animation art by key, from the art compiled
// into the app at the layout's art scale.
class PowerupEmbeddedAssets {
public:
    static constexpr const char* KEY_AWARD_GLOW_1 = "awardGlow1";
    static constexpr const char* KEY_AWARD_ANIM_TYPE_1 = "awardAnim1";
    static constexpr const char* KEY_PLACE_TYPE_1 = "placeType1";
    static constexpr const char* KEY_PLACE_TYPE_1_NEW = "placeType1";
    static constexpr const char* KEY_PLACE_TYPE_FREE_CELL = "placeTypeFreeCell";
    static constexpr const char* KEY_COLLECT_TYPE_1 = "collectType1";

    // Fills the tables once; later calls do nothing.
    static void init();
    // Null for an id without an icon (0, 10 and unknown ids).
    static platform::art::ArtClassPtr getIcon(int boosterId);
    static platform::art::ArtClassPtr getAsset(const std::string& key);

private:
    static platform::art::ArtClassPtr embedded(const std::string& kind, const std::string& name);

    static inline bool filled_ = false;
    static inline std::map<int, std::string> icons_;
    static inline std::map<std::string, std::string> assets_;
};

}  // namespace bingo
