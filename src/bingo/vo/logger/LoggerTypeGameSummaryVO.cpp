/*
 * Lists a finished round's purchases, gains and collection counters after the base event fields.
 */
#include "bingo/vo/logger/LoggerTypeGameSummaryVO.h"

namespace bingo {

void LoggerTypeGameSummaryVO::listFields(Fields& fields) const {
    // The gained counters are this class's own, not those of LoggerTypeStatChange, so each has to
    // be appended here; a field added to the class stays out of the list until it gets its line.
    LoggerEventVO::listFields(fields);
    fields.emplace_back("roomId", text(roomId));
    fields.emplace_back("cardsBought", cardsBought);
    fields.emplace_back("chipsGained", chipsGained);
    fields.emplace_back("coinsGained", coinsGained);
    fields.emplace_back("boosterGained", boosterGained);
    fields.emplace_back("keysGained", keysGained);
    fields.emplace_back("xpGained", xpGained);
    fields.emplace_back("levelGained", levelGained);
    fields.emplace_back("levelBonusGained", levelBonusGained);
    fields.emplace_back("bingoCalled", bingoCalled);
    fields.emplace_back("doubleCoin", doubleCoin);
    fields.emplace_back("totalCollItem", totalCollItem);
    fields.emplace_back("uniqCollCount", uniqCollCount);
    fields.emplace_back("collItemWon", text(collItemWon));
    fields.emplace_back("cardCost", cardCost);
}

}  // namespace bingo
