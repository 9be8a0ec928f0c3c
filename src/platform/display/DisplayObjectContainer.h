#pragma once

#include "platform/display/DisplayObject.h"

namespace platform::display {

// A display object with an ordered list of children (index 0 at the bottom).
class DisplayObjectContainer : public DisplayObject {
public:
    // Adding a child that is already elsewhere moves it; adding an ancestor or itself is refused
    // (null returned). An index outside 0..numChildren is refused too.
    DisplayObjectPtr addChild(const DisplayObjectPtr& child);
    DisplayObjectPtr addChildAt(const DisplayObjectPtr& child, int index);
    // Null when the object is not a child.
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren(int begin = 0, int end = 0x7FFFFFFF);
    DisplayObjectPtr getChildAt(int index) const;
    DisplayObjectPtr getChildByName(const std::string& name) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObjectPtr& child) const { return indexOf(child.get()); }
    int getChildIndex(const DisplayObject* child) const { return indexOf(child); }
    void setChildIndex(const DisplayObjectPtr& child, int index);
    void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
    void swapChildrenAt(int a, int b);
    int numChildren() const { return static_cast<int>(children_.size()); }
    // True for the object itself and any descendant.
    bool contains(const DisplayObjectPtr& object) const { return contains(object.get()); }
    bool contains(const DisplayObject* object) const;
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    bool isInteractive() const override { return true; }
    const std::vector<DisplayObjectPtr>& renderChildren() const override { return children_; }

private:
    int indexOf(const DisplayObject* child) const;
    void detachAt(int index);

    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
};

}  // namespace platform::display
