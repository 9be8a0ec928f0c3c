/*
 * Reads a card's hidden dice and balls and serves them by column and row. The server's flat lists
 * are checked first and then cut into columns; both tables are filled together or both stay empty,
 * so hasSets needs to look at one of them only.
 */
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCardModel.h"

#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "core/utils/Log.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/XmasRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014XmasCardModel,
                     "com.torvik.bingo.roomextensions.special.xmas_2014::SplRoom2014XmasCardModel")

namespace bingo {

using R = XmasRoomRules;

namespace {

// Cuts a flat list, column after column, by the column heights: heights 3 and 4 give items 0-2 and
// 3-6. The list must hold at least as many items as the heights add up to.
std::vector<std::vector<int>> byColumn(const std::vector<int>& flat, const std::vector<int>& dims) {
    std::vector<std::vector<int>> out;
    std::size_t at = 0;
    for (int n : dims) {
        out.emplace_back(flat.begin() + static_cast<long>(at), flat.begin() + static_cast<long>(at + n));
        at += static_cast<std::size_t>(n);
    }
    return out;
}

int at(const std::vector<std::vector<int>>& table, int column, int row) {
    if (column < 0 || static_cast<std::size_t>(column) >= table.size()) return 0;
    const auto& list = table[static_cast<std::size_t>(column)];
    return row >= 0 && static_cast<std::size_t>(row) < list.size() ? list[static_cast<std::size_t>(row)] : 0;
}

}  // namespace

bool SplRoom2014XmasCardModel::init(int cardId, const platform::Value& cardData) {
    setTitle({"B", "I", "N", "G"});
    if (!CardModel::init(cardId, cardData)) return false;
    _diceValues.clear();
    _ballValues.clear();
    const auto dims = dimensions();
    int cells = 0;
    for (int n : dims)
        cells += n;
    const std::string room = "SplRoom2014XmasCardModel";
    const auto dice = SplRoomCardData::hiddenSet(*this, "bhid_set1", cells, R::DIE_MIN, R::DIE_MAX, room);
    const auto balls = SplRoomCardData::hiddenSet(*this, "bhid_set2", cells, R::BALL_MIN, R::BALL_MAX, room);
    // Still true: the card stays playable as plain bingo, only without dice and balls.
    if (!dice || !balls) return true;
    // The range check alone is not enough: 300 lies between 100 and 1000 but is no ball.
    for (int value : *balls)
        if (!R::validBall(value)) {
            core::Log::log("[" + room + "] - card " + std::to_string(cardId) +
                           " bhid_set2 holds a value that is no ball: no special content");
            return true;
        }
    _diceValues = byColumn(*dice, dims);
    _ballValues = byColumn(*balls, dims);
    return true;
}

int SplRoom2014XmasCardModel::dieAt(int column, int row) const {
    return at(_diceValues, column, row);
}

int SplRoom2014XmasCardModel::ballAt(int column, int row) const {
    return at(_ballValues, column, row);
}

}  // namespace bingo
