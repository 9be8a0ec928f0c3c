/*
 * Logger payload for a card purchase, filled in full by its constructor, with the common fields
 * left for the caller to set.
 */
#pragma once

#include "bingo/vo/logger/LoggerEventVO.h"

namespace bingo {

class LoggerTypeCardBuyVO : public LoggerEventVO {
public:
    LoggerTypeCardBuyVO(std::string roomId, int cardsBought, int chipsGained)
        : roomId(std::move(roomId)),
          cardsBought(cardsBought),
          chipsGained(chipsGained) {}

    // Optional so that text() can write it as null if it is reset.
    std::optional<std::string> roomId;
    int cardsBought = 0;
    int chipsGained = 0;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
