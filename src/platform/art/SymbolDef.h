#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/art/ArtNode.h"

namespace platform::art {

enum class SymbolKind { Sprite, MovieClip, SimpleButton, Bitmap };

// A symbol of an art library: what creating it by its linkage name builds.
struct SymbolDef {
    std::string name;
    SymbolKind kind = SymbolKind::Sprite;
    // MovieClip: frame count and labels (label, 1-based frame) in frame order.
    int frames = 1;
    std::vector<std::pair<std::string, int>> labels;
    // MovieClip: names of child clips that stop where they are whenever frame 1 is entered.
    std::vector<std::string> stops;
    // Sprite and MovieClip children, bottom-most first. A symbol without children is drawn as
    // a box of width x height carrying its name.
    std::vector<ArtNode> children;
    double width = 100, height = 100;
    // SimpleButton states; a missing state falls back to "up", the hit area to the up state.
    std::vector<ArtNode> up, over, down, hit;
    // Bitmap: the picture (an image node) of width x height.
    ArtNode bitmap;
};

}  // namespace platform::art
