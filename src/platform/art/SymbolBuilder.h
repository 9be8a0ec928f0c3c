#pragma once

#include "platform/art/ArtLibrary.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform::art {

class ClassSpace;

// Builds the display objects of a symbol from its definition. Instances of other symbols are
// looked up in the class space; a chain of instances deeper than kMaxDepth (a symbol that holds
// itself) ends in a placeholder.
class SymbolBuilder {
public:
    static constexpr int kMaxDepth = 24;

    SymbolBuilder(const ArtLibrary& library, const ClassSpace* space, int depth = 0)
        : library_(library), space_(space), depth_(depth) {}

    display::DisplayObjectPtr build(const SymbolDef& symbol) const;

private:
    display::DisplayObjectPtr node(const ArtNode& node) const;
    void addChildren(display::DisplayObjectContainer& parent, const std::vector<ArtNode>& nodes) const;

    const ArtLibrary& library_;
    const ClassSpace* space_;
    int depth_;
};

}  // namespace platform::art
