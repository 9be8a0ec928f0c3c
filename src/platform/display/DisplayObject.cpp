#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/display/DisplayEvent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/LiveObjects.h"
#include "platform/display/ShownArea.h"
#include "platform/display/Stage.h"

namespace platform::display {

namespace {

const std::vector<DisplayObjectPtr> noChildren;

// Device pixels a cached group may cover to be noted for a change inside it.
constexpr double NOTED_GROUP_AREA = 256 * 256;

std::uint64_t nextVersion() {
    static std::uint64_t version = 0;
    return ++version;
}

}  // namespace

DisplayObject::DisplayObject()
    : serial_(LiveObjects::add(this)),
      contentVersion_(nextVersion()),
      treeVersion_(contentVersion_) {}

DisplayObject::~DisplayObject() {
    LiveObjects::remove(serial_);
    if (mask_) {
        // Masking nothing any more, the mask shows where it stands.
        mask_->maskedBy_ = nullptr;
        mask_->noteDamage(false);
    }
}

void DisplayObject::takeFrames() {
    if (framed_) return;
    framed_ = true;
    LiveObjects::markFramed(serial_);
}

void DisplayObject::listenerAdded(const std::string& type) {
    if (framed_ || type != DisplayEvent::ENTER_FRAME) return;
    takeFrames();
    Stage::framedDuringTick(*this);
}

DisplayObject* DisplayObject::renderParent() const {
    if (parent_) return parent_;
    return renderOwner_;
}

void DisplayObject::invalidate() {
    noteDamage(true);
}

void DisplayObject::noteDamage(bool content, bool self) {
    // A mask that masks one of its own ancestors' masks must not loop.
    static int depth = 0;
    if (depth > 8) return;
    ++depth;
    std::uint64_t v = nextVersion();
    if (content) contentVersion_ = v;
    const DisplayObject* top = this;
    // A change inside a small group kept as one picture shows within the group's area: the group
    // is noted once for all the parts that change in it (the pieces of an animation frame). A
    // large group is not: its area would be repainted for a small part of it; nor a masked part,
    // whose mask decides where it shows.
    DisplayObject* noted = this;
    const bool mayBeGrouped = !mask_ && !maskedBy_;
    for (DisplayObject* o = this; o; o = o->renderParent()) {
        if (o != this || self) o->treeVersion_ = v;
        o->boundsDirty_ = true;
        if (o->maskedBy_) o->maskedBy_->noteDamage(false);
        if (mayBeGrouped && noted == this && o != this && o->cacheAsBitmap_ &&
            o->paintBounds_.width * o->paintBounds_.height <= NOTED_GROUP_AREA)
            noted = o;
        top = o;
    }
    if (top->isStage_) noted->noteShown(static_cast<const Stage*>(top)->journal(), {&noted->paintBounds_, 1});
    --depth;
}

const Stage* DisplayObject::renderStage() const {
    const DisplayObject* top = this;
    for (const DisplayObject* o = this; o; o = o->renderParent())
        top = o;
    return top->isStage_ ? static_cast<const Stage*>(top) : nullptr;
}

void DisplayObject::noteShown(DamageJournal& journal, std::span<const Rectangle> parts) {
    // The old area stays as it was drawn until the next frame: once per journal is enough.
    if (notedStamp_ == journal.stamp()) return;
    notedStamp_ = journal.stamp();
    for (const Rectangle& part : parts)
        if (Rectangle shown = ShownArea::throughAncestors(*this, part); !shown.isEmpty())
            journal.addRect(shown, serial_);
    journal.addObject(weak_from_this());
}

void DisplayObject::setParent(DisplayObjectContainer* parent) {
    parent_ = parent;
    markWorldDirty();
}

void DisplayObject::transformChanged() {
    matrixDirty_ = true;
    markWorldDirty();
    noteDamage(false, false);
}

void DisplayObject::markWorldDirty() {
    // The whole subtree is visited, not only the part not yet marked: a mask in it moves with it,
    // and what it masks must be redrawn even when that lies elsewhere.
    worldDirty_ = true;
    if (maskedBy_) maskedBy_->noteDamage(false);
    for (const auto& child : renderChildren())
        if (child && child->parent_ == this) child->markWorldDirty();
}

Rectangle DisplayObject::paintBounds(const Matrix& toDevice) const {
    if (!boundsDirty_ && paintMatrix_ == toDevice) return paintBounds_;
    Rectangle r;
    if (visible_ && !isMask()) {
        Rectangle own = paintedContentBounds();
        if (!own.isEmpty()) r = toDevice.transformRect(own);
        for (const auto& child : renderChildren())
            if (child) r = r.unite(child->paintBounds(child->matrix().concat(toDevice)));
        int pad = ShownArea::reach(filters_);
        // One pixel more for hairlines and antialiased edges that straddle the bounds.
        if (!r.isEmpty()) r = ShownArea::wholePixels(r).inflated(pad + 1, pad + 1);
        // Nothing shows outside the mask.
        if (mask_ && !r.isEmpty()) r = r.intersection(ShownArea::ofMask(*mask_));
    }
    paintBounds_ = r;
    paintMatrix_ = toDevice;
    boundsDirty_ = false;
    return r;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = root();
    return top->isStage_ ? const_cast<Stage*>(static_cast<const Stage*>(top)) : nullptr;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* top = this;
    while (top->parent_)
        top = top->parent_;
    return top;
}

void DisplayObject::setX(double v) {
    if (v == x_ || std::isnan(v)) return;
    x_ = v;
    transformChanged();
}

void DisplayObject::setY(double v) {
    if (v == y_ || std::isnan(v)) return;
    y_ = v;
    transformChanged();
}

void DisplayObject::setScaleX(double v) {
    if (v == scaleX_ || std::isnan(v)) return;
    scaleX_ = v;
    transformChanged();
}

void DisplayObject::setScaleY(double v) {
    if (v == scaleY_ || std::isnan(v)) return;
    scaleY_ = v;
    transformChanged();
}

void DisplayObject::setRotation(double degrees) {
    if (std::isnan(degrees)) return;
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    if (r == rotation_) return;
    rotation_ = r;
    transformChanged();
}

void DisplayObject::setAlpha(double v) {
    if (v == alpha_ || std::isnan(v)) return;
    alpha_ = v;
    noteDamage(false, false);
}

void DisplayObject::applyPose(const Pose& pose) {
    bool moved = false;
    const auto take = [&moved](const std::optional<double>& v, double& field) {
        if (!v || *v == field || std::isnan(*v)) return;
        field = *v;
        moved = true;
    };
    take(pose.x, x_);
    take(pose.y, y_);
    take(pose.scaleX, scaleX_);
    take(pose.scaleY, scaleY_);
    if (pose.rotation && !std::isnan(*pose.rotation)) {
        double r = std::fmod(*pose.rotation, 360.0);
        if (r > 180) r -= 360;
        if (r < -180) r += 360;
        if (r != rotation_) {
            rotation_ = r;
            moved = true;
        }
    }
    const bool faded = pose.alpha && *pose.alpha != alpha_ && !std::isnan(*pose.alpha);
    if (faded) alpha_ = *pose.alpha;
    // A move notes all a fade does.
    if (moved)
        transformChanged();
    else if (faded)
        noteDamage(false, false);
}

void DisplayObject::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    noteDamage(false, false);
}

