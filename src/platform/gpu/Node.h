#pragma once

#include <memory>
#include <string>

#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/events/EventDispatcher.h"

namespace platform::gpu {

class Container;
class Stage;
class Node;
using NodePtr = std::shared_ptr<Node>;

// A node of the GPU scene graph (drawn beneath the classic display list). Events dispatched on a
// node bubble up its ancestors when they bubble; there is no capture phase.
class Node : public events::EventDispatcher, public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    ~Node() override = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    Container* parent() const { return parent_; }
    Stage* stage() const;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v), setScaleY(v); }
    // Radians, kept in -pi..pi.
    double rotation() const { return rotation_; }
    void setRotation(double radians);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    display::Matrix transformationMatrix() const;
    display::Matrix concatenatedMatrix() const;
    display::Point localToGlobal(const display::Point& p) const;
    display::Point globalToLocal(const display::Point& p) const;
    // Bounds in the space of `space` (null: the node's own space).
    display::Rectangle getBounds(const Node* space) const;
    double width() const;
    double height() const;

    // The topmost visible, touchable node at the local point, or null.
    virtual Node* hitTest(const display::Point& local);
    virtual display::Rectangle localBounds() const { return {}; }

    void removeFromParent(bool dispose = false);
    // Drops every listener; containers dispose their children too.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    bool dispatchEvent(const events::EventPtr& event) override;

private:
    friend class Container;
    std::string name_;
    Container* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, touchable_ = true, useHandCursor_ = false, disposed_ = false;
    mutable display::Matrix matrix_;
    mutable bool matrixDirty_ = true;
};

}  // namespace platform::gpu
