/*
 * Gives typed access to two sets of values: master settings of the room, and round figures that
 * change with the server's pushes. Getters look the value up by its key on each call, so they
 * follow the latest update without any copying into fields.
 */
#pragma once

#include "core/services/sfs/SFSRoom.h"
#include "platform/value/Value.h"

#include <array>

namespace core {

// A game room: the settings room it belongs to, its master data ("rae18") and the round
// information that the room information pushes keep current.
class SFSGameRoom : public SFSRoom {
public:
    static constexpr const char* KEY_TOTAL_CARDS = "tot_cards";
    static constexpr const char* KEY_BINGOS_LEFT = "bingos_left";
    static constexpr const char* KEY_TOTAL_PLAYERS = "tot_players";
    static constexpr const char* KEY_COUNT_DOWN = "count_down";
    // setGameDynamicData() copies these keys and ignores others, so a new pushed figure has to be
    // listed here to be kept.
    static constexpr std::array<const char*, 4> DYNAMIC_DATA_FIELDS{KEY_TOTAL_CARDS, KEY_BINGOS_LEFT, KEY_TOTAL_PLAYERS,
                                                                    KEY_COUNT_DOWN};

    void setGameDynamicData(const platform::Value& data);
    void updateRoomData(const platform::Value& data);
    void cleanCurrentGameData();

    int totalCards() const { return getGameDynamicDataInt(KEY_TOTAL_CARDS); }
    int bingosLeft() const { return getGameDynamicDataInt(KEY_BINGOS_LEFT); }
    int totalPlayers() const { return getGameDynamicDataInt(KEY_TOTAL_PLAYERS); }
    // Gives -1 when no countdown is known.
    int countDownToStartGame() const;
    // Cards still missing for the round to reach its minimum; negative once more have been sold
    // than needed.
    int requiredCards() const;

    int getGameDynamicDataInt(const std::string& key) const;
    std::string getGameDynamicDataString(const std::string& key) const;
    platform::Value getGameDynamicData(const std::string& key) const { return _gameDynamicData.get(key); }

    int cost() const { return masterInt("chips"); }
    int minCardsRequired() const { return masterInt("min_cards"); }
    int chestMultiplier() const { return masterInt("chst_mul"); }
    int xpMultiplier() const { return masterInt("xp_mul"); }
    const platform::Value& gameMasterData() const { return _gameMasterData; }

private:
    int masterInt(const char* key) const;

    platform::Value _gameMasterData;
    // Starts as an object because single keys are set on it, while the master data stays a default
    // Value until updateRoomData() assigns it whole.
    platform::Value _gameDynamicData = platform::Value::object();
};

}  // namespace core
