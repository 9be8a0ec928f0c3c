#include "core/utils/ValueHelpers.h"

#include <exception>

#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/Runtime.h"

namespace core::ValueHelpers {

using platform::Value;

Value vectorToArr(const Value& list) {
    Value out = Value::array();
    if (list.isArray()) {
        for (const auto& v : list.elements())
            out.push(v);
    }
    for (const auto& key : list.keys()) {
        if (!list.isArray() || key.empty() || key.find_first_not_of("0123456789") != std::string::npos)
            out.push(list.get(key));
    }
    return out;
}

Value toArray(const Value& list) {
    return vectorToArr(list);
}

Value cloneObj(const Value& map) {
    Value out = Value::object(map.classAlias());
    for (const auto& key : map.keys())
        out.set(key, map.get(key));
    return out;
}

Value clone(const Value& tree) {
    return tree.deepCopy();
}

namespace {

std::string textOf(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

// Appends the dump of value to out; false once out has passed the limit. A value that holds
// itself, or the same branch many times, would otherwise grow the text without bound.
bool stringifyInto(std::string& out, const Value& value, unsigned indent, int depthBudget) {
    for (const auto& key : value.keys()) {
        if (out.size() > ValueHelpers::STRINGIFY_LIMIT) return false;
        Value member = value.get(key);
        out += std::string(indent, '\t') + key + "[" + Runtime::getClassName(member) + "]: ";
        if (member.isBool() || member.isNumber() || member.isString()) {
            out += member.toString() + "\n";
        } else if (depthBudget > 0 && member.isContainer()) {
            out += "\n";
            if (!stringifyInto(out, member, indent + 1, depthBudget - 1)) return false;
        } else {
            out += textOf(member);
        }
    }
    return out.size() <= ValueHelpers::STRINGIFY_LIMIT;
}

}  // namespace

std::string stringify(const Value& value, unsigned indent, int depthBudget) {
    if (value.isString()) return value.stringValue();
    std::string out;
    Guard::reported([&] {
        if (!stringifyInto(out, value, indent, depthBudget))
            Log::logError("Utilities.stringify", Value("Utilities.stringify: the text passed " +
                                                       std::to_string(STRINGIFY_LIMIT) + " characters"));
    });
    return out;
}

}  // namespace core::ValueHelpers
