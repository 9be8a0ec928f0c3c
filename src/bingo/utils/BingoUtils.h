#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/FbProfilePic.h"
#include "core/view/FlashSprite.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/value/Value.h"

namespace bingo {

// Stateless helpers shared by the game's views and commands.
class BingoUtils {
public:
    BingoUtils() = delete;

    // The art scale of the layout table (1 or 2).
    static double artScale() { return UILayout::getNum(UILayoutKeys::OVERALL_SCALE); }

    // Positions written in 1x units, scaled to the current art; the list has one entry per
    // argument, in order.
    template <typename... N>
    static std::array<double, sizeof...(N)> getPosList(N... values) {
        const double scale = artScale();
        return {static_cast<double>(values) * scale...};
    }

    // One dot per cell of a pattern; cells are numbered column by column (column * rows + row).
    // colours[i] colours the i-th dot where given, else colour does.
    static std::shared_ptr<core::FlashSprite> createPatten(const std::vector<int>& cells, double radius, double dx,
                                                           double dy, int rows, std::uint32_t colour,
                                                           const std::vector<std::uint32_t>& colours = {});

    // Writes the bar's "txt" child from format ("%val%" and "%max%") and slides its "msk" child
    // so that the bar looks filled from min to value; a null bar is left alone.
    static void setProgressBar(platform::display::DisplayObjectContainer* bar, double min, double max, double value,
                               const std::string& format = "%val%/%max%");

    // A picture holder returned at once; the picture loaded from url joins it when it arrives
    // (inside a grey rounded frame when addBg). Failed loads leave the holder as it is.
    static std::shared_ptr<FbProfilePic> loadProfilePic(const std::string& url, double width, double height,
                                                        bool addBg = true);

    // The guest face, side by side, that stands for a player without a picture (under a picture
    // still loading or that never loads); null when the layout has no guest art.
    static platform::display::DisplayObjectPtr guestPic(double side);

    // An almost invisible rectangle over target's bounds, added to parent, to take the mouse there.
    static std::shared_ptr<core::FlashSprite> addDisplayOverlay(platform::display::DisplayObjectContainer& parent,
                                                                const platform::display::DisplayObject& target);

    // Marks the button's up, over and down states to be cached as bitmaps.
    static std::shared_ptr<platform::display::SimpleButton>
    cacheButtonBg(std::shared_ptr<platform::display::SimpleButton> button);
    // Marks the parts "raster_1", "raster_2"... of every child but the first to be cached as bitmaps.
    static std::shared_ptr<platform::display::DisplayObjectContainer>
    cacheSprites(std::shared_ptr<platform::display::DisplayObjectContainer> sprite);

    // Logs the record's type and name (or its text) and sends it whole to the register-log
    // endpoint (device build) or to the page.
    static void logAnalytics(const platform::Value& record);
};

}  // namespace bingo
