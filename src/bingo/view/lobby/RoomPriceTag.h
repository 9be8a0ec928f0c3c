#pragma once

#include "platform/display/BitmapData.h"

namespace bingo {

// The entry price a room tile shows in its corner: a dark pill with a chip and the chips one card
// costs, drawn once into a bitmap for the GPU layer.
class RoomPriceTag {
public:
    // Sizes for the art scale 1; the tile's art scale multiplies them.
    static constexpr double HEIGHT = 34;
    static constexpr double TEXT_SIZE = 20;
    static constexpr double MARGIN = 10;

    static platform::display::BitmapDataPtr draw(int price, int scale);
};

}  // namespace bingo
