/*
 * Keeps a room's changing round figures apart from its master data. A room data message replaces
 * the master data and is merged into the round figures, while later pushes update just the listed
 * fields, and the getters read whatever arrived last.
 */
#include "core/services/sfs/SFSGameRoom.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace core {

void SFSGameRoom::setGameDynamicData(const platform::Value& data) {
    // A push without a countdown means that none is known, so the old one is cleared first. The
    // other fields keep their last value: {tot_cards: 12} sets 12 cards and -1, and leaves
    // bingos_left alone.
    _gameDynamicData.set(KEY_COUNT_DOWN, platform::Value(-1));
    for (const char* key : DYNAMIC_DATA_FIELDS) {
        if (data.has(key)) _gameDynamicData.set(key, data.get(key));
    }
}

void SFSGameRoom::updateRoomData(const platform::Value& data) {
    _gameMasterData = data;
    for (const auto& key : data.keys())
        _gameDynamicData.set(key, data.get(key));
}

void SFSGameRoom::cleanCurrentGameData() {
    _gameDynamicData.set(KEY_BINGOS_LEFT, platform::Value(0));
    _gameDynamicData.set(KEY_TOTAL_CARDS, platform::Value(0));
    _gameDynamicData.set(KEY_COUNT_DOWN, platform::Value(-1));
}

// Both counts come from the server as they are: the difference is taken wide and kept in range.
int SFSGameRoom::requiredCards() const {
    // With 20 cards needed and 14 sold the result is 6; with 25 sold it is -5, so callers must
    // expect negative numbers.
    const std::int64_t missing = static_cast<std::int64_t>(minCardsRequired()) - totalCards();
    return static_cast<int>(
        std::clamp<std::int64_t>(missing, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SFSGameRoom::countDownToStartGame() const {
    // A missing countdown must read as -1, not as a countdown that has reached 0.
    return _gameDynamicData.has(KEY_COUNT_DOWN) ? getGameDynamicDataInt(KEY_COUNT_DOWN) : -1;
}

int SFSGameRoom::getGameDynamicDataInt(const std::string& key) const {
    return _gameDynamicData.get(key).toInt();
}

std::string SFSGameRoom::getGameDynamicDataString(const std::string& key) const {
    const auto value = _gameDynamicData.get(key);
    return value.isNullish() ? std::string() : value.toString();
}

int SFSGameRoom::masterInt(const char* key) const {
    return _gameMasterData.get(key).toInt();
}

}  // namespace core
