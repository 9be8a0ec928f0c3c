/*
 * Holds the event names that the display list sends and compares as text: the container announces
 * additions, removals and stage changes with them, and a listener for enterFrame makes its object
 * receive frames.
 */
#pragma once

namespace platform::display {

// Type strings of the plain display events.
struct DisplayEvent {
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* FULLSCREEN = "fullScreen";
    static constexpr const char* RESIZE = "resize";
};

}  // namespace platform::display
