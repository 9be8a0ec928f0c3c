#pragma once

#include <memory>

#include "bingo/view/lobby/RoomIconBase.h"
#include "core/view/gpu/GpuSprite.h"

namespace bingo {

// One entry of the carousel's ring with its GPU display: a placeholder until the room's picture
// has loaded, then the picture, a little larger than the placeholder and centred on it, with the
// room's entry price in its top left corner.
class RoomIconData : public RoomIconBase {
public:
    static constexpr int PLACEHOLDER_WIDTH = 330;
    static constexpr int PLACEHOLDER_HEIGHT = 247;
    static constexpr double PICTURE_SCALE = 1.4;

    using RoomIconBase::RoomIconBase;

    // Made, and its picture asked for, on the first read.
    const std::shared_ptr<core::GpuSprite>& display();
    bool hasDisplay() const { return static_cast<bool>(_display); }
    bool pictureShown() const { return _pictureShown; }
    const std::shared_ptr<platform::gpu::Node>& priceTag() const { return _priceTag; }
    // Puts a loaded picture (any display object) in place of the placeholder.
    void pictureArrived(const platform::Value& asset);

    void cleanUp() override;

private:
    std::shared_ptr<core::GpuSprite> _display;
    std::shared_ptr<platform::gpu::Node> _placeholder;
    std::shared_ptr<platform::gpu::Node> _priceTag;
    bool _pictureShown = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo
