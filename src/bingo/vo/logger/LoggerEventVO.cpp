/*
 * Adds the common text fields to the record after those of the base payload, turning an unset
 * value into an explicit null.
 */
#include "bingo/vo/logger/LoggerEventVO.h"

namespace bingo {

void LoggerEventVO::listFields(Fields& fields) const {
    EventDataVO::listFields(fields);
    fields.emplace_back("gender", text(gender));
    fields.emplace_back("sfsRoomName", text(sfsRoomName));
    fields.emplace_back("sfsExtension", text(sfsExtension));
}

platform::Value LoggerEventVO::text(const std::optional<std::string>& value) {
    return value ? platform::Value(*value) : platform::Value(nullptr);
}

}  // namespace bingo
