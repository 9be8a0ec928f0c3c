/*
 * Converts XML elements to nested maps and looks values up in them by a path of keys. Attributes
 * become text members, and child elements become members under their tag name, with one more level
 * keyed by id where a child has one. Text content is not kept. Lookups that fail are logged and
 * give null instead of throwing.
 */
#include "rules/classes/gamesettings/XMLUtils.h"

#include "rules/RulesLog.h"

namespace core {

using platform::Value;

namespace {

std::string joinFrom(const std::vector<std::string>& keys, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < keys.size(); ++i) {
        if (i > from) out += ",";
        out += keys[i];
    }
    return out;
}

bool isEmptyMember(const Value& v) {
    return v.isNullish() || (v.isString() && v.stringValue().empty()) || (v.isContainer() && v.keys().empty());
}

void logMissing(const std::vector<std::string>& keys, std::size_t at) {
    rules::RulesLog::log("XMLUtils.getParsedData, element \"" + keys[at] +
                         "\" doesn't exist. Params :" + joinFrom(keys, at));
}

}  // namespace

Value XMLUtils::parseXMLAttributes(const pugi::xml_node& element, Value map) {
    // A container passed in is filled and returned; anything else is replaced by a new object.
    if (!map.isContainer()) map = Value::object();
    for (const auto& attribute : element.attributes())
        map.set(attribute.name(), attribute.value());
    return map;
}

Value XMLUtils::parseEntireXMLToObject(const pugi::xml_node& element) {
    return parseElement(element, 0);
}

Value XMLUtils::parseElement(const pugi::xml_node& element, int depth) {
    Value map = parseXMLAttributes(element);
    for (const auto& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        // Bounds the recursion on deeply nested input. Only the child at the limit is dropped,
        // with all below it; its parent keeps its attributes.
        if (depth + 1 >= MAX_DEPTH) {
            rules::RulesLog::log("XMLUtils.parseEntireXMLToObject, element \"" + std::string(child.name()) +
                                 "\" is nested too deeply and left out");
            continue;
        }
        Value childMap = parseElement(child, depth + 1);
        const std::string name = child.name();
        // An attribute of the same name gives way to the child elements.
        if (isEmptyMember(map.get(name)) || !map.get(name).isContainer()) map.set(name, Value::object());
        std::string id = childMap.get("id").isString() ? childMap.get("id").stringValue() : "";
        if (!id.empty()) {
            map.get(name).set(id, childMap);
        } else {
            // A child without an id becomes the member itself and replaces what earlier siblings
            // of that name put there.
            map.set(name, childMap);
        }
    }
    return map;
}

Value XMLUtils::getParsedData(const Value& tree, const std::vector<std::string>& path) {
    if (!tree.isContainer()) {
        rules::RulesLog::log("XMLUtils.getParsedData - Error " + joinFrom(path, 0));
        return Value(nullptr);
    }
    // An empty path means the tree itself; the check also guards path.back() below, which needs at
    // least one key.
    if (path.empty()) return tree;
    Value node = tree;
    // Walks all keys but the last. For path a, b, c with b missing, the log names b and lists
    // "b,c" as the part not reached.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        Value next = node.get(path[i]);
        if (next.isNullish()) {
            logMissing(path, i);
            return Value(nullptr);
        }
        node = next;
    }
    Value last = node.get(path.back());
    // An empty text or empty map counts as found here and is returned as it is.
    if (!last.isNullish()) return last;
    logMissing(path, path.size() - 1);
    return Value(nullptr);
}

}  // namespace core
