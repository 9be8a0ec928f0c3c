#pragma once

#include <memory>

#include "bingo/core/services/BingoService.h"

namespace platform::display {
class Sprite;
}

namespace bingo {

// Draws the splash's loading bar from the progress notices the device root sends, until the
// start-up progress is complete.
class PreloaderHandler : public BingoService {
public:
    // The platform's progress notice, data {bytesLoaded, bytesTotal}.
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* INIT_COMPLETE = "initCompleteToPreloader";

    void init();
    // Draws a fraction of 1: the mask slides right and the text shows the percentage.
    void draw(double fraction);
    void cleanUp() override;

private:
    void stop();

    std::shared_ptr<platform::display::Sprite> _display;
    platform::events::ListenerId _progressListener = 0, _completeListener = 0;
};

}  // namespace bingo
