/*
 * Looks up embedded booster art in two steps: a table turns an id or key into a name, and embedded
 * builds the full class name for the art scale in use. The lookups fill the tables on first use,
 * so no caller has to run init first.
 */
#include "bingo/view/room/card/PowerupEmbeddedAssets.h"

#include "bingo/core/assets/EmbeddedAssets_Core.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"

namespace bingo {

void PowerupEmbeddedAssets::init() {
    if (filled_) return;
    filled_ = true;
    icons_ = {{-1, "BUY"},  {1, "WILD"},  {2, "LUCKY"}, {3, "FREECELL"},        {4, "CHIPS"},
              {5, "COINS"}, {6, "CHEST"}, {7, "DRAW5"}, {8, "MULTI_FREE_CELL"}, {9, "DOUBLE_COINS"}};
    assets_[KEY_AWARD_GLOW_1] = "AWARD_GLOW_1";
    assets_[KEY_AWARD_ANIM_TYPE_1] = "AWARD_ANIM_1";
    assets_[KEY_PLACE_TYPE_1] = "PLACE_TYPE_1";
    // Stored last under the same key, so the new place art wins.
    assets_[KEY_PLACE_TYPE_1_NEW] = "PLACE_TYPE_1_NEW";
    assets_[KEY_PLACE_TYPE_FREE_CELL] = "PLACE_TYPE_FREE_CELL";
    assets_[KEY_COLLECT_TYPE_1] = "COLLECT_TYPE_1";
}

// The scale is cut to a whole number and limited to two sizes: for id 1, a scale of 1.5 gives
// "ICON_1x_WILD", while 2 or 3 gives "ICON_2x_WILD".
platform::art::ArtClassPtr PowerupEmbeddedAssets::embedded(const std::string& kind, const std::string& name) {
    int scale = static_cast<int>(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
    return EmbeddedAssets_Core::getClass(kind + std::to_string(scale < 2 ? 1 : 2) + "x_" + name);
}

platform::art::ArtClassPtr PowerupEmbeddedAssets::getIcon(int boosterId) {
    init();
    auto it = icons_.find(boosterId);
    return it == icons_.end() ? nullptr : embedded("ICON_", it->second);
}

platform::art::ArtClassPtr PowerupEmbeddedAssets::getAsset(const std::string& key) {
    init();
    auto it = assets_.find(key);
    return it == assets_.end() ? nullptr : embedded("ANIM_", it->second);
}

}  // namespace bingo
