#pragma once

#include <memory>

namespace platform::display {
class Sprite;
}

namespace bingo {

// The pictures packed with the app, there before anything is loaded.
class BingoAndroidAssets {
public:
    BingoAndroidAssets() = delete;

    // The splash for a 1280 x 800 reference screen: the sky, the five balls of the title and the
    // loading bar. Its child "mc" is the progress clip, holding "progressBar" with the bar's mask
    // "msk" (drawn left of its origin, so that moving it right reveals the bar) and the text "txt".
    static std::shared_ptr<platform::display::Sprite> PRELOADER_1280x800();

    static constexpr double WIDTH = 1280;
    static constexpr double HEIGHT = 800;
    static constexpr double BAR_WIDTH = 640;
};

}  // namespace bingo
