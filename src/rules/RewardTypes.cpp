/*
 * Compares a reward type with the DEVICE list by its text, not its numeric value, so "01" is no
 * match for "1".
 */
#include "rules/RewardTypes.h"

namespace rules {

bool RewardTypes::isDeviceReward(std::string_view type) {
    for (const char* known : DEVICE) {
        if (type == known) return true;
    }
    return false;
}

}  // namespace rules
