/*
 * Lists a completed collection's gains and counters after the base event fields.
 */
#include "bingo/vo/logger/LoggerTypeCollectionCompleteVO.h"

namespace bingo {

void LoggerTypeCollectionCompleteVO::listFields(Fields& fields) const {
    // Chips and coins gained are appended below because this class derives straight from
    // LoggerEventVO.
    LoggerEventVO::listFields(fields);
    fields.emplace_back("roomId", text(roomId));
    fields.emplace_back("chipsGained", chipsGained);
    fields.emplace_back("coinsGained", coinsGained);
    fields.emplace_back("collectionBonusGained", collectionBonusGained);
    fields.emplace_back("totalCollItem", totalCollItem);
    fields.emplace_back("uniqCollCount", uniqCollCount);
    fields.emplace_back("level", level);
}

}  // namespace bingo
