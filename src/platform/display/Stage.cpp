#include "platform/display/Stage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/display/ButtonLook.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/display/LiveObjects.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

namespace platform::display {

namespace {

struct Hit {
    bool hit = false;
    DisplayObject* target = nullptr;  // null: the hit goes to an interactive ancestor
};

bool takesMouse(const DisplayObject& o) {
    return o.isInteractive() && o.mouseEnabled();
}

// What a hit test asks about: the pointer on the stage, and the move of the pressed look, which
// the test takes back.
struct Probe {
    Point global;
    ButtonLook::Moved moved;
};

Matrix placedMatrix(const DisplayObject& object, const Probe& probe) {
    Matrix m = object.matrix();
    if (&object == probe.moved.button) m.ty -= probe.moved.dy;
    return m;
}

// The pointer in the object's space with the pressed button where the program put it.
Point placedPointer(const DisplayObject& object, const Probe& probe) {
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (o == probe.moved.button && o->parent()) {
            // What lies under the pointer, the button as placed, shows dy lower.
            const Point inParent = o->parent()->globalToLocal(probe.global);
            return object.globalToLocal(o->parent()->localToGlobal({inParent.x, inParent.y + probe.moved.dy}));
        }
    return object.globalToLocal(probe.global);
}

Hit pick(DisplayObject& object, const Point& local, const Probe& probe) {
    if (!object.visible() || object.isMask()) return {};
    // Taking no mouse and keeping it from its children, a container lets the pointer through to
    // what lies beneath it, as an overlay of flying pieces over a card must.
    if (auto* closed = dynamic_cast<DisplayObjectContainer*>(&object);
        closed && !closed->mouseEnabled() && !closed->mouseChildren())
        return {};
    if (object.mask()) {
        const auto& m = object.mask();
        if (!m->hitTestLocal(placedPointer(*m, probe))) return {};
    }
    DisplayObject* self = takesMouse(object) ? &object : nullptr;
    if (auto* button = dynamic_cast<SimpleButton*>(&object))
        return button->hitsPointer(local) ? Hit{true, self} : Hit{};
    if (auto* sprite = dynamic_cast<Sprite*>(&object); sprite && sprite->hitArea()) {
        const auto& area = sprite->hitArea();
        bool hit = area->hitTestLocal(placedPointer(*area, probe));
        return hit ? Hit{true, self} : Hit{};
    }
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    const auto& children = object.renderChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        if (!child) continue;
        Hit h = pick(*child, placedMatrix(*child, probe).inverted().transformPoint(local), probe);
        if (!h.hit) continue;
        if (container && !container->mouseChildren()) return {true, self};
        return h.target ? h : Hit{true, self};
    }
    if (object.hitTestContent(local.x, local.y)) return {true, self};
    return {};
}

}  // namespace

Stage::Stage(int width, int height) : width_(width), height_(height) {
    isStage_ = true;
}

Stage::~Stage() {
    // What the children note while they are let go must not reach a journal that is gone.
    isStage_ = false;
}

void Stage::setSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    invalidate();
    dispatchEvent(std::make_shared<events::Event>(DisplayEvent::RESIZE));
}

void Stage::setFrameRate(double fps) {
    if (!(fps > 0) || fps == frameRate_) return;
    frameRate_ = fps;
    if (frameRateListener_) frameRateListener_(fps);
}

void Stage::setColor(std::uint32_t rgb) {
    color_ = rgb & 0xFFFFFF;
    invalidate();
}

void Stage::setDisplayState(StageDisplayState state) {
    if (state == displayState_) return;
    displayState_ = state;
    dispatchEvent(std::make_shared<events::Event>(DisplayEvent::FULLSCREEN));
}

void Stage::broadcast(const char* type) {
    std::vector<std::shared_ptr<DisplayObject>> targets;
    LiveObjects::forEach([&](DisplayObject* object) {
        if (object->hasEventListener(type))
            if (auto alive = object->weak_from_this().lock()) targets.push_back(std::move(alive));
    });
    for (const auto& t : targets)
        t->dispatchEvent(std::make_shared<events::Event>(type));
}

Stage::Tick* Stage::ticking_ = nullptr;

void Stage::framedDuringTick(DisplayObject& object) {
    // One made during the frame is not asked before the next frame, listening or not.
    if (!ticking_ || object.serial() > ticking_->lastSerial) return;
    if (auto alive = object.weak_from_this().lock()) ticking_->late.push_back(std::move(alive));
}

void Stage::tickFrame() {
    // Only clips and objects that have listened for ENTER_FRAME have anything to do in a frame;
    // the others are passed over without being held.
    std::vector<std::shared_ptr<DisplayObject>> all;
    LiveObjects::forEachFramed([&](DisplayObject* object) {
        if (auto alive = object->weak_from_this().lock()) all.push_back(std::move(alive));
    });
    Tick tick{LiveObjects::lastSerial(), {}};
    struct Current {
        Tick* outer;
        ~Current() { ticking_ = outer; }
    } current{std::exchange(ticking_, &tick)};
    for (const auto& o : all)
        o->advanceFrame();
    // Made once: every framed object is asked, most of them idle. One that starts listening
    // meanwhile is asked in its place in the order, unless that has been passed.
    const std::string enterFrame = DisplayEvent::ENTER_FRAME;
    std::uint64_t passed = 0;
    for (std::size_t next = 0;;) {
        std::erase_if(tick.late, [&](const DisplayObjectPtr& o) { return o->serial() <= passed; });
        auto late = std::min_element(tick.late.begin(), tick.late.end(),
                                     [](const auto& a, const auto& b) { return a->serial() < b->serial(); });
        DisplayObject* o = nullptr;
        if (next < all.size() && (late == tick.late.end() || all[next]->serial() < (*late)->serial()))
            o = all[next++].get();
        else if (late != tick.late.end())
            o = late->get();
        else
            break;
        passed = o->serial();
        if (o->hasEventListener(enterFrame))
            o->dispatchEvent(std::make_shared<events::Event>(DisplayEvent::ENTER_FRAME));
    }
    for (const auto& o : all)
        o->runFrameScripts();
}

