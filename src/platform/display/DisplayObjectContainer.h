#pragma once

#include <cstddef>
#include <string_view>

#include "platform/display/DisplayObject.h"

namespace platform::display {

// A display object with an ordered list of children (index 0 is drawn first).
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() { isContainer_ = true; }
    // Children that outlive their container are left without a parent.
    ~DisplayObjectContainer() override;

    // Adding a child that is already elsewhere moves it; adding the container itself or one of its
    // ancestors is refused (null result), and so is an index beyond numChildren.
    DisplayObjectPtr addChild(const DisplayObjectPtr& child);
    DisplayObjectPtr addChildAt(const DisplayObjectPtr& child, std::size_t index);
    // Null when the object is not a child.
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(std::size_t index);
    // Removes the children from begin to end, both included.
    void removeChildren(std::size_t begin = 0, std::size_t end = SIZE_MAX);
    DisplayObjectPtr getChildAt(std::size_t index) const;
    DisplayObjectPtr getChildByName(std::string_view name) const;
    // -1 when the object is not a child of this container.
    int getChildIndex(const DisplayObjectPtr& child) const { return indexOf(child.get()); }
    int getChildIndex(const DisplayObject* child) const { return indexOf(child); }
    void setChildIndex(const DisplayObjectPtr& child, std::size_t index);
    void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
    void swapChildrenAt(std::size_t a, std::size_t b);
    std::size_t numChildren() const { return children_.size(); }
    // True for the container itself and every descendant.
    bool contains(const DisplayObjectPtr& object) const { return contains(object.get()); }
    bool contains(const DisplayObject* object) const;
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    bool isInteractive() const override { return true; }
    const std::vector<DisplayObjectPtr>& renderChildren() const override { return children_; }

private:
    int indexOf(const DisplayObject* child) const;

    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
};

}  // namespace platform::display
