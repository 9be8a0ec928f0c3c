#pragma once

#include <vector>

#include "platform/gpu/Node.h"

namespace platform::gpu {

// A GPU node with children (index 0 drawn first).
class Container : public Node {
public:
    NodePtr addChild(const NodePtr& child) { return addChildAt(child, numChildren()); }
    // Refuses null, itself and its own ancestors; moves a child that has another parent.
    NodePtr addChildAt(const NodePtr& child, int index);
    NodePtr removeChild(const NodePtr& child, bool dispose = false) { return removeChild(child.get(), dispose); }
    NodePtr removeChild(Node* child, bool dispose = false);
    NodePtr removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);
    NodePtr getChildAt(int index) const;
    NodePtr getChildByName(const std::string& name) const;
    int getChildIndex(const Node* child) const;
    int numChildren() const { return static_cast<int>(children_.size()); }
    bool contains(const Node* node) const;
    const std::vector<NodePtr>& children() const { return children_; }

    Node* hitTest(const display::Point& local) override;
    void dispose() override;

private:
    std::vector<NodePtr> children_;
};

}  // namespace platform::gpu
