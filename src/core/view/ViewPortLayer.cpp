/*
 * Creates the four anchors and adds them as the layer's first children, so views added later are
 * drawn above them.
 */
#include "core/view/ViewPortLayer.h"

namespace core {

ViewPortLayer::ViewPortLayer()
    : top(std::make_shared<FlashSprite>()),
      right(std::make_shared<FlashSprite>()),
      bottom(std::make_shared<FlashSprite>()),
      left(std::make_shared<FlashSprite>()) {
    addChild(top);
    addChild(right);
    addChild(bottom);
    addChild(left);
}

}  // namespace core
