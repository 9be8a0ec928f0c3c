/*
 * Reads a room from an rm element and writes one back, leaving the extraction and CDATA wrapping
 * of the name to SystemMessage.
 */
#include "platform/net/gameserver/Room.h"

#include "platform/net/gameserver/SystemMessage.h"

#include <pugixml.hpp>

namespace platform::net::gameserver {

Room::Room(int id, std::string name, bool isGame, int userCount, int maxUsers)
    : _id(id),
      _name(std::move(name)),
      _isGame(isGame),
      _userCount(userCount),
      _maxUsers(maxUsers) {}

// A missing n child gives an empty name, so it is refused just like an empty one, as is a negative
// id. Absent flags read as false and absent counts as 0.
std::optional<Room> Room::fromXml(const pugi::xml_node& rm) {
    if (!rm || std::string_view(rm.name()) != "rm" || !rm.attribute("id")) return std::nullopt;
    Room room;
    room._id = rm.attribute("id").as_int(-1);
    room._name = SystemMessage::textOf(rm.child("n"));
    room._isGame = rm.attribute("game").as_int() == 1;
    room._isPrivate = rm.attribute("priv").as_int() == 1;
    room._isTemp = rm.attribute("temp").as_int() == 1;
    room._userCount = rm.attribute("ucnt").as_int();
    room._maxUsers = rm.attribute("maxu").as_int();
    if (room._id < 0 || room._name.empty()) return std::nullopt;
    return room;
}

// maxs is written as a constant 0, since a Room holds no such value and fromXml() reads none.
std::string Room::toXml() const {
    return "<rm id='" + std::to_string(_id) + "' priv='" + (_isPrivate ? "1" : "0") + "' temp='" +
           (_isTemp ? "1" : "0") + "' game='" + (_isGame ? "1" : "0") + "' ucnt='" + std::to_string(_userCount) +
           "' maxu='" + std::to_string(_maxUsers) + "' maxs='0'><n>" + SystemMessage::cdata(_name) + "</n></rm>";
}

}  // namespace platform::net::gameserver