void Stage::setActive(bool active) {
    broadcast(active ? DisplayEvent::ACTIVATE : DisplayEvent::DEACTIVATE);
}

DisplayObject* Stage::objectUnderPoint(double x, double y) {
    Hit h = pick(*this, globalToLocal({x, y}), Probe{{x, y}, ButtonLook::moved()});
    return h.target ? h.target : this;
}

void Stage::dispatchPointer(DisplayObject* target, const std::string& mouseType, const char* touchType) {
    auto keep = target->weak_from_this().lock();
    // Where the program put the target, as the hit test that found it saw it.
    Point local = placedPointer(*target, Probe{{mouseX_, mouseY_}, ButtonLook::moved()});
    target->dispatchEvent(
        std::make_shared<MouseEvent>(mouseType, true, local.x, local.y, mouseX_, mouseY_, buttonDown_));
    if (touchType)
        target->dispatchEvent(std::make_shared<TouchEvent>(touchType, 0, local.x, local.y, mouseX_, mouseY_));
}

void Stage::updateOver(DisplayObject* target) {
    auto old = overTarget_.lock();
    if (old.get() == target) return;
    std::vector<DisplayObject*> oldChain, newChain;
    for (DisplayObject* o = old.get(); o; o = o->parent())
        oldChain.push_back(o);
    for (DisplayObject* o = target; o; o = o->parent())
        newChain.push_back(o);
    auto in = [](const std::vector<DisplayObject*>& v, DisplayObject* o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    auto keepNew = target->weak_from_this().lock();
    if (old && old->stage() == this) {
        old->dispatchEvent(
            std::make_shared<MouseEvent>(MouseEvent::MOUSE_OUT, true, 0, 0, mouseX_, mouseY_, buttonDown_, target));
        for (DisplayObject* o : oldChain)
            if (!in(newChain, o))
                o->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::ROLL_OUT, false, 0, 0, mouseX_, mouseY_,
                                                              buttonDown_, target));
    }
    overTarget_ = keepNew;
    target->dispatchEvent(
        std::make_shared<MouseEvent>(MouseEvent::MOUSE_OVER, true, 0, 0, mouseX_, mouseY_, buttonDown_, old.get()));
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!in(oldChain, *it))
            (*it)->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::ROLL_OVER, false, 0, 0, mouseX_, mouseY_,
                                                              buttonDown_, old.get()));
}

void Stage::handleMouseDown(double x, double y) {
    mouseX_ = x;
    mouseY_ = y;
    buttonDown_ = true;
    DisplayObject* target = objectUnderPoint(x, y);
    updateOver(target);
    downTarget_ = target->weak_from_this();
    KeyboardFocus::pressed(target);
    // The pressed look moves the button; a handler of the press (a drag taking its grip) reads
    // the button's own place first.
    auto keep = target->weak_from_this().lock();
    dispatchPointer(target, MouseEvent::MOUSE_DOWN, TouchEvent::TOUCH_BEGIN);
    ButtonLook::press(target);
}

void Stage::handleMouseMove(double x, double y) {
    mouseX_ = x;
    mouseY_ = y;
    DisplayObject* target = objectUnderPoint(x, y);
    updateOver(target);
    ButtonLook::pointer(target, buttonDown_);
    dispatchPointer(target, MouseEvent::MOUSE_MOVE, buttonDown_ ? TouchEvent::TOUCH_MOVE : nullptr);
}

void Stage::handleMouseUp(double x, double y) {
    mouseX_ = x;
    mouseY_ = y;
    buttonDown_ = false;
    DisplayObject* target = objectUnderPoint(x, y);
    auto keep = target->weak_from_this().lock();
    updateOver(target);
    ButtonLook::release(target);
    dispatchPointer(target, MouseEvent::MOUSE_UP, TouchEvent::TOUCH_END);
    auto down = downTarget_.lock();
    downTarget_.reset();
    if (down && down.get() == target) dispatchPointer(target, MouseEvent::CLICK, TouchEvent::TOUCH_TAP);
    // A release away from the pressed button lets that button show its up state again.
    if (down && down.get() != target && dynamic_cast<SimpleButton*>(down.get()))
        down->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::MOUSE_UP, false, 0, 0, x, y, false));
}

bool Stage::pointerOverButton() const {
    for (DisplayObject* o = overTarget_.lock().get(); o; o = o->parent()) {
        if (auto* b = dynamic_cast<SimpleButton*>(o)) return b->enabled() && b->useHandCursor();
        if (auto* s = dynamic_cast<Sprite*>(o); s && s->buttonMode()) return s->useHandCursor();
    }
    return false;
}

}  // namespace platform::display
