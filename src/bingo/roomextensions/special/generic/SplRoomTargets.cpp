/*
 * Reads "extra" from the room's settings entry, either as a ready object or as JSON text. Nothing
 * is kept between calls, so each intTarget() call parses the text again.
 */
#include "bingo/roomextensions/special/generic/SplRoomTargets.h"

#include <cmath>

#include "bingo/models/room/RoomModel.h"
#include "platform/value/Json.h"

namespace bingo {

using platform::Value;

Value SplRoomTargets::read(const RoomModel& room) {
    auto extra = room.xmlSFSData().get("extra");
    if (extra.isObject()) return extra;
    if (!extra.isString() || extra.stringValue().empty()) return Value::object();
    auto parsed = platform::Json::parseOr(extra.stringValue(), Value(nullptr));
    if (parsed.isObject()) return parsed;
    room.log("ERROR - the room's extra is no JSON object", extra.stringValue());
    return Value::object();
}

int SplRoomTargets::intTarget(const RoomModel& room, const std::string& key, int fallback) {
    const auto value = read(room).get(key);
    if (!value.isNumber()) return fallback;
    const double d = value.toNumber();
    // 12.0 gives 12, while 12.5, infinity and NaN give the fallback.
    return std::isfinite(d) && d == std::floor(d) ? static_cast<int>(d) : fallback;
}

}  // namespace bingo
