#include "bingo/view/lobby/LobbyTypeIcon.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/utils/JsonHelpers.h"
#include "platform/art/ArtClass.h"
#include "platform/art/DisplayHandle.h"

namespace bingo {

using platform::Value;

bool LobbyTypeIcon::isUsable(const Value& record) {
    Value rooms = record.get("lobby_info");
    if (rooms.isString()) rooms = core::JsonHelpers::jsonObject(rooms.toString());
    return rooms.isContainer() && rooms.length() >= MIN_ROOMS;
}

LobbyTypeIcon::LobbyTypeIcon(const Value& record)
    : _record(record),
      _id(record.get("id").toString()),
      _type(record.get("type").toString()),
      _available(isUsable(record)),
      _holder(std::make_shared<core::FlashSprite>()) {
    if (auto row = UILayout::getValues(UILayoutKeys::LOBBY_ELEMENTS); row && row->size() >= 7) {
        const double side = (*row)[5], corner = (*row)[6];
        graphics().beginFill(0x000000, 0.5);
        graphics().drawRoundRect(0, 0, side, side, corner, corner);
        graphics().endFill();
        _holder->setX((*row)[3]);
        _holder->setY((*row)[4]);
    }
    addChild(_holder);
    // The tab takes the tap itself, never its art's: pressed, it shows 2 px lower, and a tap near
    // the edge of a part of the art would be pressed on one part and let go on another, which is
    // no click. A coming-soon tab's tap tells the player so.
    setMouseChildren(false);
}

void LobbyTypeIcon::init(const std::shared_ptr<BingoSettingsXML>&,
                         const std::shared_ptr<core::AssetsClassPool>& classPool) {
    if (!_available && classPool) {
        if (auto cls = classPool->getAsset(AssetsKeys::LOBBY_ROOM_TYPE_COMING_SOON)) {
            if (auto overlay = cls->create()) _holder->addChild(overlay);
        }
    }
    std::weak_ptr<int> alive = _alive;
    dispatchContextEvent(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_ASSET_ID,
        std::make_shared<core::LoadAssetByIdEventVO>(_record.get("icn_id").toString()),
        platform::Callback([this, alive](const Value& asset) {
            if (!alive.expired()) pictureArrived(asset);
        })));
}

void LobbyTypeIcon::pictureArrived(const Value& asset) {
    auto picture = platform::art::DisplayHandle::unwrap(asset);
    if (!picture) return;
    _holder->addChildAt(picture, 0);
    setMouseEnabled(true);
}

}  // namespace bingo