Matrix DisplayObject::matrix() const {
    if (matrixDirty_) {
        double rad = rotation_ * std::numbers::pi / 180.0;
        double cs = rotation_ == 0 ? 1 : std::cos(rad), sn = rotation_ == 0 ? 0 : std::sin(rad);
        matrix_ = {scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, x_, y_};
        matrixDirty_ = false;
    }
    return matrix_;
}

void DisplayObject::setMatrix(const Matrix& m) {
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    if (m.a * m.d - m.b * m.c < 0) scaleY_ = -scaleY_;
    rotation_ = (m.a == 0 && m.b == 0) ? 0 : std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    transformChanged();
}

Matrix DisplayObject::concatenatedMatrix() const {
    if (worldDirty_) {
        concat_ = parent_ ? matrix().concat(parent_->concatenatedMatrix()) : matrix();
        worldDirty_ = false;
    }
    return concat_;
}

double DisplayObject::width() const {
    return getBounds(parent_).width;
}

double DisplayObject::height() const {
    return getBounds(parent_).height;
}

void DisplayObject::setWidth(double w) {
    double current = boundsUnder(Matrix{}).width;
    if (current == 0 || std::isnan(w)) return;
    setScaleX(w / current * (scaleX_ < 0 ? -1 : 1));
}

void DisplayObject::setHeight(double h) {
    double current = boundsUnder(Matrix{}).height;
    if (current == 0 || std::isnan(h)) return;
    setScaleY(h / current * (scaleY_ < 0 ? -1 : 1));
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    colorTransform_ = ct;
    noteDamage(false);
}

void DisplayObject::setCacheAsBitmap(bool v) {
    if (v == cacheAsBitmap_) return;
    cacheAsBitmap_ = v;
    // Drawn as one raster its translucent parts round differently where they overlap.
    noteDamage(false);
}

