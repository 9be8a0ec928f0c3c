/*
 * Moves the scrolled content along with the bar: the setters only store the geometry, and the next
 * position change applies it.
 */
#include "bingo/view/BingoScrollbar.h"

#include <algorithm>

namespace bingo {

void BingoScrollbar::setAutoUpdateForList(const platform::display::DisplayObjectPtr& sprite, double top,
                                          ListLength list, double itemHeight, double offset) {
    _sprite = sprite;
    _top = top;
    _list = std::move(list);
    _itemHeight = itemHeight;
    _offset = offset;
}

void BingoScrollbar::setAutoUpdateForSprite(const platform::display::DisplayObjectPtr& sprite, double top,
                                            double offset) {
    _sprite = sprite;
    _top = top;
    _offset = offset;
}

void BingoScrollbar::setValue(double ratio) {
    core::Scrollbar::setValue(ratio);
    if (!_sprite) return;
    const double content =
        _list ? static_cast<double>(_list()) * _itemHeight : std::max(_sprite->height(), _upperValue);
    // With top 100, 10 items of height 50, no offset and a pivot of 200, ratio 0 gives y = 100 and
    // ratio 1 gives 100 - (500 - 200) = -200.
    _sprite->setY(_top - (content + _offset - _pivotValue) * ratio);
}

void BingoScrollbar::cleanUp() {
    _sprite = nullptr;
    _list = nullptr;
    core::Scrollbar::cleanUp();
}

}  // namespace bingo
