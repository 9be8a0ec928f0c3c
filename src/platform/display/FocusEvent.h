#pragma once

namespace platform::display {

// Type strings of the stage's focus moves and of an input field's edits.
struct FocusEvent {
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    // Sent by an input text field after typing changed its text.
    static constexpr const char* CHANGE = "change";
};

}  // namespace platform::display
