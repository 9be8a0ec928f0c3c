#pragma once

#include "bingo/view/popups/BingoPopup.h"

namespace bingo {

// A room's own how-to-play art, or the general tutorial art on a fully dark backdrop when the
// request names no room; a timeline plays through 8 times and stops on its last frame.
class PopupHowToPlay : public BingoPopup {
public:
    static constexpr const char* TUTORIAL_ASSET = "129";
    static constexpr unsigned LOOPS = 8;

    // True when the request names no room (no data object, or data null).
    bool isGeneral() const { return !_vo || _vo->data().isNull(); }
    void showArt(platform::display::DisplayObjectPtr display);
    // Nothing to show: gone at once, its close callback run.
    void dropUnshown();
};

}  // namespace bingo
