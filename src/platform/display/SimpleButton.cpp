/*
 * Shows one of three state objects as the pointer rolls over and presses, and uses a fourth for
 * hit testing. Listeners record the pointer in inside_ and pressed_, then show() puts the chosen
 * state in the list that renderChildren() returns. Each state points back to the button through
 * renderOwner_, which has to be cleared when the two part.
 */
#include "platform/display/SimpleButton.h"

#include "platform/display/MouseEvent.h"

namespace platform::display {

SimpleButton::SimpleButton(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down, DisplayObjectPtr hit)
    : up_(std::move(up)),
      over_(std::move(over)),
      down_(std::move(down)),
      hit_(std::move(hit)) {
    own(up_);
    own(over_);
    own(down_);
    show(Phase::Up);
    // The listeners update the flags even while the button is disabled, so the first event after
    // enabling picks the right state.
    addEventListener(MouseEvent::ROLL_OVER, [this](events::Event&) {
        inside_ = true;
        if (enabled_) show(pressed_ ? Phase::Down : Phase::Over);
    });
    addEventListener(MouseEvent::ROLL_OUT, [this](events::Event&) {
        inside_ = false;
        // A press dragged off the button shows the over state, and coming back shows the down
        // state again.
        if (enabled_) show(pressed_ ? Phase::Over : Phase::Up);
    });
    addEventListener(MouseEvent::MOUSE_DOWN, [this](events::Event&) {
        pressed_ = true;
        if (enabled_) show(Phase::Down);
    });
    addEventListener(MouseEvent::MOUSE_UP, [this](events::Event&) {
        pressed_ = false;
        if (enabled_) show(inside_ ? Phase::Over : Phase::Up);
    });
}

SimpleButton::~SimpleButton() {
    // Other holders may keep a state alive after the button, so its back pointer is cleared,
    // unless another owner has since taken it.
    for (const auto* s : {&up_, &over_, &down_})
        if (*s && (*s)->renderOwner_ == this) (*s)->renderOwner_ = nullptr;
}

void SimpleButton::own(const DisplayObjectPtr& state) {
    if (state) state->renderOwner_ = this;
}

void SimpleButton::replace(DisplayObjectPtr& slot, DisplayObjectPtr state) {
    // The old state is compared after the new one is stored, because one object may fill several
    // slots or be set again.
    DisplayObjectPtr old = std::move(slot);
    slot = std::move(state);
    own(slot);
    // A state no longer shown by this button must not point back at it.
    if (old && old->renderOwner_ == this && old != up_ && old != over_ && old != down_) old->renderOwner_ = nullptr;
}

void SimpleButton::show(Phase phase) {
    phase_ = phase;
    const DisplayObjectPtr& s = phase == Phase::Down ? down_ : phase == Phase::Over ? over_ : up_;
    // Comparing first avoids a redraw when two phases share one object.
    if (shown_[0] != s) {
        shown_[0] = s;
        invalidate();
    }
}

void SimpleButton::setUpState(DisplayObjectPtr s) {
    // Choosing the phase again makes a replacement appear at once if its state is the one showing.
    replace(up_, std::move(s));
    show(phase_);
}

void SimpleButton::setOverState(DisplayObjectPtr s) {
    replace(over_, std::move(s));
    show(phase_);
}

void SimpleButton::setDownState(DisplayObjectPtr s) {
    replace(down_, std::move(s));
    show(phase_);
}

void SimpleButton::setEnabled(bool v) {
    enabled_ = v;
    // Enabling does not change the picture; the next pointer event does.
    if (!v) show(Phase::Up);
}

const std::vector<DisplayObjectPtr>& SimpleButton::renderChildren() const {
    // A missing state gives an empty list, not a list holding null.
    return shown_[0] ? shown_ : none_;
}

bool SimpleButton::hitsPointer(const Point& local) const {
    if (!hit_) return false;
    // The point is in the button's coordinates, and the inverse takes it into the hit object's:
    // with that object at x 10, 15 becomes 5.
    return hit_->hitTestLocal(hit_->matrix().inverted().transformPoint(local));
}

}  // namespace platform::display
