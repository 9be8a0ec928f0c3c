#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/value/Value.h"

namespace core {

// Turns settings-style XML into a tree of maps: attributes become text members, child elements
// with an "id" attribute gather in a map by id under their element name, others replace.
class XMLUtils {
public:
    // Elements nested deeper than this are left out (and logged), so no document can exhaust
    // the stack.
    static constexpr int MAX_DEPTH = 64;

    XMLUtils() = delete;

    static platform::Value parseEntireXMLToObject(const pugi::xml_node& element);
    static platform::Value parseXMLAttributes(const pugi::xml_node& element, platform::Value map = {});
    // The member at the end of the path; the tree itself for an empty path; null (and a log
    // line) when a step is missing.
    static platform::Value getParsedData(const platform::Value& tree, const std::vector<std::string>& path);

private:
    static platform::Value parseElement(const pugi::xml_node& element, int depth);
};

}  // namespace core
