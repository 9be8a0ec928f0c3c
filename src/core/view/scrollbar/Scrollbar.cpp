/*
 * Moves a value between 0 and an upper bound by arrows, wheel, handle drag or a swipe over a
 * second object. Each of these ends in setValue, which stores the value with its ratio and sends
 * CHANGE; the handle and the arrows are updated separately after it. Drag and swipe share one pair
 * of pointer listeners, so starting one ends the other. showPosition works out the handle's size
 * and travel and has to run again when the upper bound changes.
 */
#include "core/view/scrollbar/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/UIUtils.h"
#include "core/view/scrollbar/MouseWheelEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace core {

using namespace platform::display;

Scrollbar::Scrollbar(const std::shared_ptr<DisplayObjectContainer>& display, DisplayObjectPtr mouseWheelTarget,
                     double totHeight, double pivotValue, double upperValue)
    : _mouseWheelTarget(std::move(mouseWheelTarget)),
      _pivotValue(pivotValue),
      _upperValue(upperValue),
      _totHeight(totHeight) {
    Guard::reported([&] {
        if (display) {
            _scrollBase = display->getChildByName("scrollBase");
            _dragMc = display->getChildByName("dragMc");
            _upBtn = display->getChildByName("upBtn");
            _downBtn = display->getChildByName("downBtn");
        }
        for (const auto& part : {_scrollBase, _dragMc, _upBtn, _downBtn}) {
            if (part) addChild(part);
        }
        if (auto handle = std::dynamic_pointer_cast<Sprite>(_dragMc)) handle->setButtonMode(true);
        _listeners.push_back(listen(nullptr, MouseWheelEvent::MOUSE_WHEEL, [this](auto& e) { onWheel(e); }));
        if (_mouseWheelTarget) {
            _listeners.push_back(
                listen(_mouseWheelTarget, MouseWheelEvent::MOUSE_WHEEL, [this](auto& e) { onWheel(e); }));
        }
        _listeners.push_back(listen(
            _dragMc, MouseEvent::MOUSE_DOWN, [this](auto& e) { startDrag(e); }, 10));
        _listeners.push_back(listen(
            _upBtn, MouseEvent::CLICK,
            [this](auto& e) {
                // Keeps the click from listeners of lower priority on the button and from the
                // objects above it.
                e.stopImmediatePropagation();
                step(-1);
            },
            10));
        _listeners.push_back(listen(
            _downBtn, MouseEvent::CLICK,
            [this](auto& e) {
                e.stopImmediatePropagation();
                step(1);
            },
            10));
        double upH = _upBtn ? _upBtn->height() : 0, downH = _downBtn ? _downBtn->height() : 0;
        if (_upBtn) _upBtn->setY(0);
        if (_downBtn) _downBtn->setY(_totHeight);
        if (_dragMc) _dragMc->setY(upH);
        if (_scrollBase) _scrollBase->setY(0);
        drawScrollBase(_totHeight);
        // The track left beside the arrows: a total height of 200 with two arrows of 20 gives 160.
        _maxDragVal = _totHeight - upH - downH;
        _dragMcHeight = _dragMc ? _dragMc->height() : 0;
        _dragRange = {0, std::round(upH), 0, std::round(_totHeight - _dragMcHeight - upH - downH)};
        showPosition();
    });
}

Scrollbar::~Scrollbar() {
    // The listeners capture this and sit partly on objects that can outlive the scrollbar, so they
    // are taken off here. After cleanUp this finds nothing left to do.
    endPointer();
    for (auto& l : _listeners)
        unlisten(l);
    unlisten(_swipePress);
}

Scrollbar::Listener Scrollbar::listen(const DisplayObjectPtr& on, const std::string& type,
                                      std::function<void(platform::events::Event&)> fn, int priority) {
    Listener l;
    // No object stands for the scrollbar itself. That is noted as a flag, while other objects are
    // held weakly so that listening does not keep them alive.
    if (!on) {
        l.id = addEventListener(type, std::move(fn), false, priority);
        l.self = true;
        return l;
    }
    l.on = on;
    l.id = on->addEventListener(type, std::move(fn), false, priority);
    return l;
}

