#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/BitmapFilter.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/events/EventDispatcher.h"

namespace platform::display {

class DamageJournal;
class DisplayObject;
class DisplayObjectContainer;
class Stage;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// A node of the classic display list: transform, alpha, visibility, mask, filters and colour
// transform; events dispatched on it go through a capture phase down its ancestors and, when
// they bubble, back up. Always held through std::shared_ptr.
class DisplayObject : public events::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const;
    // The topmost ancestor (the object itself when it has no parent).
    const DisplayObject* root() const;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    // Degrees, kept in -180..180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Any of place, scale, rotation and alpha at once: the same as setting each in turn, with the
    // change noted once.
    struct Pose {
        std::optional<double> x{}, y{}, scaleX{}, scaleY{}, rotation{}, alpha{};
    };
    void applyPose(const Pose& pose);

    // Size of the bounds in the parent's space; setting it changes the scale.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    // Local space to the topmost ancestor's space (the stage's when on stage).
    Matrix concatenatedMatrix() const;

    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    const std::vector<BitmapFilterPtr>& filters() const { return filters_; }
    void setFilters(std::vector<BitmapFilterPtr> filters);
    const DisplayObjectPtr& mask() const { return mask_; }
    void setMask(DisplayObjectPtr mask);
    bool isMask() const { return maskedBy_ != nullptr; }

    // Keeps the object and its children as one raster between changes; the picture stays the same
    // but for rounding where translucent parts overlap.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v);

    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // Containers (sprites, clips, the stage), without a cast.
    bool isContainer() const { return isContainer_; }
    // Objects that can be the target of mouse events (sprites, text fields, buttons).
    virtual bool isInteractive() const { return false; }

    // Bounds of the object and its children in the space of `space` (null: its own space).
    Rectangle getBounds(const DisplayObject* space) const;
    Rectangle getRect(const DisplayObject* space) const { return getBounds(space); }
    bool hitTestPoint(double globalX, double globalY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    double mouseX() const;
    double mouseY() const;

    bool dispatchEvent(const events::EventPtr& event) override;
    // Whether the object or one of its ancestors listens for the type: an event nobody on the
    // path hears need not be made.
    bool heardOnPath(std::string_view type) const;

    // Drawing and hit-test hooks: the object's own content in its local space, children apart.
    virtual Rectangle contentBounds() const { return {}; }
    // Where the own content puts down pixels: its bounds, empty when it shows nothing at all.
    virtual Rectangle paintedContentBounds() const { return contentBounds(); }
    virtual void drawContent(cairo_t*, bool /*smoothing*/) const {}
    virtual bool hitTestContent(double /*localX*/, double /*localY*/) const { return false; }
    // What is drawn over the own content, bottom to top.
    virtual const std::vector<DisplayObjectPtr>& renderChildren() const;

    // Tests the point (in this object's local space) against its shape, children included.
    bool hitTestLocal(const Point& local) const;
    // Bounds of the object and its children with `toSpace` applied to its local space.
    Rectangle boundsUnder(const Matrix& toSpace) const;

    // Unique for the object's life (the order of creation).
    std::uint64_t serial() const { return serial_; }
    // Change stamps, unique across all objects: the own drawing, and anything drawn in the subtree
    // (the mask included).
    std::uint64_t contentVersion() const { return contentVersion_; }
    std::uint64_t treeVersion() const { return treeVersion_; }
    // What draws this object: its parent, or the button that shows it as a state.
    DisplayObject* renderParent() const;
    // Whole pixels that the object and its visible subtree may touch with `toDevice` applied,
    // filter reach included; empty when it is hidden or a mask. Kept until something in the
    // subtree changes or the matrix differs.
    Rectangle paintBounds(const Matrix& toDevice) const;

protected:
    // The object's own drawing changed.
    void invalidate();
    // A frame of the stage's clock; clips advance their timeline here.
    virtual void advanceFrame() {}
    virtual void runFrameScripts() {}
    // Makes the stage's frames reach the object (clips); listening for ENTER_FRAME does as well.
    void takeFrames();
    void listenerAdded(const std::string& type) override;

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    friend class Graphics;
    friend class BitmapData;
    friend class SimpleButton;
    void setParent(DisplayObjectContainer* parent);
    void transformChanged();
    void markWorldDirty();
    // Records the area the object covered (its filtered ancestors' reach included) in its stage's
    // journal, lists the object for its new area, and stamps it and everything that draws it.
    // `self` false: only the object's place, alpha or visibility changed, which its own cached
    // group does not hold.
    void noteDamage(bool content, bool self = true);
    // The stage at the top of what draws the object, or null.
    const Stage* renderStage() const;
    // Records, once per journal, where the object showed: `parts` (device rectangles) as its
    // ancestors let them show, and lists the object for its new area.
    void noteShown(DamageJournal& journal, std::span<const Rectangle> parts);

    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool cacheAsBitmap_ = false;
    // Once set, the stage's frames look at the object; most objects never need them.
    bool framed_ = false;
    // Set by the stage and by containers: what the hot paths ask instead of a cast.
    bool isStage_ = false;
    bool isContainer_ = false;
    ColorTransform colorTransform_;
    std::vector<BitmapFilterPtr> filters_;
    DisplayObjectPtr mask_;
    DisplayObject* maskedBy_ = nullptr;
    DisplayObject* renderOwner_ = nullptr;
    std::uint64_t serial_;
    std::uint64_t contentVersion_, treeVersion_;
    std::uint64_t notedStamp_ = 0;
    mutable Matrix matrix_, concat_;
    mutable bool matrixDirty_ = true, worldDirty_ = true;
    mutable Rectangle paintBounds_;
    mutable Matrix paintMatrix_;
    mutable bool boundsDirty_ = true;
};

}  // namespace platform::display
