/*
 * Fills in one room's lobby data from the settings document, looked up by the game-server id given
 * at construction. Until addRoomInfo has run, the getters report a locked room with no picture and
 * a price of 0.
 */
#include "bingo/view/lobby/RoomIconBase.h"

#include <algorithm>
#include <vector>

#include "core/classes/gamesettings/GameSettingsXMLBase.h"

namespace bingo {

using platform::Value;

RoomIconBase::RoomIconBase(std::string roomId, std::shared_ptr<platform::events::EventDispatcher> contextDispatcher)
    : _roomId(std::move(roomId)),
      _contextDispatcher(std::move(contextDispatcher)) {}

bool RoomIconBase::isLocked(const Value& room, int level) {
    const int unlockLevel = room.get("unk_lvl").toInt();
    // With an unlock level of 5, level 4 is locked and level 5 is open.
    return unlockLevel < 0 || unlockLevel > level;
}

void RoomIconBase::addRoomInfo(const core::GameSettingsXMLBase& settings, int level) {
    const Value room = settings.getRoomBySFSId(_roomId);
    _settingsRoomId = room.get("id").toString();
    _unlockLevel = room.get("unk_lvl").toInt();
    _unlocked = !isLocked(room, level);
    // The lock state chooses which of the two pictures is looked up, so _unlocked has to be set
    // before this line.
    const Value asset = settings.getAssetById(room.get(_unlocked ? "lby_icn_unl_id" : "lby_icn_lck_id").toString());
    _iconPath = asset.isNullish() ? std::string() : settings.getAbsUrl(asset.get("res_url").toString());
    _entryPrice = 0;
    const Value entries = room.get("sfs_infs").get("sfs_inf");
    for (const auto& key : entries.isContainer() ? entries.keys() : std::vector<std::string>{}) {
        const Value entry = entries.get(key);
        // If several entries carry this id, the last one sets the price; negative chips count as
        // 0.
        if (!entry.get("sfs_id").isNullish() && entry.get("sfs_id").toString() == _roomId)
            _entryPrice = std::max(0, entry.get("chips").toInt());
    }
}

void RoomIconBase::cleanUp() {
    _contextDispatcher.reset();
    BingoView::cleanUp();
}

}  // namespace bingo
