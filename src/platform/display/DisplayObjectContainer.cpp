/*
 * Keeps a container's ordered child list in step with parent pointers, damage notes and events.
 * Adding inserts the child first and announces it afterwards; removing announces first, while the
 * child is still attached, and detaches it last. Listeners run in the middle of both and may
 * rearrange the tree, so positions and parents are looked up again after them. Bad indexes and
 * refused moves give null or change nothing.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/display/DamageJournal.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Stage.h"

namespace platform::display {

DisplayObjectContainer::~DisplayObjectContainer() {
    // A child held elsewhere outlives the container, and its raw parent pointer would dangle. No
    // events are sent here.
    for (const auto& child : children_)
        child->setParent(nullptr);
    // The base destructor runs next; code asking isContainer() from then on must not cast to the
    // part already destroyed.
    isContainer_ = false;
}

namespace {

// Beyond this many parts a removed container notes its whole area.
constexpr std::size_t REMOVED_PARTS = 16;

void collectSubtree(const DisplayObjectPtr& root, std::vector<DisplayObjectPtr>& out) {
    out.push_back(root);
    if (root->isContainer())
        for (const auto& c : static_cast<const DisplayObjectContainer&>(*root).children())
            collectSubtree(c, out);
}

bool subtreeListens(const DisplayObject& object, std::string_view type) {
    if (object.hasEventListener(type)) return true;
    if (object.isContainer())
        for (const auto& c : static_cast<const DisplayObjectContainer&>(object).children())
            if (subtreeListens(*c, type)) return true;
    return false;
}

// ADDED_TO_STAGE / REMOVED_FROM_STAGE to the object and every descendant, parents first; nodes
// that an earlier listener took off the stage (or put on it) meanwhile are skipped. When nobody
// in the subtree or above it listens (most art), there is nobody to tell.
void announceStage(const DisplayObjectPtr& object, const char* type, bool onStage) {
    // Listeners above count too, because the capture phase passes through the ancestors.
    if (!subtreeListens(*object, type) && !object->heardOnPath(type)) return;
    std::vector<DisplayObjectPtr> nodes;
    // The list owns its nodes, so listeners may change child lists without freeing a node or
    // upsetting the walk.
    collectSubtree(object, nodes);
    for (const auto& node : nodes)
        if ((node->stage() != nullptr) == onStage && node->heardOnPath(type))
            node->dispatchEvent(std::make_shared<events::Event>(type));
}

}  // namespace

int DisplayObjectContainer::indexOf(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

// True for the container itself, false for null.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

DisplayObjectPtr DisplayObjectContainer::addChild(const DisplayObjectPtr& child) {
    std::size_t at = numChildren();
    // A child already here moves to the top: with three children the target is 2, the last valid
    // index, not 3.
    if (child && child->parent() == this) --at;
    return addChildAt(child, at);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, std::size_t index) {
    if (!child) return nullptr;
    // Adding the container itself or one of its ancestors would close a loop, and walks up the
    // parents would not end.
    for (const DisplayObject* p = this; p; p = p->parent())
        if (p == child.get()) return nullptr;
    if (child->parent() == this) {
        if (index >= numChildren()) return nullptr;
        setChildIndex(child, index);
        return child;
    }
    if (index > numChildren()) return nullptr;
    // `child` may refer to the old parent's own list slot, which the removal erases.
    DisplayObjectPtr keep = child;
    if (child->parent()) child->parent()->removeChild(child);
    // Listeners told of the removal may have shortened this list.
    index = std::min(index, numChildren());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->setParent(this);
    // Comes after setParent, since the walk up must pass through the new parent to reach its
    // stage.
    keep->noteDamage(false, false);
    if (keep->heardOnPath(DisplayEvent::ADDED))
        keep->dispatchEvent(std::make_shared<events::Event>(DisplayEvent::ADDED, true));
    // An ADDED listener may have moved the child away again.
    if (keep->parent() == this && stage()) announceStage(keep, DisplayEvent::ADDED_TO_STAGE, true);
    return keep;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) {
    return removeChild(child.get());
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = indexOf(child);
    return i < 0 ? nullptr : removeChildAt(static_cast<std::size_t>(i));
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(std::size_t index) {
    if (index >= numChildren()) return nullptr;
    // Keeps the child alive through the listeners and the erase.
    DisplayObjectPtr child = children_[index];
    if (child->heardOnPath(DisplayEvent::REMOVED))
        child->dispatchEvent(std::make_shared<events::Event>(DisplayEvent::REMOVED, true));
    if (child->stage()) announceStage(child, DisplayEvent::REMOVED_FROM_STAGE, true);
    // Listeners may already have moved the child elsewhere.
    if (int now = indexOf(child.get()); now >= 0) {
        // What is taken away showed where its parts did: a plain container (no drawing, filters or
        // mask of its own) notes the areas of its children, as a blast notes its scattered
        // fragments rather than the square they span. Its own area is noted when there are many.
        const Stage* stage = child->renderStage();
        if (stage && child->notedStamp_ != stage->journal().stamp()) {
            std::vector<Rectangle> parts;
            // Gathers the areas into `parts`; false means there are too many, and the whole area
            // is noted instead.
            const auto shown = [&parts](const auto& self, const DisplayObject& o) -> bool {
                // Faded out to nothing, a part showed nothing; one faded out since the last frame
                // noted its area then.
                if (o.alpha_ == 0 && (o.colorTransform_.isIdentity() || o.colorTransform_.isAlphaOnly())) return true;
                if (o.paintedContentBounds().isEmpty() && o.filters_.empty() && !o.mask_ && !o.cacheAsBitmap_ &&
                    !o.renderChildren().empty()) {
                    for (const auto& c : o.renderChildren())
                        if (c && !self(self, *c)) return false;
                    return true;
                }
                // This is the area kept from the last time bounds were worked out, so it tells
                // where the part was, not where it would be now.
                if (o.paintBounds_.isEmpty()) return true;
                if (parts.size() >= REMOVED_PARTS) return false;
                parts.push_back(o.paintBounds_);
                return true;
            };
            // This marks the child as noted in the current journal, so noteDamage below still
            // stamps the ancestors but does not add the child's whole area.
            if (shown(shown, *child)) child->noteShown(stage->journal(), parts);
        }
        // Must precede the detaching, which cuts the way up to the ancestors and the stage.
        child->noteDamage(false, false);
        children_.erase(children_.begin() + now);
        child->setParent(nullptr);
    }
    return child;
}

void DisplayObjectContainer::removeChildren(std::size_t begin, std::size_t end) {
    if (children_.empty() || begin >= numChildren()) return;
    // `end` is inclusive. With five children, 1 to 9 becomes 1 to 4 and removes 4, 3, 2, 1; going
    // backwards keeps the lower indexes valid.
    end = std::min(end, numChildren() - 1);
    for (std::size_t i = end + 1; i-- > begin;)
        if (i < numChildren()) removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(std::size_t index) const {
    return index < numChildren() ? children_[index] : nullptr;
}

// Looks at direct children only; of several with the same name the lowest one wins.
DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, std::size_t index) {
    int from = indexOf(child.get());
    if (from < 0 || index >= numChildren() || static_cast<std::size_t>(from) == index) return;
    DisplayObjectPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    // The index counts after the erase, so it is the final position: moving A to 2 in A B C D
    // gives B C A D.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->noteDamage(false, false);
}

void DisplayObjectContainer::swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
    int ia = indexOf(a.get()), ib = indexOf(b.get());
    if (ia >= 0 && ib >= 0) swapChildrenAt(static_cast<std::size_t>(ia), static_cast<std::size_t>(ib));
}

void DisplayObjectContainer::swapChildrenAt(std::size_t a, std::size_t b) {
    if (a >= numChildren() || b >= numChildren() || a == b) return;
    std::swap(children_[a], children_[b]);
    children_[a]->noteDamage(false, false);
    children_[b]->noteDamage(false, false);
}

}  // namespace platform::display
