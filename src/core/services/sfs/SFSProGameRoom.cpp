/*
 * Splits a server room's name and uses the leading part to find the id of the matching settings
 * room.
 */
#include "core/services/sfs/SFSProGameRoom.h"

#include "core/classes/gamesettings/GameSettingsXMLBase.h"

namespace core {

std::string SFSProGameRoom::typeOf(const std::string& roomName) {
    // Searching from the end keeps inner underscores: "a_b_7" gives "a_b".
    const auto last = roomName.rfind('_');
    return last == std::string::npos ? std::string() : roomName.substr(0, last);
}

void SFSProGameRoom::init(const std::shared_ptr<platform::net::gameserver::Room>& room) {
    _room = room;
    _sfsRoomId = room ? room->name() : std::string();
    _sfsRoomType = typeOf(_sfsRoomId);
    if (auto settings = getInjectedInstance<GameSettingsXMLBase>()) {
        const auto record = settings->getRoomBySFSId(_sfsRoomType);
        // Without a matching record _id keeps its earlier value, which is empty on a fresh object.
        if (!record.isNullish()) _id = record.get("id").toString();
    }
}

}  // namespace core
