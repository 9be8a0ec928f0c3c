/*
 * Places a scene graph node and derives matrices, bounds and hit tests from that placement.
 * Setters of position, scale and rotation mark the local matrix stale and transformationMatrix
 * rebuilds it on the next read, while matrices up to the root are multiplied anew on each call. A
 * dispatch runs the node's own listeners, then those of its ancestors if the event bubbles.
 */
#include "platform/gpu/Node.h"

#include <cmath>
#include <numbers>

#include "platform/gpu/Container.h"
#include "platform/gpu/Stage.h"

namespace platform::gpu {

// Null when the topmost ancestor is not a Stage, as for a node not yet added to one.
Stage* Node::stage() const {
    const Node* top = this;
    while (top->parent_)
        top = top->parent_;
    return const_cast<Stage*>(dynamic_cast<const Stage*>(top));
}

void Node::setX(double v) {
    // NaN is refused because it would spread through the matrix into every point computed with it.
    if (v == x_ || std::isnan(v)) return;
    x_ = v;
    matrixDirty_ = true;
}

void Node::setY(double v) {
    if (v == y_ || std::isnan(v)) return;
    y_ = v;
    matrixDirty_ = true;
}

void Node::setScaleX(double v) {
    if (v == scaleX_ || std::isnan(v)) return;
    scaleX_ = v;
    matrixDirty_ = true;
}

void Node::setScaleY(double v) {
    if (v == scaleY_ || std::isnan(v)) return;
    scaleY_ = v;
    matrixDirty_ = true;
}

void Node::setRotation(double radians) {
    if (std::isnan(radians)) return;
    constexpr double pi = std::numbers::pi;
    // Whole turns are added or taken until the angle fits: 1.5 pi becomes -0.5 pi, while exactly
    // pi stays.
    while (radians < -pi)
        radians += 2 * pi;
    while (radians > pi)
        radians -= 2 * pi;
    rotation_ = radians;
    matrixDirty_ = true;
}

void Node::setAlpha(double v) {
    if (std::isnan(v)) return;
    alpha_ = v < 0 ? 0 : v > 1 ? 1 : v;
}

void Node::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
}

display::Matrix Node::transformationMatrix() const {
    if (matrixDirty_) {
        double cs = std::cos(rotation_), sn = std::sin(rotation_);
        // Scales first, then rotates, then moves: with scaleX 2 and a quarter turn, local (1, 0)
        // lands at (x, y + 2).
        matrix_ = {scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, x_, y_};
        matrixDirty_ = false;
    }
    return matrix_;
}

display::Matrix Node::concatenatedMatrix() const {
    display::Matrix m = transformationMatrix();
    for (const Node* p = parent_; p; p = p->parent_)
        m = m.concat(p->transformationMatrix());
    return m;
}

display::Point Node::localToGlobal(const display::Point& p) const {
    return concatenatedMatrix().transformPoint(p);
}

display::Point Node::globalToLocal(const display::Point& p) const {
    return concatenatedMatrix().inverted().transformPoint(p);
}

display::Rectangle Node::getBounds(const Node* space) const {
    display::Matrix toSpace;
    // A null space leaves the result in the root's coordinates, since only a given space is
    // divided out again.
    if (space != this) {
        toSpace = concatenatedMatrix();
        if (space) toSpace = toSpace.concat(space->concatenatedMatrix().inverted());
    }
    display::Rectangle r = toSpace.transformRect(localBounds());
    // Each child is measured straight in the target space, which gives a tighter box under
    // rotation than transforming a box of boxes. Invisible children count too.
    if (const auto* c = dynamic_cast<const Container*>(this))
        for (const auto& child : c->children()) {
            r = r.unite(child->getBounds(space));
        }
    return r;
}

// Measured in the parent's space, so the node's own scale and rotation count: an unrotated image
// 100 wide at scaleX 2 gives 200.
double Node::width() const {
    return getBounds(parent_).width;
}

double Node::height() const {
    return getBounds(parent_).height;
}

Node* Node::hitTest(const display::Point& local) {
    // Alpha plays no part, so a fully transparent node can still be hit.
    if (!visible_ || !touchable_) return nullptr;
    return localBounds().containsPoint(local) ? this : nullptr;
}

void Node::removeFromParent(bool dispose) {
    if (parent_)
        parent_->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

void Node::dispose() {
    removeAllEventListeners();
    disposed_ = true;
}

bool Node::dispatchEvent(const events::EventPtr& event) {
    if (!event) return false;
    // The path is fixed before any listener runs, so a listener that moves or removes a node does
    // not change who hears the event. The shared pointers in `holders` and `keep` hold the nodes
    // until the dispatch ends; a node that no shared_ptr owns is not held.
    std::vector<Node*> chain;
    std::vector<NodePtr> holders;
    for (Node* p = parent_; p; p = p->parent_) {
        chain.push_back(p);
        if (auto held = p->weak_from_this().lock()) holders.push_back(std::move(held));
    }
    auto keep = weak_from_this().lock();
    beginDispatch(*event, this);
    invokeListeners(*event, events::EventPhase::AtTarget, this);
    if (event->bubbles())
        for (Node* n : chain) {
            if (event->isPropagationStopped()) break;
            n->invokeListeners(*event, events::EventPhase::Bubbling, n);
        }
    endDispatch(*event);
    return !event->isDefaultPrevented();
}

}  // namespace platform::gpu
