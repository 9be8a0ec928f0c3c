#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/display/DisplayEvent.h"

namespace platform::display {

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    return addChildAt(std::move(child), children_.size());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, std::size_t index) {
    if (!child) return nullptr;
    for (DisplayObject* p = this; p; p = p->parent()) {
        if (p == child.get()) return nullptr;
    }
    if (auto* old = child->parent()) {
        if (old == this) {
            auto it = std::find(children_.begin(), children_.end(), child);
            children_.erase(it);
            children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), child);
            return child;
        }
        old->removeChild(child);
    }
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), child);
    child->parent_ = this;
    child->dispatchEvent(std::make_shared<events::Event>(DisplayEvent::ADDED, true));
    if (stage_ && child->parent() == this) {
        child->setStageRecursive(stage_);
        std::vector<DisplayObjectPtr> arrived;
        collectSubtree(child, arrived);
        notifyEach(arrived, DisplayEvent::ADDED_TO_STAGE);
    }
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) {
    if (!child) return nullptr;
    int index = getChildIndex(child.get());
    return index < 0 ? nullptr : removeChildAt(static_cast<std::size_t>(index));
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(std::size_t index) {
    if (index >= children_.size()) return nullptr;
    DisplayObjectPtr child = children_[index];
    child->dispatchEvent(std::make_shared<events::Event>(DisplayEvent::REMOVED, true));
    if (child->stage()) {
        std::vector<DisplayObjectPtr> leaving;
        collectSubtree(child, leaving);
        notifyEach(leaving, DisplayEvent::REMOVED_FROM_STAGE);
    }
    // Listeners may already have moved the child elsewhere.
    if (child->parent() == this) {
        children_.erase(std::find(children_.begin(), children_.end(), child));
        child->parent_ = nullptr;
        child->setStageRecursive(nullptr);
    }
    return child;
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* p = object; p; p = p->parent()) {
        if (p == this) return true;
    }
    return false;
}

void DisplayObjectContainer::setStageRecursive(Stage* stage) {
    stage_ = stage;
    for (auto& c : children_) c->setStageRecursive(stage);
}

void DisplayObjectContainer::collectSubtree(const DisplayObjectPtr& root, std::vector<DisplayObjectPtr>& out) {
    out.push_back(root);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(root.get())) {
        for (const auto& c : container->children_) collectSubtree(c, out);
    }
}

void DisplayObjectContainer::notifyEach(const std::vector<DisplayObjectPtr>& nodes, const char* type) {
    for (const auto& node : nodes) {
        // Skip nodes that an earlier listener took off the stage meanwhile.
        if (!node->stage()) continue;
        node->dispatchEvent(std::make_shared<events::Event>(type));
    }
}

}  // namespace platform::display
