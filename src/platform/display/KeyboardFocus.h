#pragma once

#include <memory>
#include <string>

namespace platform::display {

class DisplayObject;
class TextField;

// The object that takes the window's typed text and pressed keys. A press on an input text field
// gives it the focus and a press anywhere else takes it away; FOCUS_OUT and FOCUS_IN go to the
// objects that lose and get it. Typing adds to the focused input field (up to its maxChars
// characters when set), backspace takes its last character, and each edit sends CHANGE on the
// field; every key also goes to the focused object as KEY_DOWN. One focus for the process: the
// window's stage is the only one that types.
class KeyboardFocus {
public:
    static DisplayObject* current();
    static void set(const std::shared_ptr<DisplayObject>& object);
    // The stage's press on the object under the pointer.
    static void pressed(DisplayObject* target);
    static void typeText(const std::string& text);
    static void keyDown(int keyCode);

    // Marks a text field as one the player types into.
    static void makeInput(const std::shared_ptr<TextField>& field, bool input = true);
    static bool isInput(const TextField* field);
};

}  // namespace platform::display
