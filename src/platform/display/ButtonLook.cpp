#include "platform/display/ButtonLook.h"

#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"

namespace platform::display {

const ColorTransform ButtonLook::OVER{1, 1, 1, 1, 28, 28, 28, 0};
const ColorTransform ButtonLook::DOWN{0.82, 0.82, 0.82, 1};

namespace {

// The button showing a look now, what it had of its own and what the look made of it.
struct Shown {
    std::weak_ptr<DisplayObject> button;
    int phase = 0;  // Phase
    ColorTransform ownColour, lookColour;
    double ownY = 0, lookY = 0;
};
Shown shown;
// The button pressed and not yet let go.
std::weak_ptr<DisplayObject> pressedButton;

std::shared_ptr<DisplayObject> lock(DisplayObject* object) {
    return object ? object->weak_from_this().lock() : nullptr;
}

}  // namespace

DisplayObject* ButtonLook::buttonAt(DisplayObject* target) {
    for (DisplayObject* o = target; o; o = o->parent()) {
        if (dynamic_cast<SimpleButton*>(o)) return nullptr;  // draws its own states
        if (auto* sprite = dynamic_cast<Sprite*>(o); sprite && sprite->buttonMode())
            return sprite->useHandCursor() ? sprite : nullptr;
    }
    return nullptr;
}

void ButtonLook::pointer(DisplayObject* target, bool buttonDown) {
    if (!buttonDown) pressedButton.reset();
    auto button = lock(buttonAt(target));
    const bool pressed = button && button == pressedButton.lock();
    show(button, pressed ? Phase::Down : Phase::Over);
}

void ButtonLook::press(DisplayObject* target) {
    auto button = lock(buttonAt(target));
    pressedButton = button;
    show(button, Phase::Down);
}

void ButtonLook::release(DisplayObject* target) {
    pressedButton.reset();
    show(lock(buttonAt(target)), Phase::Over);
}

ButtonLook::Moved ButtonLook::moved() {
    auto button = shown.button.lock();
    if (!button || shown.phase != static_cast<int>(Phase::Down) || button->y() != shown.lookY) return {};
    return {button.get(), shown.lookY - shown.ownY};
}

void ButtonLook::show(const std::shared_ptr<DisplayObject>& button, Phase phase) {
    auto current = shown.button.lock();
    if (current && current == button && shown.phase == static_cast<int>(phase)) return;
    // Take the look off the button that had it, giving back what is still the look's.
    if (current) {
        if (current->colorTransform() == shown.lookColour) current->setColorTransform(shown.ownColour);
        if (shown.phase == static_cast<int>(Phase::Down) && current->y() == shown.lookY) current->setY(shown.ownY);
    }
    shown = Shown{};
    if (!button) return;
    shown.button = button;
    shown.phase = static_cast<int>(phase);
    shown.ownColour = button->colorTransform();
    shown.ownY = button->y();
    shown.lookColour = (phase == Phase::Down ? DOWN : OVER).concat(shown.ownColour);
    button->setColorTransform(shown.lookColour);
    if (phase == Phase::Down) {
        // 2 px on the stage, whatever the scale of the parent.
        double scale = 1;
        if (auto* parent = button->parent()) {
            const double s = parent->localToGlobal({0, 1}).y - parent->localToGlobal({0, 0}).y;
            if (std::isfinite(s) && std::abs(s) > 1e-6) scale = s;
        }
        shown.lookY = shown.ownY + DOWN_OFFSET / scale;
        button->setY(shown.lookY);
    }
}

}  // namespace platform::display
