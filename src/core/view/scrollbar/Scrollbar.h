#pragma once

#include <memory>
#include <optional>

#include "core/view/FlashSprite.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace core {

// A vertical scrollbar built from art with a track, a handle and two arrow buttons. Dragging,
// the wheel (on the bar or a given panel), the arrows and swiping a second display all set one
// position, held as a value 0..upperValue and as a ratio 0..1; each change dispatches "change".
class Scrollbar : public FlashSprite {
public:
    static constexpr const char* CHANGE = "change";

    Scrollbar(const std::shared_ptr<platform::display::DisplayObjectContainer>& display,
              platform::display::DisplayObjectPtr mouseWheelTarget, double totHeight, double pivotValue,
              double upperValue = 0);
    ~Scrollbar() override;

    double upperValue() const { return _upperValue; }
    void setUpperValue(double upperValue);
    double value() const { return _value; }
    // Takes a ratio: 0 shows the top, 1 the end.
    void setValueRatio(double ratio);
    double ratio() const { return _ratio; }

    void setSecondarySourceForSwipe(const platform::display::DisplayObjectPtr& source,
                                    std::optional<platform::display::Rectangle> rect = std::nullopt);
    void cleanUp() override;

    bool handleShown() const { return _dragMc && _dragMc->visible(); }
    double btnUpdateVal() const { return _btnUpdateVal; }
    const platform::display::Rectangle& dragRange() const { return _dragRange; }
    const platform::display::DisplayObjectPtr& dragMc() const { return _dragMc; }
    const platform::display::DisplayObjectPtr& upBtn() const { return _upBtn; }
    const platform::display::DisplayObjectPtr& downBtn() const { return _downBtn; }

protected:
    virtual void setValue(double ratio);
    virtual void drawDragMc(double length);
    virtual void drawScrollBase(double length);

    platform::display::DisplayObjectPtr _mouseWheelTarget;
    platform::display::DisplayObjectPtr _upBtn, _downBtn, _dragMc, _scrollBase;
    double _pivotValue;
    double _upperValue;
    double _value = 0;
    double _ratio = 0;
    double _totHeight;
    double _maxDragVal = 0;
    double _dragMcHeight = 0;
    double _btnUpdateVal = 0;
    platform::display::Rectangle _dragRange;
    platform::display::DisplayObjectPtr _secondarySource;
    platform::display::Rectangle _secondarySourceRect;
    std::optional<platform::display::Point> _secondarySourceMousePos;

private:
    struct Listener {
        std::weak_ptr<platform::display::DisplayObject> on;
        platform::events::ListenerId id = 0;
        bool self = false;
    };

    void showPosition();
    void moveHandle();
    void updateButtons();
    void step(double delta);
    void onWheel(platform::events::Event& event);
    void startDrag(platform::events::Event& event);
    void startSwipe(platform::events::Event& event);
    // The stage, or the object itself off stage: where pointer moves and the release arrive.
    platform::display::DisplayObjectPtr pointerSurface(const platform::display::DisplayObjectPtr& object) const;
    void listenPointer(const platform::display::DisplayObjectPtr& surface, std::function<void(double, double)> move);
    void endPointer();
    Listener listen(const platform::display::DisplayObjectPtr& on, const std::string& type,
                    std::function<void(platform::events::Event&)> fn, int priority = 0);
    void unlisten(Listener& listener);

    std::vector<Listener> _listeners;
    Listener _swipePress;
    Listener _pointerMove, _pointerUp;
    std::weak_ptr<platform::display::DisplayObject> _pointerSurface;
    double _dragOffset = 0;
};

}  // namespace core
