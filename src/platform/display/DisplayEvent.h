#pragma once

namespace platform::display {

// Type strings of the display tree's own notices.
struct DisplayEvent {
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
};

}  // namespace platform::display
