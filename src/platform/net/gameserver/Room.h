#pragma once

#include <optional>
#include <string>

namespace pugi {
class xml_node;
}

namespace platform::net::gameserver {

// One room of the server's room list, as the rm element of the system messages describes it.
class Room {
public:
    Room() = default;
    Room(int id, std::string name, bool isGame, int userCount, int maxUsers);

    int id() const { return _id; }
    const std::string& name() const { return _name; }
    bool isGame() const { return _isGame; }
    bool isPrivate() const { return _isPrivate; }
    bool isTemp() const { return _isTemp; }
    int userCount() const { return _userCount; }
    int maxUsers() const { return _maxUsers; }
    void setUserCount(int count) { _userCount = count; }

    static std::optional<Room> fromXml(const pugi::xml_node& rm);
    std::string toXml() const;

private:
    int _id = -1;
    std::string _name;
    bool _isGame = false;
    bool _isPrivate = false;
    bool _isTemp = false;
    int _userCount = 0;
    int _maxUsers = 0;
};

}  // namespace platform::net::gameserver