void Scrollbar::unlisten(Listener& l) {
    // An id of 0 marks a listener that was never set or is already off, which makes repeated calls
    // harmless.
    if (!l.id) return;
    if (l.self)
        removeEventListener(l.id);
    else if (auto on = l.on.lock())
        on->removeEventListener(l.id);
    l.id = 0;
    l.on.reset();
}

void Scrollbar::setValue(double ratio) {
    _value = ratio * _upperValue;
    _ratio = ratio;
    // Listeners run before the callers move the handle, so they should read the value and not the
    // handle's position.
    dispatchEvent(std::make_shared<platform::events::Event>(CHANGE));
}

void Scrollbar::drawDragMc(double length) {
    if (_dragMc) _dragMc->setHeight(length);
}

void Scrollbar::drawScrollBase(double length) {
    if (_scrollBase) _scrollBase->setHeight(length);
}

void Scrollbar::showPosition() {
    double upH = _upBtn ? _upBtn->height() : 0, downH = _downBtn ? _downBtn->height() : 0;
    // The handle takes the pivot value's share of the track: a pivot of 100 in an upper value of
    // 400 gives 0.25, so 40 of a 160 track. At a share of 1 or more, or with no upper value, the
    // handle is hidden.
    double r = _upperValue > 0 ? _pivotValue / _upperValue : 1;
    if (_dragMc) _dragMc->setVisible(false);
    if (r < 1 && _dragMc) {
        _dragMc->setVisible(true);
        _dragMcHeight = r * _maxDragVal;
        drawDragMc(_dragMcHeight);
        // One arrow click is worth 5 units of handle travel: 400 / (160 - 40) * 5 is about 16.7.
        _btnUpdateVal = _upperValue / (_maxDragVal - _dragMcHeight) * 5;
        _dragRange.height = std::round(_totHeight - _dragMcHeight - upH - downH);
    }
    moveHandle();
    updateButtons();
}

void Scrollbar::moveHandle() {
    if (!handleShown() || _upperValue <= 0) return;
    // With a range starting at 20 and 120 of travel, a value of 200 out of 400 puts the handle at
    // 80.
    _dragMc->setY(_dragRange.y + _value / _upperValue * (_maxDragVal - _dragMcHeight));
}

void Scrollbar::updateButtons() {
    bool shown = handleShown();
    UIUtils::enableDisplay(_upBtn, shown && _value > 0);
    UIUtils::enableDisplay(_downBtn, shown && _value < _upperValue);
}

void Scrollbar::setUpperValue(double upperValue) {
    _upperValue = upperValue;
    showPosition();
    // A value past the new end is pulled back to it, which also sends CHANGE, and the handle is
    // then placed anew.
    if (_value > _upperValue) {
        setValue(1);
        showPosition();
    }
}

void Scrollbar::setValueRatio(double ratio) {
    // Expects a ratio from 0 to 1, as it is not clamped here.
    setValue(ratio);
    moveHandle();
    updateButtons();
}

// One arrow click (direction -1 up, 1 down), or `clicks` of them for the wheel.
void Scrollbar::step(double clicks) {
    if (!handleShown() || _upperValue <= 0) return;
    double target = (_value + _btnUpdateVal * clicks) / _upperValue;
    // Moving one way can only overrun the end on that side, so one bound is enough for each
    // direction.
    setValue(clicks < 0 ? std::max(0.0, target) : std::min(1.0, target));
    moveHandle();
    updateButtons();
}

void Scrollbar::onWheel(platform::events::Event& event) {
    auto* wheel = dynamic_cast<MouseWheelEvent*>(&event);
    // Wheel events bubble, so without this a turn over a scrollbar lying inside its wheel target
    // would scroll twice.
    event.stopImmediatePropagation();
    if (!wheel || !handleShown() || wheel->delta == 0) return;
    // A delta of 1 counts as four arrow clicks, or 20 units of handle travel. A positive delta
    // scrolls up and so becomes a negative step.
    double n = std::abs(wheel->delta) * 4;
    step(wheel->delta > 0 ? -n : n);
}

DisplayObjectPtr Scrollbar::pointerSurface(const DisplayObjectPtr& object) const {
    // Listening on the stage lets a drag go on when the pointer leaves the object; off the stage,
    // the object itself has to do.
    if (object && object->stage()) return object->stage()->shared_from_this();
    return object;
}