void DisplayObject::setFilters(std::vector<BitmapFilterPtr> filters) {
    filters_.clear();
    for (auto& f : filters)
        if (f) filters_.push_back(f->clone());
    // The reach may have shrunk: the old area goes into the journal before the new filters apply.
    noteDamage(false);
}

void DisplayObject::setMask(DisplayObjectPtr mask) {
    // An object masks one other at most: the one it masked before goes unmasked.
    if (mask && mask->maskedBy_ && mask->maskedBy_ != this) {
        DisplayObject* before = mask->maskedBy_;
        before->noteDamage(false);
        mask->maskedBy_ = nullptr;
        before->mask_.reset();
    }
    if (mask_) {
        mask_->maskedBy_ = nullptr;
        mask_->noteDamage(false);
    }
    mask_ = std::move(mask);
    if (mask_) mask_->maskedBy_ = this;
    if (mask_) mask_->noteDamage(false);
    noteDamage(false);
}

const std::vector<DisplayObjectPtr>& DisplayObject::renderChildren() const {
    return noChildren;
}

Rectangle DisplayObject::boundsUnder(const Matrix& toSpace) const {
    Rectangle r;
    Rectangle own = contentBounds();
    if (!own.isEmpty()) r = toSpace.transformRect(own);
    for (const auto& child : renderChildren())
        if (child && !child->isMask()) r = r.unite(child->boundsUnder(child->matrix().concat(toSpace)));
    return r;
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix toSpace;
    if (space != this) {
        toSpace = concatenatedMatrix();
        if (space) toSpace = toSpace.concat(space->concatenatedMatrix().inverted());
    }
    Rectangle r = boundsUnder(toSpace);
    if (r.isEmpty() && r.width == 0 && r.height == 0) {
        Point origin = toSpace.transformPoint({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    return r;
}

Point DisplayObject::localToGlobal(const Point& p) const {
    return concatenatedMatrix().transformPoint(p);
}

Point DisplayObject::globalToLocal(const Point& p) const {
    return concatenatedMatrix().inverted().transformPoint(p);
}

double DisplayObject::mouseX() const {
    Stage* s = stage();
    return s ? globalToLocal({s->mouseX(), s->mouseY()}).x : 0;
}

double DisplayObject::mouseY() const {
    Stage* s = stage();
    return s ? globalToLocal({s->mouseX(), s->mouseY()}).y : 0;
}

bool DisplayObject::hitTestLocal(const Point& local) const {
    if (mask_) {
        Point maskLocal = mask_->globalToLocal(localToGlobal(local));
        if (!mask_->hitTestLocal(maskLocal)) return false;
    }
    if (hitTestContent(local.x, local.y)) return true;
    for (const auto& child : renderChildren()) {
        if (!child || !child->visible_ || child->isMask()) continue;
        if (child->hitTestLocal(child->matrix().inverted().transformPoint(local))) return true;
    }
    return false;
}

bool DisplayObject::hitTestPoint(double globalX, double globalY, bool shapeFlag) const {
    if (!shapeFlag) return getBounds(root()).contains(globalX, globalY);
    return hitTestLocal(globalToLocal({globalX, globalY}));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(root()).intersects(other.getBounds(other.root()));
}

bool DisplayObject::heardOnPath(std::string_view type) const {
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (p->hasEventListener(type)) return true;
    return false;
}

bool DisplayObject::dispatchEvent(const events::EventPtr& event) {
    if (!event) return false;
    // Nobody on the path listens (as for most stage notices to the parts of new art): nothing to
    // hold or to call.
    if (!heardOnPath(event->type())) {
        beginDispatch(*event, this);
        endDispatch(*event);
        return true;
    }
    // Hold the whole path so that listeners that rearrange the tree cannot free a node under us
    // (a node still under construction has no owner yet and is simply not held).
    std::vector<DisplayObject*> chain;
    std::vector<DisplayObjectPtr> holders;
    for (DisplayObject* p = parent_; p; p = p->parent_) {
        chain.push_back(p);
        if (auto held = p->weak_from_this().lock()) holders.push_back(std::move(held));
    }
    auto keepAlive = weak_from_this().lock();
    beginDispatch(*event, this);
    for (auto it = chain.rbegin(); it != chain.rend() && !event->isPropagationStopped(); ++it)
        (*it)->invokeListeners(*event, events::EventPhase::Capturing, *it);
    if (!event->isPropagationStopped()) invokeListeners(*event, events::EventPhase::AtTarget, this);
    if (event->bubbles())
        for (auto it = chain.begin(); it != chain.end() && !event->isPropagationStopped(); ++it)
            (*it)->invokeListeners(*event, events::EventPhase::Bubbling, *it);
    endDispatch(*event);
    return !event->isDefaultPrevented();
}

}  // namespace platform::display
