#pragma once

#include <functional>
#include <memory>

#include "core/view/scrollbar/Scrollbar.h"

namespace bingo {

// The game's scroll bar: the framework's bar that also moves the scrolled content whenever its
// position changes. In list mode the content's height is the list's length times the item
// height, read at every change; in sprite mode it is the larger of the sprite's height and the
// upper value. The owner masks the content; the bar only sets its y.
class BingoScrollbar : public core::Scrollbar {
public:
    using ListLength = std::function<std::size_t()>;

    BingoScrollbar(const std::shared_ptr<platform::display::DisplayObjectContainer>& display,
                   platform::display::DisplayObjectPtr wheelTarget, double trackHeight, double visibleSize,
                   double upperValue = 0)
        : core::Scrollbar(display, std::move(wheelTarget), trackHeight, visibleSize, upperValue) {}

    void setAutoUpdateForList(const platform::display::DisplayObjectPtr& sprite, double top, ListLength list,
                              double itemHeight, double offset = 0);
    // Leaves a list set earlier, and with it list mode.
    void setAutoUpdateForSprite(const platform::display::DisplayObjectPtr& sprite, double top, double offset = 0);
    void cleanUp() override;

protected:
    void setValue(double ratio) override;

private:
    platform::display::DisplayObjectPtr _sprite;
    double _top = 0;
    ListLength _list;
    double _itemHeight = 0;
    double _offset = 0;
};

}  // namespace bingo