void Scrollbar::listenPointer(const DisplayObjectPtr& surface, std::function<void(double, double)> move) {
    endPointer();
    if (!surface) return;
    _pointerSurface = surface;
    // Stops the objects on the surface from reacting to the pointer during the drag; endPointer
    // turns them on again.
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(surface)) container->setMouseChildren(false);
    _pointerMove = listen(surface, MouseEvent::MOUSE_MOVE, [move](platform::events::Event& e) {
        if (auto* m = dynamic_cast<MouseEvent*>(&e)) move(m->stageX, m->stageY);
    });
    _pointerUp = listen(surface, MouseEvent::MOUSE_UP, [this](platform::events::Event&) { endPointer(); });
}

void Scrollbar::endPointer() {
    if (auto surface = _pointerSurface.lock()) {
        if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(surface))
            container->setMouseChildren(true);
    }
    _pointerSurface.reset();
    unlisten(_pointerMove);
    unlisten(_pointerUp);
    // Forgotten so that the next swipe does not measure from where this one ended.
    _secondarySourceMousePos.reset();
}

void Scrollbar::startDrag(platform::events::Event& event) {
    event.stopImmediatePropagation();
    auto* press = dynamic_cast<MouseEvent*>(&event);
    if (!press || !_dragMc) return;
    // Remembers where the handle was gripped, so that it does not jump to the pointer: pressed at
    // 90 with the handle at 80, it stays 10 above the pointer.
    _dragOffset = globalToLocal({press->stageX, press->stageY}).y - _dragMc->y();
    listenPointer(pointerSurface(_dragMc), [this](double sx, double sy) {
        double y = globalToLocal({sx, sy}).y - _dragOffset;
        y = std::clamp(y, _dragRange.y, _dragRange.y + _dragRange.height);
        _dragMc->setY(y);
        double ratio = _dragRange.height > 0 ? std::clamp((y - _dragRange.y) / _dragRange.height, 0.0, 1.0) : 0;
        // The value moves in whole percents while the handle follows the pointer exactly. At 90,
        // in a range of 120 from 20, the ratio 0.583 becomes 0.58. Calling moveHandle here would
        // make the handle snap to those steps.
        setValue(std::round(ratio * 100) / 100);
        updateButtons();
    });
}

void Scrollbar::setSecondarySourceForSwipe(const DisplayObjectPtr& source, std::optional<Rectangle> rect) {
    // A new source replaces the earlier one, and a null source just ends swiping by press.
    unlisten(_swipePress);
    _secondarySource = source;
    if (!source) return;
    // The default area is the source's size at this moment; later growth does not change it.
    _secondarySourceRect = rect.value_or(Rectangle{0, 0, source->width(), source->height()});
    _swipePress = listen(
        source, MouseEvent::MOUSE_DOWN, [this](auto& e) { startSwipe(e); }, 10);
}

// Dragging down scrolls towards the top by the dragged share of the reference area.
void Scrollbar::startSwipe(platform::events::Event& event) {
    event.stopImmediatePropagation();
    auto* press = dynamic_cast<MouseEvent*>(&event);
    if (!press || !_secondarySource) return;
    auto source = _secondarySource;
    listenPointer(pointerSurface(source), [this, source](double sx, double sy) {
        Point now = source->globalToLocal({sx, sy});
        if (_secondarySourceMousePos && _secondarySourceRect.height > 0) {
            // In an area 300 high, a move of 30 down gives 0.1, taking a ratio of 0.5 to 0.4. Each
            // move counts from the previous one, not from the press.
            double d = (now.y - _secondarySourceMousePos->y) / _secondarySourceRect.height;
            setValue(std::clamp(_ratio - d, 0.0, 1.0));
            moveHandle();
            updateButtons();
        }
        _secondarySourceMousePos = now;
    });
    // Has to follow listenPointer, which clears this position through endPointer.
    _secondarySourceMousePos = source->globalToLocal({press->stageX, press->stageY});
}

void Scrollbar::cleanUp() {
    // Comes first so that a drag still running gives the surface's children their mouse input
    // back.
    endPointer();
    for (auto& l : _listeners)
        unlisten(l);
    _listeners.clear();
    unlisten(_swipePress);
    _mouseWheelTarget.reset();
    _dragMc.reset();
    _upBtn.reset();
    _downBtn.reset();
    FlashSprite::cleanUp();
}

}  // namespace core
