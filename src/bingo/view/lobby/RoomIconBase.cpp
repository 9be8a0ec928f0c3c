#include "bingo/view/lobby/RoomIconBase.h"

#include "core/classes/gamesettings/GameSettingsXMLBase.h"

namespace bingo {

using platform::Value;

RoomIconBase::RoomIconBase(std::string roomId, std::shared_ptr<platform::events::EventDispatcher> contextDispatcher)
    : _roomId(std::move(roomId)),
      _contextDispatcher(std::move(contextDispatcher)) {}

bool RoomIconBase::isLocked(const Value& room, int level) {
    const int unlockLevel = room.get("unk_lvl").toInt();
    return unlockLevel < 0 || unlockLevel > level;
}

void RoomIconBase::addRoomInfo(const core::GameSettingsXMLBase& settings, int level) {
    const Value room = settings.getRoomBySFSId(_roomId);
    _settingsRoomId = room.get("id").toString();
    _unlockLevel = room.get("unk_lvl").toInt();
    _unlocked = !isLocked(room, level);
    const Value asset = settings.getAssetById(room.get(_unlocked ? "lby_icn_unl_id" : "lby_icn_lck_id").toString());
    _iconPath = asset.isNullish() ? std::string() : settings.getAbsUrl(asset.get("res_url").toString());
}

void RoomIconBase::cleanUp() {
    _contextDispatcher.reset();
    BingoView::cleanUp();
}

}  // namespace bingo
