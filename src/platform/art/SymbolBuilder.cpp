#include "platform/art/SymbolBuilder.h"

#include "platform/art/ClassSpace.h"
#include "platform/display/Sprite.h"

namespace platform::art {

display::DisplayObjectPtr SymbolBuilder::build(const SymbolDef& symbol) const {
    auto sprite = std::make_shared<display::Sprite>();
    addChildren(*sprite, symbol.children);
    return sprite;
}

display::DisplayObjectPtr SymbolBuilder::node(const ArtNode& n) const {
    display::DisplayObjectPtr out;
    if (n.kind == ArtNode::Kind::Instance && space_ && depth_ < kMaxDepth) {
        if (auto cls = space_->getDefinition(n.symbol)) {
            out = SymbolBuilder(cls->library(), space_, depth_ + 1).build(cls->definition());
        }
    }
    if (!out) {
        auto sprite = std::make_shared<display::Sprite>();
        addChildren(*sprite, n.children);
        out = sprite;
    }
    out->setName(n.name);
    return out;
}

void SymbolBuilder::addChildren(display::DisplayObjectContainer& parent,
                                const std::vector<ArtNode>& nodes) const {
    for (const ArtNode& n : nodes) parent.addChild(node(n));
}

}  // namespace platform::art
