#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform::display {

// A display object with an ordered list of children (index 0 is drawn first).
class DisplayObjectContainer : public DisplayObject {
public:
    // Adding a child that has a parent moves it. Adding the container itself or one of its
    // ancestors is refused (null result).
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, std::size_t index);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChildAt(std::size_t index);
    DisplayObjectPtr getChildAt(std::size_t index) const;
    DisplayObjectPtr getChildByName(std::string_view name) const;
    // -1 when the object is not a child of this container.
    int getChildIndex(const DisplayObject* child) const;
    std::size_t numChildren() const { return children_.size(); }
    // True for the container itself and every descendant.
    bool contains(const DisplayObject* object) const;
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

protected:
    void setStageRecursive(Stage* stage) override;

private:
    static void collectSubtree(const DisplayObjectPtr& root, std::vector<DisplayObjectPtr>& out);
    static void notifyEach(const std::vector<DisplayObjectPtr>& nodes, const char* type);

    std::vector<DisplayObjectPtr> children_;
};

}  // namespace platform::display
