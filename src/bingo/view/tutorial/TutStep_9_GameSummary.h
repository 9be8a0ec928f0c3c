#pragma once

#include <functional>
#include <optional>

#include "bingo/view/tutorial/TutorialStep.h"
#include "platform/display/Rectangle.h"

namespace bingo {

// The key hint on the summary's chest; a tap on the dark layer closes it.
class TutStep_9_GameSummary : public TutorialStep {
public:
    // Where the chest shows on the stage while it is shut, none before it shows or once it opens.
    using ChestFinder = std::function<std::optional<platform::display::Rectangle>()>;

    // The chest to frame, asked for on every frame: the hole and the message follow it from where
    // the popup shows it, whatever the popup's scale and place.
    void follow(ChestFinder findChest) { _findChest = std::move(findChest); }
    void start() override;
    void cleanUp() override;

private:
    void place(const platform::display::Rectangle& chest);
    void trackChest();

    ChestFinder _findChest;
    platform::display::Rectangle _hole;
    platform::events::ListenerId _tapListener = 0;
    platform::events::ListenerId _frameListener = 0;
};

}  // namespace bingo
