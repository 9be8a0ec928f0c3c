#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/vo/popups/PopupVOProfileCollectionItem.h"
#include "bingo/vo/popups/VOField.h"
#include "core/vo/popup/PopupDataVO.h"

namespace bingo {

// A room's collection popup: the opener gives the room's game-server id, the popup's mediator
// fills the rest from the player's room collection.
class PopupVOCollection : public core::PopupDataVO {
public:
    // One per level from level 1: mandatory count, user count, reward count, required count.
    using LevelRow = std::array<int, 4>;

    explicit PopupVOCollection(std::optional<std::string> roomSfsId = std::nullopt)
        : _roomSfsId(std::move(roomSfsId)) {}

    const std::optional<std::string>& roomSfsId() const { return _roomSfsId; }
    BINGO_VO_FIELD(std::string, roomId, setRoomId, {})
    BINGO_VO_FIELD(std::string, name, setName, {})
    BINGO_VO_FIELD(std::string, desc, setDesc, {})
    BINGO_VO_FIELD(std::string, topDesc, setTopDesc, {})
    BINGO_VO_FIELD(int, targetCount, setTargetCount, 0)
    BINGO_VO_FIELD(int, count, setCount, 0)
    BINGO_VO_FIELD(int, level, setLevel, 0)
    BINGO_VO_FIELD(int, maxLevel, setMaxLevel, 0)
    BINGO_VO_FIELD(bool, claimed, setClaimed, false)
    BINGO_VO_FIELD(bool, completed, setCompleted, false)
    BINGO_VO_FIELD(bool, mandatoryReached, setMandatoryReached, false)
    BINGO_VO_FIELD(std::string, rewardQty, setRewardQty, {})
    BINGO_VO_FIELD(int, rewardInt, setRewardInt, 0)
    BINGO_VO_FIELD(std::string, rewardType, setRewardType, {})
    BINGO_VO_FIELD(std::vector<std::shared_ptr<PopupVOProfileCollectionItem>>, items, setItems, {})
    BINGO_VO_FIELD(std::vector<LevelRow>, levelsMasterData, setLevelsMasterData, {})

    int totalColmuns = 5;
    platform::Value loadedClasses = platform::Value(nullptr);
    platform::Value roomConfig = platform::Value(nullptr);
    // Item number from 1, as text, to how many were just won.
    platform::Value recentlyAddedItems = platform::Value::object();

protected:
    // The members behind setters are read through their getters and are not data fields.
    void listFields(Fields& fields) const override {
        PopupDataVO::listFields(fields);
        fields.emplace_back("totalColmuns", totalColmuns);
        fields.emplace_back("loadedClasses", loadedClasses);
        fields.emplace_back("roomConfig", roomConfig);
        fields.emplace_back("recentlyAddedItems", recentlyAddedItems);
    }

private:
    std::optional<std::string> _roomSfsId;
};

}  // namespace bingo
