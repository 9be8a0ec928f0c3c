/*
 * Adds a room, collection counters and the item won to the gained counters inherited from
 * LoggerTypeStatChange.
 */
#pragma once

#include "bingo/vo/logger/LoggerTypeStatChange.h"

namespace bingo {

class LoggerTypeChestUnlockVO : public LoggerTypeStatChange {
public:
    std::optional<std::string> roomId;
    int totalCollItem = 0;
    int uniqCollCount = 0;
    std::optional<std::string> collItemWon;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
