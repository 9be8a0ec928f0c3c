#pragma once

#include <memory>

#include "platform/display/ColorTransform.h"

namespace platform::display {

class DisplayObject;

// The pointer states of a sprite in button mode, which has no states of its own: a little
// lighter under the pointer, a little darker and 2 px lower while pressed, itself again when the
// pointer leaves or lets go. The stage reports the pointer; the look is laid over the sprite's
// own colour and place, which stay the sprite's: a colour or place that the program sets
// meanwhile is kept. The stage's hit tests see a pressed button where the program put it, so the
// press never changes what is under the pointer. One pointer for the process, as the window's
// stage is the only one.
class ButtonLook {
public:
    static const ColorTransform OVER;
    static const ColorTransform DOWN;
    static constexpr double DOWN_OFFSET = 2;  // stage pixels

    // The button that a pointer over the target is over: the nearest sprite in button mode with
    // a hand cursor from the target up, or null.
    static DisplayObject* buttonAt(DisplayObject* target);
    // The pointer is over the target (null: over nothing), pressed or not.
    static void pointer(DisplayObject* target, bool buttonDown);
    static void press(DisplayObject* target);
    static void release(DisplayObject* target);

    // The button shown pressed, while it is still where the look put it, and how far down the
    // look moved it in its parent's space; no button otherwise.
    struct Moved {
        const DisplayObject* button = nullptr;
        double dy = 0;
    };
    static Moved moved();

private:
    enum class Phase { Up, Over, Down };
    static void show(const std::shared_ptr<DisplayObject>& button, Phase phase);
};

}  // namespace platform::display
