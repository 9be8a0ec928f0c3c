#pragma once

#include "platform/display/DisplayObject.h"

namespace platform::display {

// A button of four states: up, over and down are shown as the pointer moves and presses; the
// hit state (never shown) decides where the button takes the mouse.
class SimpleButton : public DisplayObject {
public:
    SimpleButton(DisplayObjectPtr up = nullptr, DisplayObjectPtr over = nullptr, DisplayObjectPtr down = nullptr,
                 DisplayObjectPtr hit = nullptr);
    ~SimpleButton() override;

    const DisplayObjectPtr& upState() const { return up_; }
    const DisplayObjectPtr& overState() const { return over_; }
    const DisplayObjectPtr& downState() const { return down_; }
    const DisplayObjectPtr& hitTestState() const { return hit_; }
    void setUpState(DisplayObjectPtr s);
    void setOverState(DisplayObjectPtr s);
    void setDownState(DisplayObjectPtr s);
    void setHitTestState(DisplayObjectPtr s) { hit_ = std::move(s); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }
    // The state shown now.
    const DisplayObjectPtr& currentState() const { return shown_[0]; }

    bool isInteractive() const override { return true; }
    const std::vector<DisplayObjectPtr>& renderChildren() const override;
    // The button takes the mouse where its hit state is.
    bool hitsPointer(const Point& local) const;

private:
    enum class Phase { Up, Over, Down };
    void show(Phase phase);
    // Changes inside the shown states reach the renderer through the button.
    void own(const DisplayObjectPtr& state);
    void replace(DisplayObjectPtr& slot, DisplayObjectPtr state);

    DisplayObjectPtr up_, over_, down_, hit_;
    std::vector<DisplayObjectPtr> shown_{nullptr};
    std::vector<DisplayObjectPtr> none_;
    Phase phase_ = Phase::Up;
    bool pressed_ = false, inside_ = false;
    bool enabled_ = true, useHandCursor_ = true;
};

}  // namespace platform::display
