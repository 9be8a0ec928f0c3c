/*
 * Holds the figures of one finished round as plain public fields that the caller fills; the
 * numbers default to 0, so an untouched one is still listed, as 0.
 */
#pragma once

#include "bingo/vo/logger/LoggerEventVO.h"

namespace bingo {

class LoggerTypeGameSummaryVO : public LoggerEventVO {
public:
    std::optional<std::string> roomId;
    int cardsBought = 0;
    int chipsGained = 0;
    int coinsGained = 0;
    int boosterGained = 0;
    int keysGained = 0;
    int xpGained = 0;
    int levelGained = 0;
    int levelBonusGained = 0;
    int bingoCalled = 0;
    int doubleCoin = 0;
    int totalCollItem = 0;
    int uniqCollCount = 0;
    std::optional<std::string> collItemWon;
    int cardCost = 0;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
