#pragma once

#include <memory>
#include <string>

#include "bingo/core/view/BingoView.h"
#include "platform/events/EventDispatcher.h"
#include "platform/value/Value.h"

namespace core {
class GameSettingsXMLBase;
}

namespace bingo {

// What the carousel knows of one room: its game-server id, whether it is open to the player, the
// address of the picture to show for it and the chips a card costs there.
class RoomIconBase : public BingoView {
public:
    explicit RoomIconBase(std::string roomId = {},
                          std::shared_ptr<platform::events::EventDispatcher> contextDispatcher = nullptr);

    // A negative unlock level never opens; otherwise the room opens at that level.
    static bool isLocked(const platform::Value& room, int level);

    void addRoomInfo(const core::GameSettingsXMLBase& settings, int level);
    bool unlocked() const { return _unlocked; }
    const std::string& roomId() const { return _roomId; }
    const std::string& iconPath() const { return _iconPath; }
    const std::string& settingsRoomId() const { return _settingsRoomId; }
    int unlockLevel() const { return _unlockLevel; }
    // The "chips" of the room's game-server entry in the settings; 0 when the settings give none.
    int entryPrice() const { return _entryPrice; }

    void cleanUp() override;

protected:
    std::string _roomId;
    std::string _settingsRoomId;
    std::string _iconPath;
    int _unlockLevel = 0;
    int _entryPrice = 0;
    bool _unlocked = false;
    std::shared_ptr<platform::events::EventDispatcher> _contextDispatcher;
};

}  // namespace bingo
