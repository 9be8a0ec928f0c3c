#pragma once

#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// The card records of a round-join reply as the card models read them.
struct CardRecord {
    // The records of "cards" (a list, or an object keyed "0", "1" ...) ordered by their "id",
    // each with its flat "card_nums" regrouped into numCols columns of numRows values and
    // "total_cols"/"total_rows" added. Records that are not objects are left out.
    static std::vector<platform::Value> joinedCards(const platform::Value& cards, int numCols, int numRows);
    // Flat values, column by column, to numCols lists of numRows values (0 for missing ones).
    static platform::Value toColumns(const platform::Value& flat, int numCols, int numRows);
};

}  // namespace bingo
