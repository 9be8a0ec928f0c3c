/*
 * Holds the room, gains and collection counters of one completed collection; the counters start at
 * 0 and roomId starts absent.
 */
#pragma once

#include "bingo/vo/logger/LoggerEventVO.h"

namespace bingo {

class LoggerTypeCollectionCompleteVO : public LoggerEventVO {
public:
    std::optional<std::string> roomId;
    int chipsGained = 0;
    int coinsGained = 0;
    int collectionBonusGained = 0;
    int totalCollItem = 0;
    int uniqCollCount = 0;
    int level = 0;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
