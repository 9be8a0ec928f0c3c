#pragma once

#include <memory>

#include "core/view/FlashSprite.h"

namespace core {

// One of the viewport's eight layers, with four anchors (empty sprites) that full-screen
// adjustment moves to the real screen edges.
class ViewPortLayer : public FlashSprite {
public:
    ViewPortLayer();

    const std::shared_ptr<FlashSprite> top;
    const std::shared_ptr<FlashSprite> right;
    const std::shared_ptr<FlashSprite> bottom;
    const std::shared_ptr<FlashSprite> left;
};

}  // namespace core
