#pragma once

#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/display/BitmapData.h"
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
        : library_(library),
          space_(space),
          depth_(depth) {}

    display::DisplayObjectPtr build(const SymbolDef& symbol) const;

private:
    display::DisplayObjectPtr node(const ArtNode& node) const;
    display::DisplayObjectPtr shape(const ArtNode& node) const;
    display::DisplayObjectPtr text(const ArtNode& node) const;
    display::DisplayObjectPtr image(const ArtNode& node) const;
    display::DisplayObjectPtr state(const std::vector<ArtNode>& nodes, const std::string& name, double width,
                                    double height) const;
    void addChildren(display::DisplayObjectContainer& parent, const std::vector<ArtNode>& nodes) const;
    // A box of the given size with the name in small text: what a part that draws nothing shows.
    static void addPlaceholder(display::DisplayObjectContainer& parent, const std::string& name, double width,
                               double height);
    display::BitmapDataPtr picture(const std::string& src) const;

    const ArtLibrary& library_;
    const ClassSpace* space_;
    int depth_;
};

}  // namespace platform::art
