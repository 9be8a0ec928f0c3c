/*
 * Keeps an ordered list of children in step with their parent pointers: the list shares ownership
 * of the children, while parent_ is a plain pointer set on insertion and cleared on removal. All
 * changes to the list go through addChildAt and removeChildAt.
 */
#include "platform/gpu/Container.h"

#include <algorithm>

namespace platform::gpu {

NodePtr Container::addChildAt(const NodePtr& child, int index) {
    if (!child || child.get() == this) return nullptr;
    // A cycle would make walks up the parents, such as contains and Node::stage, endless.
    if (auto* c = dynamic_cast<Container*>(child.get()); c && c->contains(this)) return nullptr;
    // `child` may refer to a slot of the very list that is changed below, so an own pointer is
    // taken first.
    NodePtr keep = child;
    if (child->parent_ == this) {
        int from = getChildIndex(child.get());
        children_.erase(children_.begin() + from);
    } else if (child->parent_) {
        child->parent_->removeChild(child.get());
    }
    // Clamped after the detach, because a move within this container shortens the list: with 3
    // children, moving one to index 3 puts it at 2, the end.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
    keep->parent_ = this;
    return keep;
}

NodePtr Container::removeChild(Node* child, bool dispose) {
    int i = getChildIndex(child);
    return i < 0 ? nullptr : removeChildAt(i, dispose);
}

NodePtr Container::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    NodePtr child = children_[index];
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    if (dispose) child->dispose();
    return child;
}

void Container::removeChildren(bool dispose) {
    while (!children_.empty())
        removeChildAt(numChildren() - 1, dispose);
}

NodePtr Container::getChildAt(int index) const {
    return index < 0 || index >= numChildren() ? nullptr : children_[index];
}

NodePtr Container::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int Container::getChildIndex(const Node* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

bool Container::contains(const Node* node) const {
    for (const Node* n = node; n; n = n->parent())
        if (n == this) return true;
    return false;
}

Node* Container::hitTest(const display::Point& local) {
    if (!visible() || !touchable()) return nullptr;
    // Goes from the last child, drawn on top, to the first. The inverse matrix takes the point
    // into the child's space: an unscaled child at x 10 sees 15 as 5.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        NodePtr child = *it;
        if (Node* hit = child->hitTest(child->transformationMatrix().inverted().transformPoint(local))) return hit;
    }
    // The container never returns itself, so an empty one yields null.
    return nullptr;
}

void Container::dispose() {
    // Works on a copy, so a child's dispose may change the list. The children stay attached.
    std::vector<NodePtr> snapshot = children_;
    for (auto& c : snapshot)
        c->dispose();
    Node::dispose();
}

}  // namespace platform::gpu
