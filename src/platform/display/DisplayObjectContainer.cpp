#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/display/DisplayEvent.h"
#include "platform/display/Stage.h"

namespace platform::display {

namespace {

// Sends ADDED_TO_STAGE / REMOVED_FROM_STAGE to the object and every descendant, parents first.
void announceStage(const DisplayObjectPtr& object, const char* type) {
    object->dispatchEvent(std::make_shared<events::Event>(type));
    auto* container = dynamic_cast<DisplayObjectContainer*>(object.get());
    if (!container) return;
    std::vector<DisplayObjectPtr> snapshot = container->children();
    for (const auto& child : snapshot)
        if (child->parent() == container) announceStage(child, type);
}

}  // namespace

int DisplayObjectContainer::indexOf(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

DisplayObjectPtr DisplayObjectContainer::addChild(const DisplayObjectPtr& child) {
    int at = numChildren();
    if (child && child->parent() == this) --at;
    return addChildAt(child, at);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, int index) {
    if (!child || child.get() == this) return nullptr;
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get()); asContainer && asContainer->contains(this))
        return nullptr;
    if (child->parent() == this) {
        if (index < 0 || index >= numChildren()) return nullptr;
        setChildIndex(child, index);
        return child;
    }
    if (index < 0 || index > numChildren()) return nullptr;
    DisplayObjectPtr keep = child;
    if (child->parent()) child->parent()->removeChild(child);
    index = std::min(index, numChildren());
    children_.insert(children_.begin() + index, keep);
    keep->setParent(this);
    invalidate();
    keep->dispatchEvent(std::make_shared<events::Event>(DisplayEvent::ADDED, true));
    if (keep->parent() == this && stage()) announceStage(keep, DisplayEvent::ADDED_TO_STAGE);
    return keep;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) {
    return removeChild(child.get());
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = indexOf(child);
    return i < 0 ? nullptr : removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectPtr child = children_[index];
    child->dispatchEvent(std::make_shared<events::Event>(DisplayEvent::REMOVED, true));
    if (stage()) announceStage(child, DisplayEvent::REMOVED_FROM_STAGE);
    int now = indexOf(child.get());
    if (now >= 0) detachAt(now);
    return child;
}

void DisplayObjectContainer::detachAt(int index) {
    children_[index]->setParent(nullptr);
    children_.erase(children_.begin() + index);
    invalidate();
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    end = std::min(end, numChildren() - 1);
    for (int i = end; i >= begin && i >= 0; --i)
        if (i < numChildren()) removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int index) {
    int from = indexOf(child.get());
    if (from < 0 || index < 0 || index >= numChildren() || from == index) return;
    DisplayObjectPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    invalidate();
}

void DisplayObjectContainer::swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
    swapChildrenAt(indexOf(a.get()), indexOf(b.get()));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren() || a == b) return;
    std::swap(children_[a], children_[b]);
    invalidate();
}

}  // namespace platform::display
