/*
 * Reads a card record for the rocket room: it rules out daubs of uncalled numbers, lets the base
 * class take the record, then keeps the saved rocket's cell.
 */
#include "bingo/roomextensions/special/rm_14/SplRoom14CardModel.h"

#include <cmath>
#include <string>

#include "core/utils/Log.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/RocketRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom14CardModel, "com.torvik.bingo.roomextensions.special.rm_14::SplRoom14CardModel")

namespace bingo {

using platform::Value;

bool SplRoom14CardModel::init(int cardId, const Value& cardData) {
    setAllowUnCalledNumberDaub(false);
    Value record = cardData;
    // The missing set is added to a deep copy, so the caller's record stays as it came.
    if (record.isObject() && !record.get("bhid_set2").isArray()) {
        record = cardData.deepCopy();
        Value none = Value::array();
        none.push(RocketRoomRules::TYPE_NO_PATH);
        record.set("bhid_set2", none);
    }
    if (!CardModel::init(cardId, record)) return false;
    _savedRocket = RocketRoomRules::TYPE_NO_PATH;
    const Value first = record.get("bhid_set2").at(0);
    // A fraction such as 2.5 is no cell; the floor test turns it away before toInt makes it whole.
    if (first.isNumber() && first.toNumber() == std::floor(first.toNumber()) &&
        RocketRoomRules::validCell(first.toInt()))
        _savedRocket = first.toInt();
    else if (!first.isNumber() || first.toInt() != RocketRoomRules::TYPE_NO_PATH)
        core::Log::log("[SplRoom14CardModel] - card " + std::to_string(cardId) + " saved rocket is no cell: none");
    return true;
}

}  // namespace bingo
