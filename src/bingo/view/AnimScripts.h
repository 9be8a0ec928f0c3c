#pragma once

namespace bingo {

// The keyframe scripts of the shared game animations, each a JSON text in the long-key form
// with every frame present, beside its frame count. The texts are generated at build time from
// tools/animscripts/keyframes.txt.
class AnimScripts {
public:
    static const char* const POW_PLACE;
    static constexpr int POW_PLACE_FRAMES = 16;
    static const char* const POW_COLLCET;
    static constexpr int POW_COLLCET_FRAMES = 37;
    static const char* const POW_FREECELL_PLACE;
    static constexpr int POW_FREECELL_PLACE_FRAMES = 32;
    static const char* const POW_METER_ICON;
    static constexpr int POW_METER_ICON_FRAMES = 65;
    static const char* const POW_METER_MASK;
    static constexpr int POW_METER_MASK_FRAMES = 100;
    static const char* const CARD_DRAW_5;
    static constexpr int CARD_DRAW_5_FRAMES = 21;
    static const char* const POP_GAME_SUMMARY_POINTS;
    static constexpr int POP_GAME_SUMMARY_POINTS_FRAMES = 61;
    static const char* const POP_GAME_SUMMARY_CHEST;
    static constexpr int POP_GAME_SUMMARY_CHEST_FRAMES = 80;
};

}  // namespace bingo
