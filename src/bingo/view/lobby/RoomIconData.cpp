/*
 * Builds a room tile on first use and swaps its grey placeholder for the real picture once the
 * load answers. display() assembles the sprite, then dispatches a load request whose callback
 * leads to pictureArrived. addRoomInfo has to run before the first display() call, because the
 * price and the icon path are read just that once. cleanUp drops the token that the callback
 * checks.
 */
#include "bingo/view/lobby/RoomIconData.h"

#include <cmath>
#include <exception>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/view/lobby/RoomPriceTag.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/utils/Guard.h"
#include "core/view/gpu/GpuImage.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace bingo {

using platform::Value;

namespace {

// The layout's scale is cut to a whole number of at least 1, so 2.7 gives 2 and 0.5 gives 1.
int artScale() {
    const int s = static_cast<int>(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
    return s < 1 ? 1 : s;
}

}  // namespace

const std::shared_ptr<core::GpuSprite>& RoomIconData::display() {
    if (_display) return _display;
    _display = std::make_shared<core::GpuSprite>();
    // Values 2 and 3 of the row are the position; a shorter row leaves the sprite where it was
    // created.
    if (auto row = UILayout::getValues(UILayoutKeys::LOBBY_MENU_GPU); row && row->size() >= 4) {
        _display->setX((*row)[2]);
        _display->setY((*row)[3]);
    }
    const int s = artScale();
    auto grey = std::make_shared<platform::display::BitmapData>(PLACEHOLDER_WIDTH * s, PLACEHOLDER_HEIGHT * s, true,
                                                                0xCC666666);
    _placeholder = std::make_shared<core::GpuImage>(grey);
    _display->addChild(_placeholder);
    if (_entryPrice > 0) {
        // In the corner of the picture, which overhangs the placeholder by a fifth on each side.
        _priceTag = std::make_shared<core::GpuImage>(RoomPriceTag::draw(_entryPrice, s));
        // Down the tile at scale 1, a fifth of 247 is 49.4, floored to 49, and the doubled margin
        // is 20, so the tag's y is -29.
        const double overhang = (PICTURE_SCALE - 1) / 2;
        _priceTag->setX(-std::floor(overhang * PLACEHOLDER_WIDTH * s) + RoomPriceTag::MARGIN * 2 * s);
        _priceTag->setY(-std::floor(overhang * PLACEHOLDER_HEIGHT * s) + RoomPriceTag::MARGIN * 2 * s);
        _display->addChild(_priceTag);
    }
    // The request goes out last: if the answer comes back during the dispatch, pictureArrived
    // already finds _display and the placeholder in place.
    if (_contextDispatcher && !_iconPath.empty()) {
        // The callback holds a bare this, so it tests the token first; after cleanUp or
        // destruction the token has expired and the answer is dropped.
        std::weak_ptr<int> alive = _alive;
        _contextDispatcher->dispatchEvent(std::make_shared<core::LoadAssetEvent>(
            core::LoadAssetEvent::LOAD_BY_URL, std::make_shared<core::AssetLoadEventVO>(_iconPath),
            platform::Callback([this, alive](const Value& asset) {
                if (!alive.expired()) pictureArrived(asset);
            })));
    }
    return _display;
}

void RoomIconData::pictureArrived(const Value& asset) {
    auto object = platform::art::DisplayHandle::unwrap(asset);
    if (!object || !_display) return;
    platform::display::BitmapDataPtr bitmap;
    if (auto picture = std::dynamic_pointer_cast<platform::display::Bitmap>(object)) {
        bitmap = picture->bitmapData();
    } else {
        const auto bounds = object->getBounds(object.get());
        // Art smaller than one pixel either way cannot fill a bitmap, so the placeholder stays.
        if (bounds.width < 1 || bounds.height < 1) return;
        bitmap = std::make_shared<platform::display::BitmapData>(static_cast<int>(std::ceil(bounds.width)),
                                                                 static_cast<int>(std::ceil(bounds.height)), true, 0);
        bitmap->draw(*object);
    }
    if (!bitmap) return;
    if (_placeholder) {
        _placeholder->removeFromParent(true);
        _placeholder.reset();
    }
    auto image = std::make_shared<core::GpuImage>(bitmap, nullptr, false);
    // Index 0 puts the picture beneath the price tag, which is already a child.
    _display->addChildAt(image, 0);
    // On a failure the picture keeps its own size.
    core::Guard::logged([&] {
        // At scale 1 the picture is stretched to 462 by 346 whatever its own size, then moved by
        // -66 and -49 to centre it on the 330 by 247 placeholder.
        const int s = artScale();
        const int w = PLACEHOLDER_WIDTH * s, h = PLACEHOLDER_HEIGHT * s;
        const double width = std::round(PICTURE_SCALE * w), height = std::round(PICTURE_SCALE * h);
        image->setScaleX(width / bitmap->width());
        image->setScaleY(height / bitmap->height());
        image->setX(-std::floor((width - w) / 2));
        image->setY(-std::floor((height - h) / 2));
    });
    _pictureShown = true;
}

void RoomIconData::cleanUp() {
    // The token goes first, so an answer that arrives while the display is being torn down is
    // ignored.
    _alive.reset();
    if (_display) {
        _display->cleanUp();
        _display.reset();
    }
    _placeholder.reset();
    _priceTag.reset();
    RoomIconBase::cleanUp();
}

}  // namespace bingo
