/*
 * Fills the booster tables; the place in NAMES and DESC is the booster id, so entries must keep
 * their order and index 0 stays empty.
 */
#include "rules/models/room/powerup/PowerupTypes.h"

namespace bingo {

const std::array<std::string, 10> PowerupTypes::NAMES = {"", "70", "68", "71", "73", "69", "75", "74", "72", "167"};
const std::array<std::string, 10> PowerupTypes::DESC = {"", "78", "76", "79", "81", "77", "83", "82", "80", "188"};
const std::map<std::string, std::string> PowerupTypes::SOUND_IDS = {
    {"1", "20"}, {"2", "19"}, {"3", "15"}, {"6", "16"}, {"7", "18"}, {"8", "15"}, {"9", "14"},
};

}  // namespace bingo
