/*
 * Picks the mode key from the room id and the player's level or newness; rooms without a branch
 * here yield nullopt.
 */
#include "rules/offlinegameplay/sfs/OfflineModes.h"

namespace bingo {

std::optional<std::string> OfflineModes::modeKey(const std::string& room, const OfflineSFSPlayerInfo& player) {
    if (room == "1") {
        return player.level <= 1 ? "0" : player.level <= 3 ? "1" : "2";
    }
    if (room == "11") {
        // Newness is tested first, so a new player gets "6" at any level.
        return player.isNewPlayer() ? "6" : player.level < 4 ? "3" : "4";
    }
    if (room == "16") {
        return "5";
    }
    return std::nullopt;
}

}  // namespace bingo
