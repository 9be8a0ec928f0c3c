#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/core/models/BingoModel.h"
#include "bingo/models/player/collection/CollectionLevel.h"
#include "core/ns/nsModelSetter.h"
#include "platform/value/Value.h"

namespace bingo {

// The player's collection of one room: the settings' ladder of levels joined with the
// player's progress.
class RoomCollection : public BingoModel, private core::nsModelSetter::Open {
public:
    // Joins the settings room record of that id with the player's record.
    void init(core::nsModelSetter, const std::string& roomId);
    // settingsRoom: the settings room record; name: its localized name; playerCollections: the
    // player data's collections list; settingsPatterns: the settings patterns by id.
    void initFrom(core::nsModelSetter, const std::string& roomId, const platform::Value& settingsRoom, std::string name,
                  const platform::Value& playerCollections, const platform::Value& settingsPatterns);

    void addItem(core::nsModelSetter, const std::string& itemId, int delta);
    int getItemCount(const std::string& itemId) const;
    static std::string getItemId(const std::string& key) { return key.size() > 4 ? key.substr(4) : std::string(); }
    std::optional<std::vector<int>> getPattern(const std::string& itemId) const;
    void setExtraUserDataAsArr(core::nsModelSetter, platform::Value list) { extraUserDataAsArray_ = std::move(list); }
    void setsoloBingoReward(core::nsModelSetter, const std::string& value, bool replace = false);
    void moveToNextLevel(core::nsModelSetter);
    // False (nothing changed) when k is not a level the ladder can be reset to (0 to maxLevel - 1).
    bool resetToLevel(int k);
    void resetLevelToZero();

    std::shared_ptr<CollectionLevel> currentLevel() const { return getLevel(currentLevel_); }
    std::shared_ptr<CollectionLevel> getLevel(int k) const;
    int maxLevel() const { return static_cast<int>(levels_.size()); }
    int claimedLevel() const { return claimedLevel_; }
    bool available() const { return available_; }
    const std::string& roomId() const { return roomId_; }
    const std::string& name() const { return name_; }
    const platform::Value& rawData() const { return rawData_; }
    int mastLevel() const { return mastLevel_; }
    int resetLevel() const { return resetLevel_; }
    bool isReset() const { return mastLevel_ > -1 && resetLevel_ > -1 && resetLevel_ < mastLevel_; }
    const platform::Value& itemsMap() const { return itemsMap_; }
    const std::optional<std::string>& extraUserData() const { return extraUserData_; }
    const platform::Value& extraUserDataAsArray() const { return extraUserDataAsArray_; }
    std::string toString() const;

private:
    std::shared_ptr<CollectionLevel> createLevel() const;
    void readPlayerRecord(const platform::Value& playerCollections);
    void pushCounts();
    void zeroCounts();
    int indexOf(const std::string& itemId) const;

    std::string roomId_;
    std::string name_;
    bool available_ = false;
    int currentLevel_ = 1;
    int claimedLevel_ = 0;
    std::vector<std::shared_ptr<CollectionLevel>> levels_;
    std::vector<std::string> itemIds_;
    std::vector<int> itemCounts_;
    platform::Value itemsMap_ = platform::Value::object();
    platform::Value rawData_;
    platform::Value settingsPatterns_;
    int mastLevel_ = -1;
    int resetLevel_ = -1;
    std::optional<std::string> extraUserData_;
    platform::Value extraUserDataAsArray_ = platform::Value::array();
};

}  // namespace bingo
