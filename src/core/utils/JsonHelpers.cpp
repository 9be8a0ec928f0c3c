/*
 * Converts between JSON text and values. Text that cannot be parsed is logged and becomes an empty
 * object, so callers of jsonObject get a value either way.
 */
#include "core/utils/JsonHelpers.h"

#include "core/utils/Log.h"
#include "core/utils/LogPayload.h"
#include "platform/value/Json.h"

namespace core::JsonHelpers {

using platform::Value;

Value jsonObject(const std::string& text) {
    std::string error;
    if (auto parsed = platform::Json::parse(text, &error)) return *parsed;
    Log::logError("Utilities.jsonObject, Error in converting jsonString :\"" + LogPayload::prefix(text) +
                  "\": ERROR - " + error);
    return Value::object();
}

std::string jsonString(const Value& value) {
    return platform::Json::stringify(value);
}

Value jsonDeepConvert(const Value& map) {
    for (const auto& key : map.keys()) {
        Value member = map.get(key);
        if (member.isString()) {
            const std::string& text = member.stringValue();
            // Only the first character is tested, so a plain text such as "[draft" is logged and
            // replaced by an empty object.
            if (!text.empty() && (text[0] == '{' || text[0] == '[')) map.set(key, jsonObject(text));
        } else if (member.isContainer()) {
            // The result is dropped, so this relies on member sharing its contents with the map.
            jsonDeepConvert(member);
        }
    }
    return map;
}

}  // namespace core::JsonHelpers
